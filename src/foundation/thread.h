#pragma once

#include <atomic>
#include <cstdint>

#include "foundation/handles.h"

namespace zv::win32::multithread {

// A thread with a stop event. One owner calls start, resume and stop, one at a time, and calls stop
// before it destroys the object.
class thread {
public:
    virtual ~thread() = default;

    // Does nothing while a thread exists.
    void start(bool suspended);
    void resume();
    // Signals the stop event and waits for the thread, which must not be suspended.
    void stop();

    HANDLE stop_event() const { return stop_event_.get(); }
    bool stop_requested() const { return stop_requested_; }

protected:
    // The thread's body; its result is the exit code.
    virtual uint32_t run() = 0;

private:
    static DWORD WINAPI thread_entry(void* self);

    DWORD id_ = 0;
    quarven::unique_handle handle_;
    quarven::unique_handle stop_event_;
    // Mirrors the event, so that a busy loop can look without a system call.
    std::atomic<bool> stop_requested_ = false;
};

}  // namespace zv::win32::multithread
