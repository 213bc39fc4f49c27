// Looks for the file mappings that this process still holds. It knows a mapping by its size, so a
// test uses one that nothing else has.
#pragma once

#include <windows.h>

#include <cstdint>

inline bool is_view_of_size(const void* address, uint32_t size) {
    MEMORY_BASIC_INFORMATION region{};
    return VirtualQuery(address, &region, sizeof region) && region.Type == MEM_MAPPED &&
           region.AllocationBase == address && region.RegionSize == (size + 4095) / 4096 * 4096;
}

// The views of such mappings and the handles to them, counted together.
inline int holds_on_mappings(uint32_t size) {
    int holds = 0;
    for (uintptr_t address = 0x10000; address < 0x7FFF0000; address += 0x10000)
        holds += is_view_of_size(reinterpret_cast<void*>(address), size);
    for (uintptr_t handle = 4; handle < 1024; handle += 4) {
        if (void* view = MapViewOfFile(reinterpret_cast<HANDLE>(handle), FILE_MAP_READ, 0, 0, 0)) {
            holds += is_view_of_size(view, size);
            UnmapViewOfFile(view);
        }
    }
    return holds;
}
