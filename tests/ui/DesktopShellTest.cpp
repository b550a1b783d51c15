/*
 * Exercises DesktopShell, which starts an opener program for a web address and reports through a
 * callback whether it opened. The file also covers the document URL builder and the site failure
 * message. Shell scripts written into a temporary folder act as the opener, so each test controls
 * its exit code, records its arguments or decides how long it runs. Answers collects every
 * callback value in order. Tests wait on it with long timeouts because the answer comes from the
 * event loop after the child process ends. initTestCase skips the whole test where no opener
 * program is used.
 */
#include <functional>

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "platform/DesktopShell.h"
#include "platform/PelluneSite.h"

namespace {

// Generous: these are waits for a child process to end, not measurements.
constexpr int kProcessWaitMs = 60000;

// The answers a shell gave, in order.
struct Answers {
    // Each callback result is appended, so a second answer shows up as a second element instead of
    // overwriting the first.
    QList<bool> opened;

    std::function<void(bool)> Recorder()
    {
        // The lambda captures this, so the Answers object must outlive any callback the shell may
        // still run. Each test declares it before the shell for that reason.
        return [this](bool ok) { opened.append(ok); };
    }
};

}  // namespace

class DesktopShellTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void AnswersByTheOpenersExit_data();
    void AnswersByTheOpenersExit();
    void GivesTheAddressAsOneArgumentWithoutAShell();
    void LetsARunningOpenerOutliveTheShell();
    void SiteAddressAndFailureMessage();
    void DocumentUrlCarriesThePathsBytes_data();
    void DocumentUrlCarriesThePathsBytes();

private:
    QString WriteScript(const QString& name, const QByteArray& body, bool executable = true);

    // Holds every script for the whole run. QTemporaryDir deletes the folder and its contents when
    // the test object is destroyed.
    QTemporaryDir scripts_;
};

void DesktopShellTest::initTestCase()
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN) || defined(Q_OS_ANDROID)
    // On other platforms web addresses take a different path, so none of these expectations apply
    // there.
    QSKIP("Web addresses go through an opener program on freedesktop systems only.");
#endif
    // If the folder could not be created, every script path below would be unusable.
    QVERIFY(scripts_.isValid());
}

// A shell script in the temporary folder; executable unless told otherwise.
QString DesktopShellTest::WriteScript(const QString& name, const QByteArray& body, bool executable)
{
    const QString path = scripts_.filePath(name);
    QFile script(path);
    // If the file cannot be created, the caller gets an empty path.
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // The shebang lets the system run the file directly with /bin/sh. The trailing newline ends
    // the last command.
    script.write("#!/bin/sh\n" + body + "\n");
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    // Only owner permission bits are set. Without ExeOwner the file exists but cannot be started,
    // which the "not executable" row relies on.
    script.setPermissions(permissions);
    return path;
}

void DesktopShellTest::AnswersByTheOpenersExit_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("opened");

    QTest::newRow("exit code 0") << QStringLiteral("true") << true;
    QTest::newRow("exit code 1") << QStringLiteral("false") << false;
    // Scripts are written while the data table is built, so they already exist when each row's
    // test runs.
    QTest::newRow("exit code 3") << WriteScript("exit3", "exit 3") << false;
    // The script kills its own shell process, so it ends by a signal rather than by an exit code.
    QTest::newRow("killed by a signal") << WriteScript("crash", "kill -KILL $$") << false;
    QTest::newRow("no such program") << QStringLiteral("tovrin-test-no-such-opener") << false;
    // The path points into a folder that does not exist, so the opener can never be started at
    // all.
    QTest::newRow("no such path") << scripts_.filePath("missing/opener") << false;
    QTest::newRow("not executable") << WriteScript("plain", "exit 0", false) << false;
}

void DesktopShellTest::AnswersByTheOpenersExit()
{
    QFETCH(QString, opener);
    QFETCH(bool, opened);

    DesktopShell shell(opener);
    Answers answers;
    shell.OpenWebAddress(QString(kPelluneSiteAddress), answers.Recorder());
    // The answer must never come synchronously. Callers may rely on OpenWebAddress returning
    // before their callback runs.
    QVERIFY2(answers.opened.isEmpty(), "answered from inside OpenWebAddress");

    QTRY_VERIFY_WITH_TIMEOUT(!answers.opened.isEmpty(), kProcessWaitMs);
    // The opener is gone once it has answered, and it answers once.
    QTRY_VERIFY_WITH_TIMEOUT(shell.findChildren<QProcess*>().isEmpty(), kProcessWaitMs);
    // Handling any remaining events gives a second answer the chance to arrive before the list is
    // compared with exactly one value.
    QCoreApplication::processEvents();
    QCOMPARE(answers.opened, QList<bool>{opened});
}

void DesktopShellTest::GivesTheAddressAsOneArgumentWithoutAShell()
{
    const QString record = scripts_.filePath("arguments.txt");
    // The script writes its argument count and its first argument, one per line, into the record
    // file. Its exit status 0 makes the shell answer true.
    const QString opener = WriteScript(
        "record", "printf '%s\\n' \"$#\" \"$1\" > '" + record.toUtf8() + "'");
    // A shell would split this, expand the variable and run the second command.
    const QString url =
        QStringLiteral("https://www.pellune.example/en/pellune.html?a=1&b=two words;exit 7 $HOME");

    DesktopShell shell(opener);
    Answers answers;
    shell.OpenWebAddress(url, answers.Recorder());
    QTRY_VERIFY_WITH_TIMEOUT(!answers.opened.isEmpty(), kProcessWaitMs);
    QCOMPARE(answers.opened, QList<bool>{true});

    QFile arguments(record);
    QVERIFY(arguments.open(QIODevice::ReadOnly));
    // The "1" proves the whole URL reached the opener as a single argument, and the second line
    // proves it arrived with no character changed or expanded.
    QCOMPARE(QString::fromUtf8(arguments.readAll()), "1\n" + url + "\n");
}

void DesktopShellTest::LetsARunningOpenerOutliveTheShell()
{
    // The opener waits until the test lets it end by creating the file it looks for.
    const QString gate = scripts_.filePath("gate");
    // The gate path is embedded in single quotes inside the script, and the loop checks for it
    // every 50 ms until it appears.
    const QString opener = WriteScript(
        "waiting", "while [ ! -e '" + gate.toUtf8() + "' ]; do sleep 0.05; done");

    Answers answers;
    QPointer<QProcess> running;
    {
        DesktopShell shell(opener);
        shell.OpenWebAddress(QString(kPelluneSiteAddress), answers.Recorder());
        const QList<QProcess*> openers = shell.findChildren<QProcess*>();
        // Right after the call the opener is a QProcess child of the shell, and there is exactly
        // one.
        QCOMPARE(openers.size(), 1);
        // QPointer turns null when the process object is deleted, which is how the test later sees
        // the process delete itself.
        running = openers.first();
        // Waiting for Running makes sure the process has really started before the shell is
        // destroyed at the end of this block.
        QTRY_COMPARE_WITH_TIMEOUT(running->state(), QProcess::Running, kProcessWaitMs);
    }
    // The shell is gone; its opener runs on, and ends and deletes itself without answering.
    QVERIFY(!running.isNull());
    QCOMPARE(running->state(), QProcess::Running);
    // Creating the gate file ends the script's loop, so the process exits normally after the shell
    // is already gone.
    QFile(gate).open(QIODevice::WriteOnly);
    QTRY_VERIFY_WITH_TIMEOUT(running.isNull(), kProcessWaitMs);
    QCoreApplication::processEvents();
    // Even though the opener finished, the callback never ran once the shell that received it was
    // destroyed.
    QVERIFY(answers.opened.isEmpty());
}

void DesktopShellTest::SiteAddressAndFailureMessage()
{
    // StrictMode makes a malformed address fail isValid instead of being silently corrected.
    const QUrl site(QString(kPelluneSiteAddress), QUrl::StrictMode);
    QVERIFY(site.isValid());
    QCOMPARE(site.scheme(), "https");
    QVERIFY(!site.host().isEmpty());
    QCOMPARE(site.path(), "/en/pellune.html");

    // The message must end with the exact address as given, so the whole text is compared.
    QCOMPARE(WebsiteFailureMessage(QString(kPelluneSiteAddress)),
             "Failed to open the website. URL: https://www.pellune.example/en/pellune.html");
}

void DesktopShellTest::DocumentUrlCarriesThePathsBytes_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("plain") << QByteArray("/logs/site1/pc-01.html") << true;
    QTest::newRow("UTF-8 and blanks") << QByteArray("/logs/B\xC3\xBCro \xE2\x9C\x93/pc 1.html") << true;
    // Every URL delimiter and reserved character appears here. Each must be percent-encoded so
    // that none of them splits the path into query, fragment or other parts.
    QTest::newRow("URL delimiters") << QByteArray("/logs/a#b?c%25d;e=f&g+h@i:j[k]l!$'()*,~{|}^`\\\"<>.html") << true;
    QTest::newRow("control bytes") << QByteArray("/logs/a\x01\x7F.html") << true;
    QTest::newRow("relative") << QByteArray("logs/pc.html") << true;
    // Rows marked false are not valid UTF-8, so no QString round trip can carry them and only the
    // byte comparison below applies.
    QTest::newRow("Latin-1 folder, stray byte") << QByteArray("/logs/caf\xE9/pc\xFF.html") << false;
    QTest::newRow("UTF-8 cut short") << QByteArray("/logs/pc\xE2\x82.html") << false;
}

// The opener is given the URL's encoded form; its path gives back the file's very bytes. A UTF-8
// path gives the URL QUrl::fromLocalFile gives, as before.
void DesktopShellTest::DocumentUrlCarriesThePathsBytes()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, utf8);

    // The path goes in as raw bytes through std::string, so no text decoding happens before the
    // URL is built.
    const QUrl url = DesktopShell::DocumentUrl(path.toStdString());

    QVERIFY(url.isValid());
    QVERIFY(url.isLocalFile());
    // The fully encoded path is pure ASCII, so toLatin1 keeps it byte for byte.
    const QByteArray encodedPath = url.path(QUrl::FullyEncoded).toLatin1();
    // The encoded URL must end with the encoded path, which shows that no query or fragment
    // follows it.
    QVERIFY(url.toEncoded().endsWith(encodedPath));
    // Percent-decoding must give back exactly the original bytes, including those that are not
    // valid UTF-8.
    QCOMPARE(QByteArray::fromPercentEncoding(encodedPath), path);
    if (utf8) {
        // For UTF-8 paths the result must equal Qt's own file URL, both as encoded bytes and as a
        // QUrl.
        const QUrl fromLocalFile = QUrl::fromLocalFile(QString::fromUtf8(path));
        QCOMPARE(url.toEncoded(), fromLocalFile.toEncoded());
        QCOMPARE(url, fromLocalFile);
    }
}

QTEST_GUILESS_MAIN(DesktopShellTest)
#include "DesktopShellTest.moc"
