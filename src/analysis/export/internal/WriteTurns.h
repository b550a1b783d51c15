#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace tovrin {

// Lets pieces made on several threads be written in their order: the thread that made piece i
// waits for its turn, writes, and passes the turn to piece i + 1. Every piece whose turn may come
// must be passed, whatever befell it, or the pieces after it wait for ever.
class WriteTurns {
public:
    // Returns once every piece before this one has been passed.
    void WaitFor(std::size_t piece)
    {
        std::unique_lock lock(mutex_);
        turnChanged_.wait(lock, [&] { return next_ == piece; });
    }

    // Passes the turn on; only the piece whose turn it is passes it.
    void Pass()
    {
        {
            std::lock_guard lock(mutex_);
            ++next_;
        }
        turnChanged_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable turnChanged_;
    std::size_t next_ = 0;
};

}  // namespace tovrin
