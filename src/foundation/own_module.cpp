#include "foundation/own_module.h"

#include <windows.h>

#include "foundation/paths.h"

namespace quarven {

std::wstring own_module_path() {
    MEMORY_BASIC_INFORMATION region;
    if (!VirtualQuery(reinterpret_cast<const void*>(&own_module_path), &region, sizeof region)) {
        return {};
    }
    wchar_t name[MAX_PATH];
    const DWORD length =
        GetModuleFileNameW(static_cast<HMODULE>(region.AllocationBase), name, MAX_PATH);
    // A name that fills the room was cut, and would name some other directory.
    return length < MAX_PATH ? std::wstring(name, length) : std::wstring();
}

std::wstring own_module_directory() {
    return parent_directory(own_module_path().c_str());
}

}  // namespace quarven
