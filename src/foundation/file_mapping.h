#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/handles.h"

namespace quarven {

// A named piece of memory shared with another process, mapped whole.
class file_mapping {
public:
    // Both answer null on failure. A name that exists already is a failure of create: the memory
    // behind it is somebody else's.
    static std::unique_ptr<file_mapping> create(const std::string& name, uint32_t size);
    static std::unique_ptr<file_mapping> open_read_only(const std::string& name);

    HANDLE handle() const { return handle_.get(); }
    uint8_t* data() const { return static_cast<uint8_t*>(view_.get()); }
    // The bytes that can be read at data(), in whole pages.
    uint32_t readable_size() const;

private:
    static std::unique_ptr<file_mapping> map(unique_handle handle, DWORD access);

    unique_handle handle_;
    unique_view view_;
};

}  // namespace quarven
