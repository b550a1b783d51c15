#include "analysis/work/ThreadPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace tovrin {

struct ThreadPool::State {
    std::mutex mutex;
    std::condition_variable wake;  // a task was posted, or the pool closes
    std::condition_variable idle;  // a task ended
    std::deque<std::function<void()>> tasks;
    std::size_t running = 0;
    bool closing = false;
    std::vector<std::thread> threads;

    void RunWorker()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return closing || !tasks.empty(); });
            if (closing)
                return;
            std::function<void()> task = std::move(tasks.front());
            tasks.pop_front();
            ++running;
            lock.unlock();
            RunGuarded(task);
            task = nullptr;  // what the task holds goes before the pool counts it as ended
            lock.lock();
            --running;
            idle.notify_all();
        }
    }

    // A task that throws despite its contract must not end the process from a worker.
    static void RunGuarded(const std::function<void()>& task) noexcept
    {
        try {
            task();
        } catch (...) {
        }
    }
};

ThreadPool::ThreadPool(std::size_t workers) : state_(std::make_shared<State>())
{
    workers = std::max<std::size_t>(workers, 1);
    state_->threads.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i)
        state_->threads.emplace_back([state = state_] { state->RunWorker(); });
}

ThreadPool::~ThreadPool()
{
    {
        std::lock_guard lock(state_->mutex);
        state_->closing = true;
        state_->tasks.clear();
    }
    state_->wake.notify_all();
    for (std::thread& thread : state_->threads)
        thread.join();
}

void ThreadPool::Post(std::function<void()> task)
{
    {
        std::lock_guard lock(state_->mutex);
        if (state_->closing)
            return;
        state_->tasks.push_back(std::move(task));
    }
    state_->wake.notify_one();
}

std::size_t ThreadPool::Workers() const
{
    return state_->threads.size();
}

bool ThreadPool::WaitIdle(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(state_->mutex);
    return state_->idle.wait_for(lock, timeout, [&] { return state_->running == 0 && state_->tasks.empty(); });
}

std::size_t ThreadPool::DefaultWorkers()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace tovrin
