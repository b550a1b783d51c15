#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include <QObject>

#include "analysis/filters/CountMap.h"
#include "analysis/tree/Category.h"
#include "analysis/tree/FileNode.h"
#include "analysis/work/EntryGate.h"
#include "analysis/work/Result.h"
#include "analysis/work/ThreadPool.h"
#include "analysis/work/WorkContext.h"
#include "logreading/text/Culture.h"

class JobMailbox;

// The one owner of the window's background work: the scan, the refreshes and the export. It runs
// each job on one bounded pool, which the core's parallel loops share, numbers the jobs, and hands
// each result to the UI thread as one typed result. It drops only what the window would never use:
// a scan superseded by a later folder choice (that scan is also stopped). Every refresh's result
// arrives, with a flag that says whether its counts are newer than the charts'. Stopping all (the
// window closes) stops every job; their results never arrive, and an export that has not begun
// writing its file writes nothing.
class BackgroundWork : public QObject {
    Q_OBJECT

public:
    // Runs work off the UI thread, then done on the UI thread: the pool and the event loop, or, in
    // tests, whatever order the test chooses.
    using Runner = std::function<void(std::function<void()> work, std::function<void()> done)>;
    template <typename T>
    using Delivery = std::function<void(tovrin::Result<T>)>;

    explicit BackgroundWork(QObject* parent = nullptr);
    ~BackgroundWork() override;

    void StartScan(std::string folder, tovrin::Culture culture, Delivery<tovrin::FileNodeList> done);
    // chartsCurrent: no refresh started later has delivered its counts yet.
    void StartRefresh(tovrin::FilterPairs filters, std::shared_ptr<const tovrin::FileNodeList> tree,
                      tovrin::Culture culture, std::function<void(tovrin::Result<tovrin::CategoryCounts>, bool chartsCurrent)> done);
    // Builds the text of the shown logs and writes it to the file; nothing is written when no log
    // gives a row.
    void StartExport(std::shared_ptr<const tovrin::FileNodeList> shown, std::string chosenFolder, std::string file,
                     tovrin::Culture culture, Delivery<tovrin::Done> done);

    // Stops every job; no result arrives any more, and no export begins writing.
    void StopAll();
    // After StopAll, at the program's end: waits for an export that is writing its file to finish,
    // then at most `grace` for the pool's workers. True when they are idle; false when one is stuck
    // (a read from a share that hangs), and the program should leave without waiting for it.
    bool Shutdown(std::chrono::milliseconds grace);

    // The process's pool: one worker per core, shared by every window and kept to the end.
    static std::shared_ptr<tovrin::ThreadPool> SharedPool();

    void SetRunnerForTesting(Runner runner) { runner_ = std::move(runner); }
    void SetPoolForTesting(std::shared_ptr<tovrin::ThreadPool> pool) { pool_ = std::move(pool); }
    // Called before each folder is listed and each log file is read, on the thread that does it:
    // tests hold and count the work there.
    void SetBeforeEachForTesting(std::function<void(std::string_view)> hook) { beforeEach_ = std::move(hook); }

private:
    // One job: its number (jobs are numbered in the order they start) and its stop token.
    struct Job {
        std::uint64_t number;
        std::stop_token stop;
    };

    Job Begin();
    void End(std::uint64_t number);
    tovrin::WorkContext ContextFor(const Job& job) const;
    void Run(std::function<void()> work, std::function<void()> done);

    std::shared_ptr<tovrin::ThreadPool> pool_;
    std::shared_ptr<JobMailbox> mailbox_;
    std::shared_ptr<tovrin::EntryGate> writingGate_;  // passed before an export writes its file
    Runner runner_;
    std::function<void(std::string_view)> beforeEach_;
    std::map<std::uint64_t, std::stop_source> running_;
    std::uint64_t jobNumber_ = 0;
    std::uint64_t latestScan_ = 0;
    std::uint64_t chartsRefresh_ = 0;
    bool stopped_ = false;
};
