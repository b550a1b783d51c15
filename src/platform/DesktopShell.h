#pragma once

#include <string>
#include <string_view>

#include <QObject>
#include <QString>

#include "platform/Shell.h"

class QProcess;
class QUrl;

// The desktop's shell. On Linux and the other freedesktop systems QDesktopServices::openUrl
// reports success as soon as a helper has started, so a web address goes to the opener program
// (xdg-open) and its exit code decides; elsewhere openUrl's own answer does.
class DesktopShell : public QObject, public Shell {
    Q_OBJECT

public:
    // `webOpener` is the program that opens web addresses where one is used; tests give another.
    explicit DesktopShell(QString webOpener = QStringLiteral("xdg-open"),
                          QObject* parent = nullptr);
    ~DesktopShell() override;

    void OpenDocument(const std::string& path) override;
    void OpenWebAddress(const QString& url, std::function<void(bool opened)> done) override;

    // The file URL of a path, which carries the path's bytes exactly (see DesktopShell.cpp).
    static QUrl DocumentUrl(std::string_view path);

private:
    void RunWebOpener(const QString& url, const std::function<void(bool)>& done);
    void Answer(QProcess* opener, const std::function<void(bool)>& done, bool opened);
    void Post(const std::function<void(bool)>& done, bool opened);

    QString webOpener_;
};
