#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <stdexcept>
#include <stop_token>
#include <thread>

#include "analysis/work/ParallelFor.h"
#include "analysis/work/ThreadPool.h"

namespace {

using namespace std::chrono_literals;
using tovrin::NoWorkerState;
using tovrin::ParallelFor;
using tovrin::ThreadPool;
using tovrin::WorkContext;

// Long enough for any machine; reaching it means the loops deadlocked.
constexpr auto kHangGuard = 60s;

TEST(ParallelFor, LoopsInsidePoolTasksNeverWaitForAFreeWorker)
{
    // More overlapping loops than workers, each nesting another loop: with one worker every loop
    // runs on its caller, and none waits for a helper that is still queued.
    ThreadPool pool(1);
    std::atomic<int> items{0};
    for (int task = 0; task < 6; ++task) {
        pool.Post([&] {
            const WorkContext work{pool};
            ParallelFor<NoWorkerState>(work, 200, [&](std::size_t, NoWorkerState&) {
                ParallelFor<NoWorkerState>(work, 10, [&](std::size_t, NoWorkerState&) { ++items; });
            });
        });
    }
    ASSERT_TRUE(pool.WaitIdle(kHangGuard));
    EXPECT_EQ(items.load(), 6 * 200 * 10);
}

TEST(ParallelFor, RunsEveryIndexOnceOnNoMoreThreadsThanWorkers)
{
    ThreadPool pool(3);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::vector<std::atomic<int>> runs(5000);
    for (int task = 0; task < 8; ++task) {
        pool.Post([&, task] {
            ParallelFor<NoWorkerState>(WorkContext{pool}, 625, [&](std::size_t i, NoWorkerState&) {
                ++runs[task * 625 + i];
                std::lock_guard lock(mutex);
                threads.insert(std::this_thread::get_id());
            });
        });
    }
    ASSERT_TRUE(pool.WaitIdle(kHangGuard));
    for (const auto& count : runs)
        ASSERT_EQ(count.load(), 1);
    EXPECT_LE(threads.size(), 3u);
}

TEST(ParallelFor, TakesNoIndexOnceStopped)
{
    // One worker and a caller that is not one: the caller runs every item, in order.
    ThreadPool pool(1);
    std::stop_source stop;
    int ran = 0;
    ParallelFor<NoWorkerState>(WorkContext{pool, stop.get_token()}, 100, [&](std::size_t i, NoWorkerState&) {
        ++ran;
        if (i == 4)
            stop.request_stop();
    });
    EXPECT_EQ(ran, 5);
}

TEST(ParallelFor, HandsTheFirstFailureToTheCaller)
{
    // Items that take a while, so that the loop's end is not reached while the failure unwinds.
    ThreadPool pool(2);
    std::atomic<int> ran{0};
    EXPECT_THROW(ParallelFor<NoWorkerState>(WorkContext{pool}, 200,
                                            [&](std::size_t i, NoWorkerState&) {
                                                ++ran;
                                                if (i == 10)
                                                    throw std::runtime_error("item failed");
                                                std::this_thread::sleep_for(1ms);
                                            }),
                 std::runtime_error);
    EXPECT_LT(ran.load(), 200);
}

TEST(ThreadPool, WaitIdleDoesNotWaitForAStuckTaskForever)
{
    ThreadPool pool(2);
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    pool.Post([gate] { gate.wait(); });  // as a read from a share that hangs
    EXPECT_FALSE(pool.WaitIdle(50ms));
    release.set_value();
    EXPECT_TRUE(pool.WaitIdle(kHangGuard));
}

}  // namespace
