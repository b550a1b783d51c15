#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "analysis/work/Executor.h"

namespace tovrin {

// A bounded set of worker threads that run posted tasks in the order they were posted. Workers are
// started as tasks need them, up to the bound, and then kept.
class ThreadPool final : public Executor {
public:
    // At most one worker per core unless told otherwise; at least one.
    explicit ThreadPool(std::size_t workers = DefaultWorkers());
    // Drops the tasks that have not started, lets the running ones end and joins the workers.
    // A worker blocked in a task (a read from a share that hangs) blocks this too: a program that
    // must end regardless asks WaitIdle first and leaves without destroying the pool.
    ~ThreadPool() override;

    void Post(std::function<void()> task) override;
    std::size_t Workers() const override;

    // Waits until no task runs or waits to run, at most for the timeout. True when idle.
    bool WaitIdle(std::chrono::milliseconds timeout);

    // The number of cores, at least 1.
    static std::size_t DefaultWorkers();

private:
    struct State;
    // Shared with the workers, so that a worker never outlives what it reads.
    std::shared_ptr<State> state_;
};

}  // namespace tovrin
