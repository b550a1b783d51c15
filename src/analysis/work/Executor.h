#pragma once

#include <cstddef>
#include <functional>

namespace tovrin {

// Where the core's parallel loops get their helpers: a pool of worker threads that the program
// owns. The core takes it through this interface so that it stays free of any UI toolkit, and so
// that every loop of every job shares the same bounded set of threads.
class Executor {
public:
    Executor() = default;
    Executor(const Executor&) = delete;
    Executor& operator=(const Executor&) = delete;
    virtual ~Executor() = default;

    // Runs the task on one of the workers, some time later. The task must not throw.
    virtual void Post(std::function<void()> task) = 0;

    // How many tasks run at once, at most.
    virtual std::size_t Workers() const = 0;
};

}  // namespace tovrin
