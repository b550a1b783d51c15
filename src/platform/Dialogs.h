#pragma once

#include <optional>

#include <QString>

#include "platform/SaveFileOptions.h"

class QWidget;

// The system's folder picker and save dialog. The window asks through this interface so that its
// tests can answer in place of a person. Both calls are modal and run their own event loop, so the
// window keeps painting and handling timers and finished work while a dialog is open.
class Dialogs {
public:
    Dialogs() = default;
    Dialogs(const Dialogs&) = delete;
    Dialogs& operator=(const Dialogs&) = delete;
    virtual ~Dialogs() = default;

    // One existing local folder, as a path in the platform's own notation ("C:\Logs" on Windows),
    // or nothing when the user cancelled.
    virtual std::optional<QString> ChooseFolder(QWidget* parent, const QString& title) = 0;

    // The file to write, in the platform's own notation, with the default suffix added when the
    // user typed a name without one; nothing when the user cancelled. The dialog has asked before
    // an existing file is replaced.
    virtual std::optional<QString> ChooseSaveFile(QWidget* parent,
                                                  const SaveFileOptions& options) = 0;
};
