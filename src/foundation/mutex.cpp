#include "foundation/mutex.h"

namespace zv::win32::multithread {

mutex::mutex(bool open_existing, const wchar_t* name) {
    const bool named = name && *name;
    handle_.reset(open_existing && named ? OpenMutexW(MUTEX_ALL_ACCESS, FALSE, name)
                                         : CreateMutexW(nullptr, FALSE, named ? name : nullptr));
}

void mutex::lock() {
    if (handle_) WaitForSingleObject(handle(), INFINITE);
}

void mutex::unlock() {
    if (handle_) ReleaseMutex(handle());
}

}  // namespace zv::win32::multithread
