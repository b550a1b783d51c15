#pragma once

#include <functional>
#include <mutex>

#include <QMetaObject>
#include <QObject>

// Carries a finished job's delivery from a worker to the UI thread. Workers hold it; the receiver
// withdraws when it goes, so a worker that ends later posts nothing to an object that is gone.
class JobMailbox {
public:
    explicit JobMailbox(QObject* receiver) : receiver_(receiver) {}

    // Queues the delivery on the receiver's thread, unless the receiver has withdrawn.
    void Post(std::function<void()> delivery)
    {
        std::lock_guard lock(mutex_);
        if (receiver_ != nullptr)
            QMetaObject::invokeMethod(receiver_, std::move(delivery), Qt::QueuedConnection);
    }

    // After this returns no delivery is queued any more; those already queued go with the receiver.
    void Withdraw()
    {
        std::lock_guard lock(mutex_);
        receiver_ = nullptr;
    }

private:
    std::mutex mutex_;
    QObject* receiver_;
};
