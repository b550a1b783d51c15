#include "analysis/work/ThreadPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace tovrin {

struct ThreadPool::State {
    explicit State(std::size_t workers) : maxWorkers(workers) {}

    const std::size_t maxWorkers;
    std::mutex mutex;
    std::condition_variable wake;  // a task was posted, or the pool closes
    std::condition_variable idle;  // a task ended
    std::deque<std::function<void()>> tasks;
    std::size_t running = 0;
    std::size_t waiting = 0;  // workers waiting for a task
    bool closing = false;
    std::vector<std::thread> threads;

    void RunWorker()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            ++waiting;
            wake.wait(lock, [&] { return closing || !tasks.empty(); });
            --waiting;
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

ThreadPool::ThreadPool(std::size_t workers) : state_(std::make_shared<State>(std::max<std::size_t>(workers, 1)))
{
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

// Workers start when work first needs them, not before: a program that is only looked at holds no
// idle threads, and a fresh thread starts on an idle core at once, where a woken one may first
// wait beside the thread that woke it.
void ThreadPool::Post(std::function<void()> task)
{
    {
        std::lock_guard lock(state_->mutex);
        if (state_->closing)
            return;
        state_->tasks.push_back(std::move(task));
        if (state_->waiting < state_->tasks.size() && state_->threads.size() < state_->maxWorkers) {
            state_->threads.emplace_back([state = state_] { state->RunWorker(); });
            return;
        }
    }
    state_->wake.notify_one();
}

std::size_t ThreadPool::Workers() const
{
    return state_->maxWorkers;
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
