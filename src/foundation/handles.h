// Owning types for what Windows hands out.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace quarven {

template <auto Close>
struct closed_by {
    void operator()(auto* resource) const { Close(resource); }
};

using unique_handle = std::unique_ptr<void, closed_by<CloseHandle>>;
using unique_search = std::unique_ptr<void, closed_by<FindClose>>;
using unique_view = std::unique_ptr<void, closed_by<UnmapViewOfFile>>;
using unique_local = std::unique_ptr<void, closed_by<LocalFree>>;
using unique_module = std::unique_ptr<std::remove_pointer_t<HMODULE>, closed_by<FreeLibrary>>;

// Files and searches fail with INVALID_HANDLE_VALUE; the owning types know only null.
inline HANDLE null_if_invalid(HANDLE handle) {
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

}  // namespace quarven
