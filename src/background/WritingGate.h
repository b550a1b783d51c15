#pragma once

#include <condition_variable>
#include <mutex>

// Lets an export write its file only while the program is not ending, and lets the program's end
// wait for a write that has begun: a file is either written whole or not touched at all.
class WritingGate {
public:
    // False once the gate is closed: the export then writes nothing.
    bool TryBegin()
    {
        std::lock_guard lock(mutex_);
        if (closed_)
            return false;
        ++writers_;
        return true;
    }

    void End()
    {
        {
            std::lock_guard lock(mutex_);
            --writers_;
        }
        ended_.notify_all();
    }

    // No write begins after this; returns when those that began have ended.
    void CloseAndWait()
    {
        std::unique_lock lock(mutex_);
        closed_ = true;
        ended_.wait(lock, [&] { return writers_ == 0; });
    }

    void Close()
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    int writers_ = 0;
    bool closed_ = false;
};
