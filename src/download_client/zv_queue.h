#pragma once

#include <cstdint>
#include <memory>

#include "foundation/critical_section.h"
#include "foundation/handles.h"
#include "foundation/process_wide.h"

namespace quarven {

// A first-in first-out ring of fixed capacity. It does not own what its items point at.
// Time-outs are in milliseconds.
template <class T>
class zv_queue {
public:
    explicit zv_queue(int32_t capacity) : items_(new T[capacity]), capacity_(capacity) {}
    virtual ~zv_queue() = default;

    bool try_push(const T& item) {
        const scoped_lock guard(&lock());
        if (count_ == capacity_) return false;
        items_[(head_ + count_) % capacity_] = item;
        ++count_;
        if (count_ == 1) SetEvent(not_empty_.get());
        if (count_ == capacity_) ResetEvent(not_full_.get());
        return true;
    }

    bool try_pop(T& item) {
        const scoped_lock guard(&lock());
        if (count_ == 0) return false;
        if (count_ == 1) ResetEvent(not_empty_.get());
        if (count_ == capacity_) SetEvent(not_full_.get());
        --count_;
        item = items_[head_];
        head_ = (head_ + 1) % capacity_;
        return true;
    }

    bool push(const T& item, uint32_t timeout) {
        return try_push(item) || (signalled(not_full_, timeout) && try_push(item));
    }

    bool pop(T& item, uint32_t timeout) {
        return try_pop(item) || (signalled(not_empty_, timeout) && try_pop(item));
    }

    // As pop, but the stop event also ends the wait.
    bool pop_unless_stopped(T& item, HANDLE stop_event, uint32_t timeout) {
        if (try_pop(item)) return true;
        const HANDLE events[] = {not_empty_.get(), stop_event};
        return WaitForMultipleObjects(2, events, FALSE, timeout) == WAIT_OBJECT_0 && try_pop(item);
    }

private:
    static critical_section& lock() {
        struct shared_by_all_queues : critical_section {};
        return process_wide<shared_by_all_queues>();
    }

    static bool signalled(const unique_handle& event, uint32_t timeout) {
        return WaitForSingleObject(event.get(), timeout) == WAIT_OBJECT_0;
    }

    std::unique_ptr<T[]> items_;
    const int32_t capacity_;
    int32_t head_ = 0;
    int32_t count_ = 0;
    unique_handle not_full_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    unique_handle not_empty_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
};

}  // namespace quarven
