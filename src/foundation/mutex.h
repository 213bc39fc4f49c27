#pragma once

#include "foundation/handles.h"

namespace zv::win32::multithread {

// A kernel mutex that other processes can open by name. One that could not be created or opened
// has a null handle and locks nothing.
class mutex {
public:
    // Opens the named mutex if asked to and given a name; otherwise creates one, not owned.
    mutex(bool open_existing, const wchar_t* name);
    virtual ~mutex() = default;

    void lock();
    void unlock();
    HANDLE handle() const { return handle_.get(); }

private:
    quarven::unique_handle handle_;
};

}  // namespace zv::win32::multithread
