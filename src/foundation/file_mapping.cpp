#include "foundation/file_mapping.h"

namespace quarven {

std::unique_ptr<file_mapping> file_mapping::create(const std::string& name, uint32_t size) {
    unique_handle handle(
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name.c_str()));
    if (GetLastError() == ERROR_ALREADY_EXISTS) return nullptr;
    return map(std::move(handle), FILE_MAP_ALL_ACCESS);
}

std::unique_ptr<file_mapping> file_mapping::open_read_only(const std::string& name) {
    return map(unique_handle(OpenFileMappingA(FILE_MAP_READ, FALSE, name.c_str())), FILE_MAP_READ);
}

std::unique_ptr<file_mapping> file_mapping::map(unique_handle handle, DWORD access) {
    if (!handle) return nullptr;
    auto mapping = std::make_unique<file_mapping>();
    mapping->view_.reset(MapViewOfFile(handle.get(), access, 0, 0, 0));
    mapping->handle_ = std::move(handle);
    return mapping->view_ ? std::move(mapping) : nullptr;
}

uint32_t file_mapping::readable_size() const {
    MEMORY_BASIC_INFORMATION region;
    const bool committed =
        VirtualQuery(data(), &region, sizeof region) && region.State == MEM_COMMIT;
    return committed ? region.RegionSize : 0;
}

}  // namespace quarven
