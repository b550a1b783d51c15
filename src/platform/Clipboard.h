#pragma once

#include <QString>

// The system clipboard, behind an interface so that the window's tests can read what was copied
// without a system clipboard.
class Clipboard {
public:
    Clipboard() = default;
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;
    virtual ~Clipboard() = default;

    // Puts the text on the clipboard as plain text, its only content. Throws std::runtime_error
    // when the clipboard did not take it. The text is put as given, an empty one included:
    // whether there is anything to copy is the caller's decision.
    virtual void SetText(const QString& text) = 0;
};
