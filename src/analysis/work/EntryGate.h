#pragma once

#include <condition_variable>
#include <mutex>

namespace tovrin {

// A gate that counts who is inside and can be closed: once closed nobody enters, and closing can
// wait until everyone inside has left. A loop's helpers pass it so that a helper that starts late
// does nothing; an export passes it before writing so that the program's end either waits for a
// write that has begun or keeps one from beginning.
class EntryGate {
public:
    // False once the gate is closed.
    bool TryEnter()
    {
        std::lock_guard lock(mutex_);
        if (closed_)
            return false;
        ++inside_;
        return true;
    }

    void Leave()
    {
        {
            std::lock_guard lock(mutex_);
            --inside_;
        }
        left_.notify_all();
    }

    void Close()
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }

    // Closes the gate and returns when nobody is inside.
    void CloseAndWait()
    {
        std::unique_lock lock(mutex_);
        closed_ = true;
        left_.wait(lock, [&] { return inside_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable left_;
    int inside_ = 0;
    bool closed_ = false;
};

}  // namespace tovrin
