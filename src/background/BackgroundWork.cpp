#include "background/BackgroundWork.h"

#include <optional>
#include <utility>

#include "analysis/export/ExportCsvFile.h"
#include "analysis/export/LocalDateTime.h"
#include "analysis/filters/RefreshCounts.h"
#include "analysis/scan/LoadAndScanDirectory.h"
#include "background/JobMailbox.h"

namespace {

// Runs a job's body into its result slot. A body throws nothing by contract; should it still (no
// memory even for a message), the job ends with that failure rather than never.
template <typename T, typename Body>
void Capture(std::optional<tovrin::Result<T>>& slot, Body&& body) noexcept
{
    try {
        slot.emplace(body());
    } catch (...) {
        try {
            slot.emplace(tovrin::Failure::FromCurrentException());
        } catch (...) {
        }
    }
}

}  // namespace

BackgroundWork::BackgroundWork(QObject* parent)
    : QObject(parent),
      pool_(SharedPool()),
      mailbox_(std::make_shared<JobMailbox>(this)),
      writingGate_(std::make_shared<tovrin::EntryGate>()),
      runner_([this](std::function<void()> work, std::function<void()> done) { Run(std::move(work), std::move(done)); })
{
}

BackgroundWork::~BackgroundWork()
{
    StopAll();
    mailbox_->Withdraw();
}

std::shared_ptr<tovrin::ThreadPool> BackgroundWork::SharedPool()
{
    // Never destroyed: a worker stuck in a read must not hold up the end of the program, which
    // leaves without joining it (Shutdown).
    static const auto* pool = new std::shared_ptr<tovrin::ThreadPool>(std::make_shared<tovrin::ThreadPool>());
    return *pool;
}

void BackgroundWork::Run(std::function<void()> work, std::function<void()> done)
{
    pool_->Post([work = std::move(work), done = std::move(done), mailbox = mailbox_]() mutable {
        work();
        mailbox->Post(std::move(done));
    });
}

BackgroundWork::Job BackgroundWork::Begin()
{
    std::stop_source source;
    if (stopped_)
        source.request_stop();
    const std::uint64_t number = ++jobNumber_;
    running_.emplace(number, source);
    return {number, source.get_token()};
}

void BackgroundWork::End(std::uint64_t number)
{
    running_.erase(number);
}

tovrin::WorkContext BackgroundWork::ContextFor(const Job& job) const
{
    return {*pool_, job.stop, beforeEach_};
}

void BackgroundWork::StartScan(std::string folder, tovrin::Culture culture, Delivery<tovrin::FileNodeList> done)
{
    // The scan before this one would be dropped: it stops.
    if (const auto earlier = running_.find(latestScan_); earlier != running_.end())
        earlier->second.request_stop();
    const Job job = Begin();
    latestScan_ = job.number;
    auto result = std::make_shared<std::optional<tovrin::Result<tovrin::FileNodeList>>>();
    runner_(
        [result, folder = std::move(folder), culture = std::move(culture), context = ContextFor(job), pool = pool_] {
            Capture(*result, [&] { return tovrin::LoadAndScanDirectory(folder, culture, context); });
        },
        [this, number = job.number, result, done = std::move(done)] {
            End(number);
            if (stopped_ || number != latestScan_ || !*result || (*result)->WasStopped())
                return;
            done(std::move(**result));
        });
}

void BackgroundWork::StartRefresh(tovrin::FilterPairs filters, std::shared_ptr<const tovrin::FileNodeList> tree,
                                  tovrin::Culture culture,
                                  std::function<void(tovrin::Result<tovrin::CategoryCounts>, bool)> done)
{
    const Job job = Begin();
    auto result = std::make_shared<std::optional<tovrin::Result<tovrin::CategoryCounts>>>();
    runner_(
        [result, filters = std::move(filters), tree = std::move(tree), culture = std::move(culture),
         context = ContextFor(job), pool = pool_] {
            Capture(*result, [&] { return tovrin::ComputeRefreshCounts(filters, tree, culture, context); });
        },
        [this, number = job.number, result, done = std::move(done)] {
            End(number);
            if (stopped_ || !*result || (*result)->WasStopped())
                return;
            // The charts end showing the most recently started refresh: counts that arrive after
            // those of a later refresh are not shown.
            const bool chartsCurrent = (*result)->Ok() && number > chartsRefresh_;
            if (chartsCurrent)
                chartsRefresh_ = number;
            done(std::move(**result), chartsCurrent);
        });
}

void BackgroundWork::StartExport(std::shared_ptr<const tovrin::FileNodeList> shown, std::string chosenFolder,
                                 std::string file, tovrin::Culture culture, Delivery<tovrin::Done> done)
{
    const Job job = Begin();
    auto result = std::make_shared<std::optional<tovrin::Result<tovrin::Done>>>();
    runner_(
        [result, shown = std::move(shown), chosenFolder = std::move(chosenFolder), file = std::move(file),
         culture = std::move(culture), context = ContextFor(job), pool = pool_, gate = writingGate_] {
            // The gate lets the program's end wait for a file being written, or keep one from
            // being begun.
            Capture(*result, [&] {
                return tovrin::ExportCsvFile(*shown, chosenFolder, file, culture, [] { return tovrin::LocalNow(); },
                                             context, *gate);
            });
        },
        [this, number = job.number, result, done = std::move(done)] {
            End(number);
            if (stopped_ || !*result || (*result)->WasStopped())
                return;
            done(std::move(**result));
        });
}

void BackgroundWork::StopAll()
{
    stopped_ = true;
    for (auto& [number, source] : running_)
        source.request_stop();
    writingGate_->Close();
}

bool BackgroundWork::Shutdown(std::chrono::milliseconds grace)
{
    StopAll();
    writingGate_->CloseAndWait();
    return pool_->WaitIdle(grace);
}
