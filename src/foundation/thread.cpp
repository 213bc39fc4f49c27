#include "foundation/thread.h"

namespace zv::win32::multithread {

void thread::start(bool suspended) {
    if (handle_) return;
    stop_event_.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!stop_event_) return;  // A thread that cannot be told to stop could never be joined.
    handle_.reset(CreateThread(nullptr, 0, thread_entry, this, CREATE_SUSPENDED, &id_));
    if (!suspended) resume();
}

void thread::resume() {
    if (handle_) ResumeThread(handle_.get());
}

void thread::stop() {
    if (!handle_) return;
    stop_requested_ = true;
    SetEvent(stop_event());
    WaitForSingleObject(handle_.get(), INFINITE);
    handle_.reset();
    id_ = 0;
    stop_event_.reset();
    stop_requested_ = false;
}

DWORD WINAPI thread::thread_entry(void* self) {
    return static_cast<thread*>(self)->run();
}

}  // namespace zv::win32::multithread
