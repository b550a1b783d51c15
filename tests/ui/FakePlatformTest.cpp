/*
 * Checks the desktop fakes that the window tests depend on. FakeDialogs hands out queued answers
 * in order and then acts as if cancelled. FakeShell answers web requests at once or holds them
 * until CompleteWeb, and FakeClipboard records text or throws. Each test drives one fake directly
 * and reads back what it recorded.
 */
#include <optional>

#include <QList>
#include <QTest>

#include "FakePlatform.h"

// The fakes behave as the window's tests rely on: scripted answers in order, cancel when out of
// answers, web answers held back until the test gives them.
class FakePlatformTest : public QObject {
    Q_OBJECT

private slots:
    void DialogsAnswerInOrderThenCancel();
    void ShellHoldsWebAnswersUntilCompleted();
    void ClipboardRecordsOrThrows();
};

void FakePlatformTest::DialogsAnswerInOrderThenCancel()
{
    FakeDialogs dialogs;
    // The queued nullopt is an explicit cancel. The third folder call finds the queue empty and is
    // cancelled as well.
    dialogs.folderAnswers = {QString("D:\\"), std::nullopt};
    dialogs.saveAnswers = {QString("/tmp/a.csv")};
    int opened = 0;
    dialogs.whileOpen = [&opened] { ++opened; };

    QCOMPARE(dialogs.ChooseFolder(nullptr, "first"), std::optional<QString>("D:\\"));
    QVERIFY(!dialogs.ChooseFolder(nullptr, "second"));
    QVERIFY(!dialogs.ChooseFolder(nullptr, "third"));
    QCOMPARE(dialogs.ChooseSaveFile(nullptr, CsvExportSaveOptions("x.csv")),
             std::optional<QString>("/tmp/a.csv"));
    QVERIFY(!dialogs.ChooseSaveFile(nullptr, CsvExportSaveOptions("y.csv")));

    QCOMPARE(dialogs.folderTitles, (QStringList{"first", "second", "third"}));
    const QList<SaveFileOptions> expected = {CsvExportSaveOptions("x.csv"),
                                             CsvExportSaveOptions("y.csv")};
    QCOMPARE(dialogs.saveOptions, expected);
    // whileOpen ran once per dialog call, whether answered or not: three folder calls plus two
    // save calls make 5.
    QCOMPARE(opened, 5);
}

void FakePlatformTest::ShellHoldsWebAnswersUntilCompleted()
{
    FakeShell shell;
    QList<bool> answers;
    shell.webOpens = false;
    shell.OpenWebAddress("https://a", [&answers](bool ok) { answers.append(ok); });
    // answerAtOnce is still set, so the callback ran inside the call with webOpens, which is false
    // here.
    QCOMPARE(answers, QList<bool>{false});

    shell.answerAtOnce = false;
    shell.OpenWebAddress("https://b", [&answers](bool ok) { answers.append(ok); });
    QCOMPARE(shell.PendingWebAnswers(), 1);
    QVERIFY(shell.CompleteWeb(true));
    // The second completion finds nothing waiting, so it returns false and calls nothing.
    QVERIFY(!shell.CompleteWeb(true));
    QCOMPARE(answers, (QList<bool>{false, true}));

    shell.OpenDocument("/logs/a.html");
    QCOMPARE(shell.webAddresses, (QStringList{"https://a", "https://b"}));
    QCOMPARE(shell.documents, std::vector<std::string>{"/logs/a.html"});
}

void FakePlatformTest::ClipboardRecordsOrThrows()
{
    FakeClipboard clipboard;
    clipboard.SetText("Chassis: Desktop");
    clipboard.fails = true;
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, clipboard.SetText("lost"));
    // The throwing call recorded nothing, so only the first text remains.
    QCOMPARE(clipboard.texts, QStringList{"Chassis: Desktop"});
}

QTEST_GUILESS_MAIN(FakePlatformTest)
#include "FakePlatformTest.moc"
