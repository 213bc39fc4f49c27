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

    // True when the last owner ended without unlocking.
    bool lock();
    void unlock();
    // Whether the constructor made the mutex, and did not find it there.
    bool is_new() const { return is_new_; }
    HANDLE handle() const { return handle_.get(); }

private:
    quarven::unique_handle handle_;
    bool is_new_ = false;
};

}  // namespace zv::win32::multithread
