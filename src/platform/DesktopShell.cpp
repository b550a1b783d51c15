#include "platform/DesktopShell.h"

#include <utility>

#include <QDesktopServices>
#include <QMetaObject>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace {

// Where openUrl cannot tell a browser that failed to open from one that opened.
constexpr bool kWebOpenerDecides =
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    true;
#else
    false;
#endif

// An opener that never started, or that ended in any other way than exit code 0, did not open
// the page.
bool Opened(int exitCode, QProcess::ExitStatus status)
{
    return status == QProcess::NormalExit && exitCode == 0;
}

}  // namespace

DesktopShell::DesktopShell(QString webOpener, QObject* parent)
    : QObject(parent), webOpener_(std::move(webOpener))
{
}

DesktopShell::~DesktopShell()
{
    // An opener that is still running is let go rather than killed (it may be starting the
    // browser). It deletes itself when it ends; its answer has no one left to go to.
    for (QProcess* opener : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        opener->disconnect(this);
        opener->setParent(nullptr);
    }
}

void DesktopShell::OpenDocument(const std::string& path)
{
    QDesktopServices::openUrl(DocumentUrl(path));
}

// QUrl::fromLocalFile takes a QString, which has lost whatever bytes of a name were not UTF-8.
// Here every byte is percent-encoded from the path itself instead, except those that fromLocalFile
// leaves as they are, so a UTF-8 path gives the very URL it gives. QUrl keeps an encoded sequence
// that does not decode as UTF-8 encoded, and on Linux the opener gets the URL's encoded form
// (QUrl::toEncoded), from which it takes the bytes back. A desktop portal (inside Flatpak or Snap)
// is given QUrl::toLocalFile instead, which is lossy: there such a name still does not open.
QUrl DesktopShell::DocumentUrl(std::string_view path)
{
    const QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
    const QByteArray scheme = path.starts_with('/') ? "file://" : "file:";
    return QUrl::fromEncoded(scheme + bytes.toPercentEncoding("/!$&'()*+,;=:@[]"));
}

void DesktopShell::OpenWebAddress(const QString& url, std::function<void(bool opened)> done)
{
    if (kWebOpenerDecides) {
        RunWebOpener(url, done);
        return;
    }
    Post(done, QDesktopServices::openUrl(QUrl(url)));
}

void DesktopShell::RunWebOpener(const QString& url, const std::function<void(bool)>& done)
{
    auto* opener = new QProcess(this);
    // No one reads the opener's output, and a browser that it starts must not wait for input
    // from us; its complaints stay visible on our standard error.
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardInputFile(QProcess::nullDevice());

    // The opener deletes itself when it has ended or could not start, answered or not.
    connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    connect(opener, &QProcess::errorOccurred, opener, [opener](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            opener->deleteLater();
    });

    // Only a failed start ends without finished. A crash reports errorOccurred and then
    // finished, which answers it; the other errors concern the channels.
    connect(opener, &QProcess::errorOccurred, this,
            [this, opener, done](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart)
                    Answer(opener, done, false);
            });
    connect(opener, &QProcess::finished, this,
            [this, opener, done](int exitCode, QProcess::ExitStatus status) {
                Answer(opener, done, Opened(exitCode, status));
            });

    // The address is one argument of the program itself: no shell sees it.
    opener->start(webOpener_, QStringList{url});
}

void DesktopShell::Answer(QProcess* opener, const std::function<void(bool)>& done, bool opened)
{
    Post(done, opened);
    // Whatever the opener emits after this, it has answered: cut its connections to us.
    opener->disconnect(this);
}

void DesktopShell::Post(const std::function<void(bool)>& done, bool opened)
{
    // Through the event loop, so that the caller is never re-entered from inside OpenWebAddress
    // (a program that cannot start may be reported from within QProcess::start). The posted call
    // is dropped with the shell.
    QMetaObject::invokeMethod(this, [done, opened] { done(opened); }, Qt::QueuedConnection);
}
