#include "foundation/mutex.h"

namespace zv::win32::multithread {

mutex::mutex(bool open_existing, const wchar_t* name) {
    const bool named = name && *name;
    if (open_existing && named) {
        handle_.reset(OpenMutexW(MUTEX_ALL_ACCESS, FALSE, name));
    } else {
        handle_.reset(CreateMutexW(nullptr, FALSE, named ? name : nullptr));
        is_new_ = handle_ && GetLastError() != ERROR_ALREADY_EXISTS;
    }
}

bool mutex::lock() {
    return handle_ && WaitForSingleObject(handle(), INFINITE) == WAIT_ABANDONED;
}

void mutex::unlock() {
    if (handle_) ReleaseMutex(handle());
}

}  // namespace zv::win32::multithread
