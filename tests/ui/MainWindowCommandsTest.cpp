/*
 * Drives MainWindow through its commands on fake dialogs, shell and clipboard, then checks the
 * tree, charts, filter status, property grid, banner and CSV export that result. Before every
 * test, init writes a three-log folder. ScannedWindow then builds a window, queues that folder as
 * the dialog's answer and clicks the folder button. With RunAtOnce as the background runner, each
 * scan and refresh ends inside the call that starts it. Tests on ordering swap in HeldWork, which
 * queues each job so the test can finish jobs out of order.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <QAction>
#include <QLabel>
#include <QPieSeries>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTest>

#include "FakePlatform.h"
#include "MainWindow.h"
#include "PiePoints.h"
#include "analysis/FixtureFolder.h"
#include "analysis/LogPage.h"
#include "background/BackgroundWork.h"
#include "ui/FileTreeModel.h"
#include "ui/FileTreeView.h"
#include "ui/PropertyGridView.h"

namespace {

using tovrin::Category;
using tovrin::test::FixtureFolder;
using tovrin::test::LogPage;
using tovrin::test::SummaryLogPage;

// Background work run at once, on the calling thread: each command completes before it returns.
void RunAtOnce(std::function<void()> work, std::function<void()> done)
{
    // Work first, then its completion, so the completion sees everything the work produced.
    work();
    done();
}

// Background work held until the test completes it, in the order the test chooses.
struct HeldWork {
    // Each job keeps its work and its completion together, in the order the window started them:
    // index 0 is the first.
    std::vector<std::pair<std::function<void()>, std::function<void()>>> jobs;

    // The runner captures this, so the HeldWork must outlive every job handed to it.
    BackgroundWork::Runner Runner()
    {
        return [this](std::function<void()> work, std::function<void()> done) { jobs.emplace_back(work, done); };
    }
    // Runs one job's work and then its completion; at() throws on an index past the queued jobs,
    // so expecting a job the window never started fails here.
    void Complete(std::size_t job)
    {
        jobs.at(job).first();
        jobs.at(job).second();
    }
};

// Binary mode keeps CRLF line endings and the file's leading bytes exactly as written, so the
// export checks see raw bytes.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Flattens each slice to Name=Value, e.g. a Dell slice of value 2 gives "Dell=2", so a whole
// series compares in one check and in series order.
std::vector<std::string> SliceNames(const std::vector<tovrin::PieSlice>& slices)
{
    std::vector<std::string> names;
    for (const tovrin::PieSlice& slice : slices)
        names.push_back(slice.Name + "=" + std::to_string(slice.Value));
    return names;
}

}  // namespace

// Each private slot is one test; the folder and the fakes are fields so the helpers and the checks
// read the same objects.
class MainWindowCommandsTest : public QObject {
    Q_OBJECT

private:
    // Three logs: two Dell desktops on Windows 11 in site1, one HP laptop on Windows 10 at the top.
    void WriteFleet()
    {
        // A new folder for each test replaces the last one, so logs a test adds (pc4, the oddly
        // named logs) never reach the next test.
        folder_ = std::make_unique<FixtureFolder>();
        folder_->WriteFile("site1/pc1.html", SummaryLogPage("Dell", "3", "Windows 11", "10.0.22631"));
        // pc2 is written in full to add Tool, RAM and a blank Empty property: the spaces around
        // Tool's name and value are trimmed in grid and export, RAM 1536 shows as "1.5 KB (1,536
        // bytes)", and Empty gets no grid row.
        folder_->WriteFile("site1/pc2.html", LogPage(R"({"AppInfo": [{"Properties": [{"Name": " Tool ", "Value": " Pellune 4 "}]}],
            "Overview": [{"Properties": [{"Name": "Manufacturer", "Value": "Dell"}, {"Name": "Chassis", "Value": "3"},
                                         {"Name": "OS", "Value": "Windows 11"}, {"Name": "OS Version", "Value": "10.0.22631"},
                                         {"Name": "RAM", "Value": "1536"}, {"Name": "Empty", "Value": " "}]}]})"));
        // pc3 sits at the top, so the tree's top level holds two items, site1 and pc3.html, and
        // its export row's folder field is ".".
        folder_->WriteFile("pc3.html", SummaryLogPage("HP", "9", "Windows 10", "10.0.19045"));
    }

    // Three logs in a folder named in Latin-1, two of them named alike but for a byte that is not
    // UTF-8, the third with a UTF-8 sequence cut short.
    void WriteLogsNamedInOtherEncodings()
    {
        // All three carry the same summary, so only their names tell them apart in the tree, the
        // export and the shell.
        for (const char* name : {"caf\xE9/pc\xFE.html", "caf\xE9/pc\xFF.html", "caf\xE9/pc\xE2\x82.html"})
            folder_->WriteFile(name, SummaryLogPage("Acer", "10", "Windows 11", "10.0.26100"));
    }

    // The top-level folder of the scanned tree with that name (its bytes).
    static tovrin::FileNodePtr TopFolder(const MainWindow& window, const std::string& name)
    {
        // Compares the name's bytes, so a folder whose name is not UTF-8 is found by the bytes
        // written, not by its shown text.
        for (const tovrin::FileNodePtr& node : *window.rootNodes) {
            if (node->Name == name)
                return node;
        }
        // Null when no top-level node has that name.
        return nullptr;
    }

    // A window on fakes, with the folder chosen and scanned.
    std::unique_ptr<MainWindow> ScannedWindow()
    {
        auto window = std::make_unique<MainWindow>();
        dialogs_ = std::make_shared<FakeDialogs>();
        shell_ = std::make_shared<FakeShell>();
        clipboard_ = std::make_shared<FakeClipboard>();
        // The fakes go in before the first command, so every dialog, shell and clipboard call
        // lands in the fields the tests read.
        window->SetPlatformForTesting({dialogs_, shell_, clipboard_});
        // The folder click below then scans and refreshes before click() returns.
        window->Background().SetRunnerForTesting(RunAtOnce);
        window->SetCultureForTesting(tovrin::Culture{});
        // A sized, shown window gives the charts and the tree real geometry, which slice presses
        // and the blank-area double tap need.
        window->resize(1200, 700);
        window->show();
        // The click takes this queued answer as the chosen folder.
        dialogs_->folderAnswers.push_back(QString::fromStdString(folder_->Path()));
        window->findChild<QPushButton*>("folderButton")->click();
        return window;
    }

    // Presses the chart's slice of that name where the user would.
    static void PressSlice(MainWindow& window, Category category, const QString& name)
    {
        PieChartView* chart = window.Chart(category);
        // Slices have screen positions only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Each chart holds its one pie series at index 0; value() gives null when there is none,
        // which the next check catches.
        auto* series = qobject_cast<QPieSeries*>(chart->chart()->series().value(0));
        QVERIFY(series != nullptr);
        for (QPieSlice* slice : series->slices()) {
            // Labels read "Name: ...", so matching the name plus ':' keeps "HP" from matching a
            // label whose name only starts with "HP".
            if (slice->label().startsWith(name + ':')) {
                // Press and release at the same point inside the slice make one click, as a user
                // would.
                QTest::mousePress(chart->viewport(), Qt::LeftButton, {}, PointInSlice(*chart, *slice, 0.5));
                QTest::mouseRelease(chart->viewport(), Qt::LeftButton, {}, PointInSlice(*chart, *slice, 0.5));
                return;
            }
        }
        // Reached only when no label starts with that name.
        QFAIL("no such slice");
    }

    // Its paths are the ones the window is expected to report and open.
    std::unique_ptr<FixtureFolder> folder_;
    // Shared with the window, so answers queued here reach its commands and what it records can be
    // read back.
    std::shared_ptr<FakeDialogs> dialogs_;
    std::shared_ptr<FakeShell> shell_;
    std::shared_ptr<FakeClipboard> clipboard_;

private slots:
    // QtTest calls init before every test slot, so each starts from the same three logs.
    void init() { WriteFleet(); }

    void ScanningAFolderFillsTreeChartsAndCount()
    {
        auto window = ScannedWindow();
        // One folder dialog was shown, with this title.
        QCOMPARE(dialogs_->folderTitles, QStringList{QStringLiteral("Select Folder containing Pellune HTML Logs")});
        QCOMPARE(window->currentFolderPath, folder_->Path());
        QVERIFY(window->rootNodes);
        // All three logs count while no filter is set.
        QCOMPARE(window->TotalCountText->text(), QStringLiteral("3"));
        QCOMPARE(window->FilterStatusText->text(), QStringLiteral("None"));
        QCOMPARE(SliceNames(window->PieSeries[Category::Manufacturer]), (std::vector<std::string>{"Dell=2", "HP=1"}));
        // Chassis codes 3 and 9 show as Desktop and Laptop.
        QCOMPARE(SliceNames(window->PieSeries[Category::Chassis]), (std::vector<std::string>{"Desktop=2", "Laptop=1"}));
        QCOMPARE(window->Chart(Category::Manufacturer)->Slices().size(), std::size_t(2));
        // The tree's top level holds the site1 folder and the top-level log.
        QCOMPARE(window->FileTree->ItemsSource()->size(), std::size_t(2));  // site1 and pc3.html
    }

    void SliceClicksToggleFiltersAndTheViewsFollow()
    {
        auto window = ScannedWindow();
        // Pressing a slice sets that value as the chart's filter.
        PressSlice(*window, Category::Manufacturer, QStringLiteral("HP"));
        QCOMPARE(window->FilterStatusText->text(), QStringLiteral("Manufacturer: HP"));
        // The status text takes a different colour while a filter is set than with none, as
        // checked after clearing.
        QCOMPARE(window->FilterStatusText->palette().color(QPalette::WindowText).rgba(), 0xFF1E90FFu);
        QCOMPARE(window->TotalCountText->text(), QStringLiteral("1"));
        // The filtered chart keeps all its slices, the others count only HP's log.
        QCOMPARE(SliceNames(window->PieSeries[Category::Manufacturer]), (std::vector<std::string>{"Dell=2", "HP=1"}));
        QCOMPARE(SliceNames(window->PieSeries[Category::Chassis]), (std::vector<std::string>{"Laptop=1"}));
        // FillArgb's top byte is alpha: the Dell slice, not selected, is dimmed to 0x50, while the
        // selected HP slice stays opaque.
        QCOMPARE(window->PieSeries[Category::Manufacturer][0].FillArgb >> 24, 0x50u);
        QCOMPARE(window->PieSeries[Category::Manufacturer][1].FillArgb >> 24, 0xFFu);

        // Filters in different charts stack and are listed joined by " | " in the order they were
        // set.
        PressSlice(*window, Category::Chassis, QStringLiteral("Laptop"));
        QCOMPARE(window->FilterStatusText->text(), QStringLiteral("Manufacturer: HP | Chassis: Laptop"));
        // Pressing a selected slice again removes only that chart's filter.
        PressSlice(*window, Category::Manufacturer, QStringLiteral("HP"));
        QCOMPARE(window->FilterStatusText->text(), QStringLiteral("Chassis: Laptop"));
        window->findChild<QPushButton*>("clearFiltersButton")->click();
        QCOMPARE(window->FilterStatusText->text(), QStringLiteral("None"));
        QCOMPARE(window->FilterStatusText->palette().color(QPalette::WindowText).rgba(), 0xFF808080u);
        QCOMPARE(window->TotalCountText->text(), QStringLiteral("3"));
    }

    // Each chart's items and slices land in its own properties and are announced under their names.
    void ARefreshAnnouncesEachChartsItemsThenItsSlices()
    {
        auto window = ScannedWindow();
        std::vector<std::string> names;
        // Records every name PropertyChanged fires during one refresh; unsubscribing right after
        // keeps later changes out of the list.
        const auto token = window->PropertyChanged.Subscribe(
            [&names](MainWindow&, std::string_view name) { names.emplace_back(name); });
        // With RunAtOnce, the whole refresh runs inside this call.
        window->OnPieChartPointerDown(Category::Chassis, QStringLiteral("Laptop"));
        window->PropertyChanged.Unsubscribe(token);

        // For each chart, in order, its items property is announced before its slices property.
        QCOMPARE(names, (std::vector<std::string>{"ManufacturerSeries", "ManufacturerPieSeries", "ChassisSeries",
                                                  "ChassisPieSeries", "OsSeries", "OsPieSeries", "OsVersionSeries",
                                                  "OsVersionPieSeries"}));
        const auto keys = [&](Category category) {
            std::vector<std::string> keys;
            for (const auto& item : window->Series[category].value())
                keys.push_back(item->Key());
            return keys;
        };
        // Only pc3 (HP, Laptop, Windows 10) passes the Laptop filter, so the other charts hold one
        // key each, while Chassis keeps both.
        QCOMPARE(keys(Category::Manufacturer), (std::vector<std::string>{"HP"}));
        QCOMPARE(keys(Category::Chassis), (std::vector<std::string>{"Desktop", "Laptop"}));
        QCOMPARE(keys(Category::Os), (std::vector<std::string>{"Windows 10"}));
        QCOMPARE(keys(Category::OsVersion), (std::vector<std::string>{"10.0.19045"}));
        // Only the filtered chart dims its other slices.
        QCOMPARE(window->PieSeries[Category::Chassis][0].FillArgb >> 24, 0x50u);
        QCOMPARE(window->PieSeries[Category::Chassis][1].FillArgb >> 24, 0xFFu);
        QCOMPARE(window->PieSeries[Category::Manufacturer][0].FillArgb >> 24, 0xFFu);
        QCOMPARE(window->PieSeries[Category::OsVersion][0].FillArgb >> 24, 0xFFu);
        // The Os chart view shows exactly the slices stored for Os.
        QCOMPARE(window->Chart(Category::Os)->Slices(), window->PieSeries[Category::Os]);
    }

    void TheChartsShowTheLastStartedRefreshWhateverFinishesFirst()
    {
        auto window = ScannedWindow();
        HeldWork held;
        // Swapped in after the scan, so only the two refreshes below are held.
        window->Background().SetRunnerForTesting(held.Runner());
        // Dell and then HP on the same chart: the second press replaces the first filter, and each
        // press starts its own refresh.
        window->OnPieChartPointerDown(Category::Manufacturer, QStringLiteral("Dell"));
        window->OnPieChartPointerDown(Category::Manufacturer, QStringLiteral("HP"));
        QCOMPARE(held.jobs.size(), std::size_t(2));
        // The later refresh finishes first and is shown: only the HP laptop.
        held.Complete(1);
        QCOMPARE(SliceNames(window->PieSeries[Category::Chassis]), (std::vector<std::string>{"Laptop=1"}));
        held.Complete(0);  // the earlier refresh arrives last: its charts are dropped
        // Still HP's view.
        QCOMPARE(SliceNames(window->PieSeries[Category::Chassis]), (std::vector<std::string>{"Laptop=1"}));
        QCOMPARE(window->TotalCountText->text(), QStringLiteral("1"));
        QCOMPARE(window->FilterStatusText->text(), QStringLiteral("Manufacturer: HP"));
    }

    void ALaterFolderWinsOverAnEarlierScan()
    {
        auto window = ScannedWindow();
        FixtureFolder other;
        other.WriteFile("only.html", SummaryLogPage("Acer", "10", "Windows 11", "10.0.26100"));
        HeldWork held;
        window->Background().SetRunnerForTesting(held.Runner());
        // The first call takes the scanned folder's answer, the second takes the other folder's.
        dialogs_->folderAnswers = {QString::fromStdString(folder_->Path()), QString::fromStdString(other.Path())};
        // Each call starts a scan held as a job (0, then 1); the folder path follows the latest
        // call at once.
        window->OnSelectFolderClick();
        window->OnSelectFolderClick();
        QCOMPARE(window->currentFolderPath, other.Path());
        // Until a scan completes, the previous tree and charts stay.
        QCOMPARE(window->TotalCountText->text(), QStringLiteral("3"));
        held.Complete(1);  // the later scan, then its refresh
        held.Complete(2);
        QCOMPARE(window->TotalCountText->text(), QStringLiteral("1"));
        held.Complete(0);  // the earlier scan ends last and is dropped
        // Dropping the earlier scan starts no refresh, so there are still only three jobs.
        QCOMPARE(held.jobs.size(), std::size_t(3));
        QCOMPARE(SliceNames(window->PieSeries[Category::Manufacturer]), (std::vector<std::string>{"Acer=1"}));
    }

    void TheSelectionIsKeptWhileItsLogIsShown()
    {
        auto window = ScannedWindow();
        // pc2 lies one level down, under site1.
        tovrin::FileNodePtr pc2;
        for (const auto& node : *window->rootNodes)
            for (const auto& child : node->Children)
                if (child->Name == "pc2.html")
                    pc2 = child;
        QVERIFY(pc2);
        // Selecting a log fills the grid with its properties.
        window->FileTree->SetSelectedNode(pc2);
        QVERIFY(window->PropertyGrid->HasItemsSource());
        // pc2 is Dell, so it passes this filter and stays selected.
        window->OnPieChartPointerDown(Category::Manufacturer, QStringLiteral("Dell"));
        QCOMPARE(window->FileTree->SelectedNode(), pc2);
        QVERIFY(window->PropertyGrid->HasItemsSource());
        // HP replaces the Dell filter and pc2 is filtered out, so both the selection and the grid
        // clear.
        window->OnPieChartPointerDown(Category::Manufacturer, QStringLiteral("HP"));
        QVERIFY(!window->FileTree->SelectedNode());
        QVERIFY(!window->PropertyGrid->HasItemsSource());
    }

    // A refresh rebuilds the tree's items, then selects the log selected before: found with a filter
    // (new folders, open) and without one (the scanned folders, closed since), though no item of the
    // rebuilt tree has shown it yet.
    void ALogBelowClosedFoldersIsSelectedAgainByARefresh()
    {
        // A log three folders deep; being Dell, it passes the Dell filter used below.
        folder_->WriteFile("site2/floor1/room7/pc4.html", SummaryLogPage("Dell", "3", "Windows 10", "10.0.19045"));
        auto window = ScannedWindow();
        std::vector<tovrin::FileNodePtr> folders = {TopFolder(*window, "site2")};
        // Follows each folder's first child down from site2 until it reaches a log, collecting
        // site2, floor1 and room7.
        while (folders.back()->Children.front()->IsFolder())
            folders.push_back(folders.back()->Children.front());
        const tovrin::FileNodePtr pc4 = folders.back()->Children.front();
        QCOMPARE(folders.size(), std::size_t(3));
        window->FileTree->SetSelectedNode(pc4);
        // With its folders closed, pc4 has no shown item in the tree.
        for (const tovrin::FileNodePtr& folder : folders)
            folder->SetIsExpanded(false);

        // The first press filters to Dell: pc1, pc2 and pc4, so the count is 3.
        window->OnPieChartPointerDown(Category::Manufacturer, QStringLiteral("Dell"));
        QCOMPARE(window->TotalCountText->text(), QStringLiteral("3"));
        QCOMPARE(window->FileTree->SelectedNode(), pc4);
        QVERIFY(window->PropertyGrid->HasItemsSource());

        // Pressing Dell again removes the filter, bringing back all four logs and the scanned
        // folders, which were closed.
        window->OnPieChartPointerDown(Category::Manufacturer, QStringLiteral("Dell"));
        QCOMPARE(window->TotalCountText->text(), QStringLiteral("4"));
        QCOMPARE(window->FileTree->SelectedNode(), pc4);
        QVERIFY(window->PropertyGrid->HasItemsSource());
        // The tree scrolled to it, opening its folders, and their nodes know.
        QVERIFY(window->FileTree->visualRect(window->FileTree->NodeModel()->IndexOf(*pc4)).isValid());
        for (const tovrin::FileNodePtr& folder : folders)
            QVERIFY(folder->IsExpanded());
    }

    void TheGridShowsTheSelectedLogAndCopiesItsRows()
    {
        auto window = ScannedWindow();
        // at(0) is site1; its child at 1 is pc2.html.
        const auto site = window->rootNodes->at(0);
        window->FileTree->SetSelectedNode(site->Children.at(1));  // pc2.html
        auto* model = window->PropertyGrid->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString() + '=' + model->index(row, 1).data().toString();
        QCOMPARE(rows, (QStringList{"Tool=Pellune 4", "Manufacturer=Dell", "Chassis=Desktop", "OS=Windows 11",
                                    "OS Version=10.0.22631", "RAM=1.5 KB (1,536 bytes)"}));

        // Row 2 is Chassis = Desktop.
        window->PropertyGrid->selectRow(2);
        window->PropertyGrid->CopyValueAction()->trigger();
        window->PropertyGrid->CopyNameAction()->trigger();
        window->PropertyGrid->CopyBothAction()->trigger();
        // Each copy puts one text on the clipboard, in trigger order; Both joins them as "name:
        // value".
        QCOMPARE(clipboard_->texts, (QStringList{"Desktop", "Chassis", "Chassis: Desktop"}));

        // A clipboard that fails leaves a message, and the window goes on.
        clipboard_->fails = true;
        window->PropertyGrid->CopyValueAction()->trigger();
        QVERIFY(window->InlineBanner->isVisible());
        QCOMPARE(window->BannerMessage->text(),
                 QStringLiteral("The text could not be copied: The clipboard did not take the text."));

        // A folder empties the grid; a double tap on a log opens it.
        window->FileTree->SetSelectedNode(site);
        QVERIFY(!window->PropertyGrid->HasItemsSource());
        // at(1) is pc3.html at the top level.
        window->FileTree->SetSelectedNode(window->rootNodes->at(1));
        window->OnFileDoubleTapped();
        // The shell is asked to open the log by its full path.
        QCOMPARE(shell_->documents, std::vector<std::string>{folder_->Path("pc3.html")});
    }

    void ExportWritesTheShownLogsToTheChosenFile()
    {
        auto window = ScannedWindow();
        const std::string target = folder_->Path("out/export.csv");
        // The target's folder exists, so the write succeeds, unlike the missing-folder case in the
        // cancel test.
        std::filesystem::create_directories(folder_->Path("out"));
        dialogs_->saveAnswers.push_back(QString::fromStdString(target));
        window->findChild<QPushButton*>("exportButton")->click();
        // One save dialog was shown, with this title and a suggested name carrying this prefix.
        QCOMPARE(dialogs_->saveOptions.size(), 1);
        QCOMPARE(dialogs_->saveOptions[0].Title, QString::fromUtf8("CSV\u3092\u4fdd\u5b58"));
        QVERIFY(dialogs_->saveOptions[0].SuggestedFileName.startsWith(QStringLiteral("Tovrin_Export_")));
        const std::string bytes = ReadFile(target);
        // Only the fixed start of the header line is checked, because it goes on with the export
        // time.
        QVERIFY(bytes.starts_with("\xEF\xBB\xBF\"Tovrin\",\"Version: 26.4.18.0\",\"Exported: "));
        // Skips the header line through its CRLF; what remains is the column row and one row per
        // log.
        const std::string rows = bytes.substr(bytes.find("\r\n") + 2);
        // Values are quoted and absent ones left bare between commas; the properties pc2 adds
        // (Tool, RAM, Empty) follow the six fixed columns in the order pc2 lists them.
        QCOMPARE(rows, std::string("\"FolderPath\",\"FileName\",\"Manufacturer\",\"Chassis\",\"OS\",\"OS Version\",\"Tool\",\"RAM\",\"Empty\"\r\n"
                                   "\"site1\",\"pc1.html\",\"Dell\",\"Desktop\",\"Windows 11\",\"10.0.22631\",,,\r\n"
                                   "\"site1\",\"pc2.html\",\"Dell\",\"Desktop\",\"Windows 11\",\"10.0.22631\",\"Pellune 4\",\"1.5 KB (1,536 bytes)\",\r\n"
                                   "\".\",\"pc3.html\",\"HP\",\"Laptop\",\"Windows 10\",\"10.0.19045\",,,\r\n"));
    }

    void NamesThatAreNotUtf8ShowInTheTreeAsTheExportWritesThem()
    {
        WriteLogsNamedInOtherEncodings();
        auto window = ScannedWindow();
        // Found by the folder name's bytes, as written.
        const tovrin::FileNodePtr cafe = TopFolder(*window, "caf\xE9");
        QVERIFY(cafe);
        // Three separate children, though their shown names end up alike.
        QCOMPARE(cafe->Children.size(), std::size_t(3));
        const std::string target = folder_->Path("export.csv");
        dialogs_->saveAnswers.push_back(QString::fromStdString(target));
        window->findChild<QPushButton*>("exportButton")->click();

        // The whole file is UTF-8 (no decoding error).
        const std::string bytes = ReadFile(target);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(QByteArray::fromStdString(bytes));
        // No invalid sequence anywhere in the written file.
        QVERIFY(!utf8.hasError());
        // The folder's rows, in tree order, begin with the folder and file fields as the tree shows
        // them, one U+FFFD for each ill-formed part.
        const FileTreeModel& model = *window->FileTree->NodeModel();
        // The tree's shown text for the folder, which the export must match.
        const QString folderText = model.IndexOf(*cafe).data(Qt::DisplayRole).toString();
        QCOMPARE(folderText, QStringLiteral(u"caf\uFFFD"));
        QStringList expected;
        for (const tovrin::FileNodePtr& log : cafe->Children)
            expected << '"' + folderText + "\",\"" + model.IndexOf(*log).data(Qt::DisplayRole).toString() + '"';
        QStringList written;
        // Keeps the folder and file fields of each row under that folder, in file order.
        for (const QString& line : text.split(QStringLiteral("\r\n")))
            if (line.startsWith(QStringLiteral("\"caf")))
                written << line.section(',', 0, 1);
        QCOMPARE(written, expected);
        // All three rows read the same once each ill-formed part is shown as one U+FFFD, including
        // the cut-short sequence.
        QCOMPARE(written.count(QStringLiteral(u"\"caf\uFFFD\",\"pc\uFFFD.html\"")), 3);
    }

    void ADoubleTapOpensTheLogByItsOwnBytes()
    {
        WriteLogsNamedInOtherEncodings();
        auto window = ScannedWindow();
        const tovrin::FileNodePtr cafe = TopFolder(*window, "caf\xE9");
        QVERIFY(cafe);
        // Selects and opens each log in turn.
        for (const tovrin::FileNodePtr& log : cafe->Children) {
            window->FileTree->SetSelectedNode(log);
            window->OnFileDoubleTapped();
        }
        std::vector<std::string> opened = shell_->documents;
        // Sorted so only the set of opened paths is checked; each must be the exact bytes written,
        // so three separate files open.
        std::ranges::sort(opened);
        QCOMPARE(opened, (std::vector<std::string>{folder_->Path("caf\xE9/pc\xE2\x82.html"),
                                                   folder_->Path("caf\xE9/pc\xFE.html"),
                                                   folder_->Path("caf\xE9/pc\xFF.html")}));
    }

    // A double tap on the tree's blank area, the way a user makes it: the selected log opens.
    void ADoubleTapBelowTheItemsOpensTheSelectedLog()
    {
        auto window = ScannedWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->FileTree->SetSelectedNode(window->rootNodes->at(1));  // pc3.html
        QWidget* viewport = window->FileTree->viewport();
        // Five pixels above the viewport's bottom edge, below the last of the few items.
        const QPoint blank(viewport->width() / 2, viewport->height() - 5);
        // Makes sure the point hits no item.
        QVERIFY(!window->FileTree->indexAt(blank).isValid());

        // The click on blank space must leave the selection in place, or the double tap that
        // follows would have no log to open.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, blank);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, blank);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, blank);

        QCOMPARE(shell_->documents, std::vector<std::string>{folder_->Path("pc3.html")});
        QCOMPARE(window->FileTree->SelectedNode(), window->rootNodes->at(1));
        QVERIFY(window->PropertyGrid->HasItemsSource());
    }

    void ExportStopsOnCancelAndReportsAnUnwritableFile()
    {
        auto window = ScannedWindow();
        window->OnExportCsvClick();  // cancelled: no answer queued
        // A cancelled save shows no banner.
        QVERIFY(!window->InlineBanner->isVisible());
        // A path under folders that do not exist.
        dialogs_->saveAnswers.push_back(QString::fromStdString(folder_->Path("missing/folder/export.csv")));
        window->OnExportCsvClick();
        QVERIFY(window->InlineBanner->isVisible());
        QVERIFY(window->BannerMessage->text().startsWith(QStringLiteral("The export failed: ")));
        // The message ends in exactly one period, never two.
        QVERIFY(window->BannerMessage->text().endsWith('.'));
        QVERIFY(!window->BannerMessage->text().endsWith(QStringLiteral("..")));
        // A failed export creates none of the missing folders.
        QVERIFY(!std::filesystem::exists(folder_->Path("missing")));
    }

    void TheDriveRootIsRefusedAndAFailedScanIsReported()
    {
        auto window = ScannedWindow();
        // A drive root is refused before any scan.
        dialogs_->folderAnswers = {QStringLiteral("C:\\")};
        window->OnSelectFolderClick();
        QCOMPARE(window->BannerMessage->text(),
                 QStringLiteral("The C: drive root cannot be scanned. Please select the specific folder where Pellune logs are saved."));
        // The refused choice leaves the earlier folder and its counts in place.
        QCOMPARE(window->currentFolderPath, folder_->Path());
        QCOMPARE(window->TotalCountText->text(), QStringLiteral("3"));

        const QString missing = QString::fromStdString(folder_->Path("no-such-folder"));
        dialogs_->folderAnswers = {missing};
        window->OnSelectFolderClick();
        // The failure names the path as it was given.
        QCOMPARE(window->BannerMessage->text(), QStringLiteral("The folder could not be scanned: The folder \"") + missing +
                                                    QStringLiteral("\" does not exist."));
        // A failed scan also keeps the previous tree and counts.
        QCOMPARE(window->TotalCountText->text(), QStringLiteral("3"));
    }

    void AWebPageThatDoesNotOpenIsReported()
    {
        auto window = ScannedWindow();
        // The fake shell reports that the page did not open.
        shell_->webOpens = false;
        window->findChild<QPushButton*>("webButton")->click();
        // One open was tried, at this address.
        QCOMPARE(shell_->webAddresses.size(), 1);
        QVERIFY(shell_->webAddresses[0].startsWith(QStringLiteral("https://")));
        QVERIFY(shell_->webAddresses[0].endsWith(QStringLiteral("/en/pellune.html")));
        // The banner gives the address that was tried.
        QCOMPARE(window->BannerMessage->text(), QStringLiteral("Failed to open the website. URL: ") + shell_->webAddresses[0]);
    }
};

// Builds main, which creates the application the widgets need and runs every private slot as a
// test, with init before each.
QTEST_MAIN(MainWindowCommandsTest)
#include "MainWindowCommandsTest.moc"
