#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/QtDialogs.h"

namespace {

// Runs `act` on the dialog once it is open and modal: the call below starts its own event loop,
// which delivers the posted call. A call still waiting when `scope` ends (no dialog opened) is
// dropped with it, so it cannot reach a later test.
template <typename Modal>
void WhenOpen(const QObject& scope, std::function<void(Modal*)> act)
{
    QTimer::singleShot(0, &scope, [act] {
        auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
        QVERIFY2(modal != nullptr, "no dialog of the expected kind is open");
        act(modal);
    });
}

// Presses the dialog's accept button: QFileDialog's accept (protected there) checks the typed
// name, adds the default suffix and asks before replacing, as for the user.
void Accept(QFileDialog* dialog)
{
    static_cast<QDialog*>(dialog)->accept();
}

// What the save dialog showed when it opened.
struct SaveDialogLook {
    QString title;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QString defaultSuffix;
    QStringList nameFilters;
    QString typedName;
    bool confirmsOverwrite = false;
};

// An answer in a form that QCOMPARE can show.
QString Shown(const std::optional<QString>& answer)
{
    return answer.value_or(QStringLiteral("<nothing>"));
}

SaveDialogLook LookOf(QFileDialog* dialog)
{
    return {dialog->windowTitle(), dialog->acceptMode(), dialog->defaultSuffix(),
            dialog->nameFilters(), QFileInfo(dialog->selectedFiles().value(0)).fileName(),
            !dialog->testOption(QFileDialog::DontConfirmOverwrite)};
}

}  // namespace

class QtDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void FolderPickerAnswersTheChosenFolder();
    void FolderPickerAnswersNothingWhenCancelled();
    void SaveDialogOpensWithTheOptions();
    void SaveDialogAddsTheDefaultSuffix();
    void SaveDialogAsksBeforeReplacing_data();
    void SaveDialogAsksBeforeReplacing();

private:
    std::optional<QTemporaryDir> folder_;
    QtDialogs dialogs_;
};

void QtDialogsTest::init()
{
    folder_.emplace();
    QVERIFY(folder_->isValid());
}

void QtDialogsTest::FolderPickerAnswersTheChosenFolder()
{
    const QObject scope;
    QVERIFY(QDir(folder_->path()).mkdir("Logs"));
    const QString logs = folder_->filePath("Logs");
    QString title;
    bool dirsOnly = false;
    WhenOpen<QFileDialog>(scope, [&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        dirsOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
        dialog->setDirectory(logs);
        Accept(dialog);
    });

    const std::optional<QString> chosen =
        dialogs_.ChooseFolder(nullptr, "Select Folder containing Pellune HTML Logs");

    QCOMPARE(title, "Select Folder containing Pellune HTML Logs");
    QVERIFY(dirsOnly);
    QCOMPARE(Shown(chosen), QDir::toNativeSeparators(logs));
}

void QtDialogsTest::FolderPickerAnswersNothingWhenCancelled()
{
    const QObject scope;
    WhenOpen<QFileDialog>(scope, [](QFileDialog* dialog) { dialog->reject(); });
    QCOMPARE(Shown(dialogs_.ChooseFolder(nullptr, "Pick")), "<nothing>");
}

void QtDialogsTest::SaveDialogOpensWithTheOptions()
{
    const QObject scope;
    SaveDialogLook look;
    WhenOpen<QFileDialog>(scope, [&](QFileDialog* dialog) {
        look = LookOf(dialog);
        dialog->reject();
    });

    const std::optional<QString> chosen =
        dialogs_.ChooseSaveFile(nullptr, CsvExportSaveOptions("Tovrin_Export_20250131_1405.csv"));

    QCOMPARE(Shown(chosen), "<nothing>");
    QCOMPARE(look.title, QStringLiteral(u"CSVを保存"));
    QCOMPARE(look.acceptMode, QFileDialog::AcceptSave);
    QCOMPARE(look.defaultSuffix, "csv");
    QCOMPARE(look.nameFilters, QStringList{"CSV Files (*.csv)"});
    QCOMPARE(look.typedName, "Tovrin_Export_20250131_1405.csv");
    QVERIFY(look.confirmsOverwrite);
}

void QtDialogsTest::SaveDialogAddsTheDefaultSuffix()
{
    const QObject scope;
    const QString typed = folder_->filePath("report");
    WhenOpen<QFileDialog>(scope, [&](QFileDialog* dialog) {
        dialog->selectFile(typed);
        Accept(dialog);
    });

    const std::optional<QString> chosen =
        dialogs_.ChooseSaveFile(nullptr, CsvExportSaveOptions("Tovrin_Export.csv"));

    QCOMPARE(Shown(chosen), QDir::toNativeSeparators(typed + ".csv"));
}

void QtDialogsTest::SaveDialogAsksBeforeReplacing_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("replace") << QMessageBox::Yes << true;
    QTest::newRow("keep") << QMessageBox::No << false;
}

// "old" names the existing old.csv once the default suffix is added; the dialog asks about it.
void QtDialogsTest::SaveDialogAsksBeforeReplacing()
{
    const QObject scope;
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, replaced);
    const QString existing = folder_->filePath("old.csv");
    QVERIFY(QFile(existing).open(QIODevice::WriteOnly));

    bool asked = false;
    WhenOpen<QFileDialog>(scope, [&](QFileDialog* dialog) {
        WhenOpen<QMessageBox>(scope, [&](QMessageBox* question) {
            asked = question->text().contains("old.csv");
            question->button(answer)->click();
        });
        dialog->selectFile(folder_->filePath("old"));
        Accept(dialog);  // returns once the question is answered
        if (dialog->isVisible())
            dialog->reject();  // kept: the dialog stays open until the user cancels
    });

    const std::optional<QString> chosen =
        dialogs_.ChooseSaveFile(nullptr, CsvExportSaveOptions("Tovrin_Export.csv"));

    QVERIFY(asked);
    QCOMPARE(Shown(chosen), replaced ? QDir::toNativeSeparators(existing) : "<nothing>");
}

int main(int argc, char** argv)
{
    // Qt's own dialogs, which the test can reach; the options under test are the same for the
    // desktop's.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    QtDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "QtDialogsTest.moc"
