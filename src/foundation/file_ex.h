#pragma once

#include <cstdint>
#include <string>

#include "foundation/file_exception.h"
#include "foundation/handles.h"

namespace quarven {

// One open file. Every failure throws file_exception.
class file_ex {
public:
    // The first three read and write, and share reading only. Any other value opens like the first.
    enum open_mode : int {
        open_existing = 0,
        create_new = 1,
        create_always = 2,
        read_only = 3,  // Also shares writing.
    };

    // A narrow path is in the system code page.
    file_ex(const std::string& path, int mode);
    file_ex(const std::wstring& path, int mode);
    virtual ~file_ex() = default;

    static unique_handle open(const std::wstring& path, int mode);

    void read_exact(void* buffer, uint32_t n);
    // Answers how many bytes it read: 0 at the end of the file.
    uint32_t read(void* buffer, uint32_t n);
    // A position beyond the end is no error.
    void seek(uint64_t position);
    uint64_t length() const;

private:
    unique_handle handle_;
};

}  // namespace quarven
