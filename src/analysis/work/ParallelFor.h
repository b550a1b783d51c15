#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace tovrin {

// The state of workers that need none.
struct NoWorkerState {};

// Runs work(index, state) once for every index below count, on as many threads as the machine has
// cores; each thread makes its own State (a reused file buffer, say) and takes the next index as
// soon as it is free, so uneven items balance out. Returns when all are done; the first exception
// that escapes an item is rethrown then (items that must not fail the whole run guard themselves).
template <typename State, typename Work>
void ParallelFor(std::size_t count, Work&& work)
{
    const std::size_t threads =
        std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto run = [&] {
        try {
            State state{};
            for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;)
                work(i, state);
        } catch (...) {
            std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
            next.store(count, std::memory_order_relaxed);
        }
    };
    if (threads <= 1) {
        run();
    } else {
        std::vector<std::jthread> pool;
        pool.reserve(threads - 1);
        for (std::size_t t = 1; t < threads; ++t)
            pool.emplace_back(run);
        run();
    }
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace tovrin
