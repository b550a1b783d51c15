#pragma once

#include <functional>
#include <string>

#include <QString>

// Hands documents and web addresses to the desktop, which opens them in the user's default
// applications. The window asks through this interface so that its tests open nothing.
class Shell {
public:
    Shell() = default;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
    virtual ~Shell() = default;

    // Opens a local file with its default application; does not wait and reports nothing, as a
    // document that does not open is no concern of the window. The path is the file's bytes, which
    // on Linux need not be UTF-8 and must reach the opener unchanged.
    virtual void OpenDocument(const std::string& path) = 0;

    // Opens a web address in the default browser. `done` tells whether the desktop did so; it is
    // called once, on the UI thread, from the event loop and never before this call has returned.
    virtual void OpenWebAddress(const QString& url, std::function<void(bool opened)> done) = 0;
};
