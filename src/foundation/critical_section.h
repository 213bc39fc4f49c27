#pragma once

#include <windows.h>

namespace zv::win32::multithread {

// A process-local lock. The thread that holds it may enter it again.
class critical_section {
public:
    critical_section() { InitializeCriticalSection(&section_); }
    virtual ~critical_section() { DeleteCriticalSection(&section_); }
    critical_section(const critical_section&) = delete;
    critical_section& operator=(const critical_section&) = delete;

    void enter() { EnterCriticalSection(&section_); }
    void leave() { LeaveCriticalSection(&section_); }

private:
    CRITICAL_SECTION section_;
};

class [[nodiscard]] scoped_lock {
public:
    explicit scoped_lock(critical_section* section) : section_(section) { section_->enter(); }
    ~scoped_lock() { section_->leave(); }
    scoped_lock(const scoped_lock&) = delete;
    scoped_lock& operator=(const scoped_lock&) = delete;

private:
    critical_section* section_;
};

}  // namespace zv::win32::multithread

namespace quarven {
using zv::win32::multithread::critical_section;
using zv::win32::multithread::scoped_lock;
}  // namespace quarven
