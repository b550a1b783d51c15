#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include "analysis/work/EntryGate.h"
#include "analysis/work/WorkContext.h"

namespace tovrin {

// The state of workers that need none.
struct NoWorkerState {};

namespace detail {

// What the caller of a loop shares with the helper tasks it posts. A helper that starts after the
// loop has closed its gate does nothing, so the caller waits only for helpers that are running
// items, never for one still queued behind busy workers: loops inside pool tasks cannot deadlock,
// however many overlap, and a one-worker pool runs everything on the callers.
class LoopShare {
public:
    explicit LoopShare(std::function<void()> body) : body_(std::move(body)) {}

    void Help()
    {
        if (!gate_.TryEnter())
            return;
        body_();
        gate_.Leave();
    }

    // No helper starts after this; returns when the running ones have ended.
    void CloseAndWait() { gate_.CloseAndWait(); }

private:
    std::function<void()> body_;
    EntryGate gate_;
};

}  // namespace detail

// Runs work(index, state) once for every index below count, on the calling thread and on helpers
// from the job's executor (never more threads than the executor has workers); each thread makes its
// own State (a reused file buffer, say) and takes the next index as soon as it is free, so uneven
// items balance out. Once the job's stop is requested no further index is taken; the caller then
// sees StopRequested() and drops what it has. Returns when every index taken is done; the first
// exception that escapes an item is rethrown then (items that must not fail the whole run guard
// themselves).
template <typename State, typename Work>
void ParallelFor(const WorkContext& context, std::size_t count, Work&& work)
{
    if (count == 0)
        return;
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto run = [&] {
        try {
            State state{};
            for (std::size_t i; !context.StopRequested() && (i = next.fetch_add(1, std::memory_order_relaxed)) < count;)
                work(i, state);
        } catch (...) {
            std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
            next.store(count, std::memory_order_relaxed);
        }
    };
    const auto share = std::make_shared<detail::LoopShare>(run);
    const std::size_t helpers = std::min(count, std::max<std::size_t>(context.executor.Workers(), 1)) - 1;
    try {
        for (std::size_t h = 0; h < helpers; ++h)
            context.executor.Post([share] { share->Help(); });
    } catch (...) {
        // No memory for another task: the threads already asked for, and the caller, do the rest.
    }
    run();
    share->CloseAndWait();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace tovrin
