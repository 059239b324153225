#pragma once
// A queue of one message type between the main thread and the simulation
// thread, guarded by a lock semaphore (starts at 1) and counted by a second
// semaphore (starts at 0) whose value is the number of queued messages.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

// Counting semaphore. Posting never blocks; waiting blocks until the count is
// above 0 and then takes one.
class platform_semaphore {
public:
    explicit platform_semaphore(int initial = 0) : count_(initial) {}
    platform_semaphore(const platform_semaphore &) = delete;
    platform_semaphore &operator=(const platform_semaphore &) = delete;

    void wait() {
        std::unique_lock<std::mutex> guard(mutex_);
        ready_.wait(guard, [this] { return count_ > 0; });
        --count_;
    }
    bool try_wait() {
        std::lock_guard<std::mutex> guard(mutex_);
        if (count_ <= 0)
            return false;
        --count_;
        return true;
    }
    void post() {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            ++count_;
        }
        ready_.notify_one();
    }
    int value() const {
        std::lock_guard<std::mutex> guard(mutex_);
        return count_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    int count_;
};

template <typename T> class message_channelst {
public:
    void push(const T &message) {
        lock_.wait();
        queue_.push_back(message);
        lock_.post();
        count_.post();
    }
    void wait_pop(T &out) {
        count_.wait();
        take_front(out);
    }
    bool try_pop(T &out) {
        if (!count_.try_wait())
            return false;
        take_front(out);
        return true;
    }
    // Messages waiting; a snapshot, for tests and diagnostics.
    std::size_t size() const { return static_cast<std::size_t>(count_.value()); }

private:
    void take_front(T &out) {
        lock_.wait();
        out = queue_.front();
        queue_.pop_front();
        lock_.post();
    }

    platform_semaphore lock_{1};
    std::deque<T> queue_;
    platform_semaphore count_{0};
};
