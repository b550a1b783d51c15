/*
 * Drives a real MainWindow, with fake dialogs, shell and clipboard, through background scans and
 * refreshes. It checks three things: a scan replaced by a later folder choice stops reading files,
 * overlapping refreshes on a single worker all complete, and closing the window mid-scan still
 * ends the event loop. FileGate's hook is installed before each file read and blocks worker
 * threads until the test opens it. Its count shows how many files were reached. The QTRY waits
 * poll the event loop, and kHangGuardMs bounds each wait.
 */
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "FakePlatform.h"
#include "MainWindow.h"
#include "analysis/FixtureFolder.h"
#include "analysis/LogPage.h"
#include "background/BackgroundWork.h"

namespace {

using namespace std::chrono_literals;
using tovrin::test::FixtureFolder;
using tovrin::test::SummaryLogPage;

// Long enough for any machine; reaching it means something hung.
constexpr int kHangGuardMs = 60'000;

// Holds every log file a job starts to read below one folder until the test opens it, and counts them.
class FileGate {
public:
    // One shared_future lets every blocked worker thread wait on the same single promise.
    explicit FileGate(std::string folder) : folder_(std::move(folder)), open_(release_.get_future().share()) {}
    // Opening on destruction releases any thread still blocked in the hook before the gate, which
    // the hook captures by pointer, goes away.
    ~FileGate() { Open(); }

    std::function<void(std::string_view)> Hook()
    {
        return [this](std::string_view path) {
            // Only .html files under this gate's folder are held and counted, so reads from
            // another folder pass straight through.
            if (path.starts_with(folder_) && path.ends_with(".html")) {
                ++held_;
                open_.wait();
            }
        };
    }
    void Open()
    {
        // exchange makes Open idempotent, which matters because a second set_value on the promise
        // would throw. The test calls Open and then the destructor calls it again.
        if (!opened_.exchange(true))
            release_.set_value();
    }
    int Held() const { return held_; }

private:
    std::string folder_;
    std::promise<void> release_;
    std::shared_future<void> open_;
    std::atomic<bool> opened_{false};
    std::atomic<int> held_{0};
};

void WriteLogs(const FixtureFolder& folder, int count, const char* maker)
{
    for (int i = 0; i < count; ++i)
        folder.WriteFile("site/pc" + std::to_string(i) + ".html", SummaryLogPage(maker, "3", "Windows 11", "23H2"));
}

// How many log files a job has in progress at once: the worker running it and the helpers its
// loops get, one per worker.
int FilesInProgress(int logs)
{
    // Once every worker is blocked in the gate, no more files can start. The count is therefore
    // the smaller of the number of logs and the pool's worker count.
    return std::min<int>(logs, static_cast<int>(BackgroundWork::SharedPool()->Workers()));
}

}  // namespace

class BackgroundWorkTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> MakeWindow()
    {
        auto window = std::make_unique<MainWindow>();
        // Kept in a member so ChooseFolder can queue the folder answer that the fake dialog will
        // return.
        dialogs_ = std::make_shared<FakeDialogs>();
        window->SetPlatformForTesting({dialogs_, std::make_shared<FakeShell>(), std::make_shared<FakeClipboard>()});
        window->SetCultureForTesting(tovrin::Culture{});
        window->resize(1200, 700);
        window->show();
        return window;
    }

    void ChooseFolder(MainWindow& window, const std::string& folder)
    {
        // The answer must be queued before the click, because the button opens the folder dialog
        // and takes the next queued answer.
        dialogs_->folderAnswers.push_back(QString::fromStdString(folder));
        window.findChild<QPushButton*>("folderButton")->click();
    }

    std::shared_ptr<FakeDialogs> dialogs_;

private slots:
    void AScanSupersededByALaterFolderStops()
    {
        FixtureFolder first;
        FixtureFolder second;
        WriteLogs(first, 50, "Dell");
        WriteLogs(second, 2, "HP");
        auto window = MakeWindow();
        FileGate gate(first.Path());
        window->Background().SetBeforeEachForTesting(gate.Hook());

        ChooseFolder(*window, first.Path());
        const int inProgress = FilesInProgress(50);
        // Waits until every worker is stuck on the first folder's files, so the second choice
        // arrives while the first scan is mid-read.
        QTRY_COMPARE_WITH_TIMEOUT(gate.Held(), inProgress, kHangGuardMs);
        ChooseFolder(*window, second.Path());
        // Opened only after the second folder is chosen: the released workers must see that the
        // first scan is superseded and read nothing more.
        gate.Open();

        QTRY_COMPARE_WITH_TIMEOUT(window->TotalCountText->text(), QStringLiteral("2"), kHangGuardMs);
        QVERIFY(BackgroundWork::SharedPool()->WaitIdle(std::chrono::milliseconds(kHangGuardMs)));
        // If the first scan had read on after release, Held would have grown past the number stuck
        // at the gate.
        QCOMPARE(gate.Held(), inProgress);  // the first scan read no further file
        QCOMPARE(window->currentFolderPath, second.Path());
    }

    void OverlappingRefreshesOnOneWorkerAllArrive()
    {
        FixtureFolder folder;
        WriteLogs(folder, 3, "Dell");
        folder.WriteFile("pc-hp.html", SummaryLogPage("HP", "9", "Windows 10", "22H2"));
        auto window = MakeWindow();
        // A one-worker pool makes all seven refreshes queue behind each other on the same thread.
        // Their loops must therefore not wait on helpers that can never run.
        auto pool = std::make_shared<tovrin::ThreadPool>(1);
        window->Background().SetPoolForTesting(pool);
        ChooseFolder(*window, folder.Path());
        QTRY_COMPARE_WITH_TIMEOUT(window->TotalCountText->text(), QStringLiteral("4"), kHangGuardMs);

        // Seven refreshes under way at once on one worker, each with loops of its own.
        for (int click = 0; click < 7; ++click)
            window->OnPieChartPointerDown(tovrin::Category::Manufacturer, QStringLiteral("HP"));
        QVERIFY(pool->WaitIdle(std::chrono::milliseconds(kHangGuardMs)));
        QTRY_COMPARE_WITH_TIMEOUT(window->FilterStatusText->text(), QStringLiteral("Manufacturer: HP"), kHangGuardMs);
        QTRY_COMPARE_WITH_TIMEOUT(window->TotalCountText->text(), QStringLiteral("1"), kHangGuardMs);
        // Only the HP log (chassis "9", Laptop) counts in the chassis chart. The manufacturer
        // chart keeps both makers, with 3, the Dell logs' count, first.
        QCOMPARE(window->PieSeries[tovrin::Category::Chassis].size(), std::size_t(1));
        QCOMPARE(window->PieSeries[tovrin::Category::Chassis][0].Name, std::string("Laptop"));
        QCOMPARE(window->PieSeries[tovrin::Category::Manufacturer].size(), std::size_t(2));
        QCOMPARE(window->PieSeries[tovrin::Category::Manufacturer][0].Value, 3);
    }

    // Last: it ends the application's event loop.
    void ClosingTheWindowDuringAScanEndsTheLoopAndThePool()
    {
        FixtureFolder folder;
        WriteLogs(folder, 50, "Dell");
        auto window = MakeWindow();
        FileGate gate(folder.Path());
        window->Background().SetBeforeEachForTesting(gate.Hook());
        ChooseFolder(*window, folder.Path());
        QTRY_VERIFY_WITH_TIMEOUT(gate.Held() > 0, kHangGuardMs);

        // The workers stay held, as reads from a share that hangs would: the loop still ends.
        QTimer::singleShot(0, window.get(), [&] { window->close(); });
        QTimer::singleShot(kHangGuardMs, qApp, [] { QCoreApplication::exit(99); });
        QCOMPARE(QApplication::exec(), 0);
        // The workers are still held in the gate, so shutting down with a 50 ms limit must report
        // that it did not finish.
        QVERIFY(!window->Background().Shutdown(50ms));

        const int held = gate.Held();
        gate.Open();
        QVERIFY(BackgroundWork::SharedPool()->WaitIdle(std::chrono::milliseconds(kHangGuardMs)));
        // After the gate opens, the stopped scan must start no new file reads, so the count stays
        // where it was at shutdown.
        QCOMPARE(gate.Held(), held);  // the stopped scan read no further file
    }
};

QTEST_MAIN(BackgroundWorkTest)
#include "BackgroundWorkTest.moc"
