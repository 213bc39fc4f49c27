#include "foundation/file_system.h"

#include "foundation/handles.h"
#include "foundation/paths.h"
#include "foundation/text_conversion.h"

namespace quarven {

uint64_t get_file_size(const std::wstring& path) {
    WIN32_FIND_DATAW entry;
    const unique_search search(null_if_invalid(FindFirstFileW(to_long_path(path).c_str(), &entry)));
    return search ? uint64_t{entry.nFileSizeHigh} << 32 | entry.nFileSizeLow : no_file_size;
}

bool file_exists(const std::wstring& path) {
    return get_file_size(path) != no_file_size;
}

bool file_exists(const std::string& path) {
    return file_exists(ansi_to_wide(path));
}

bool is_directory(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(to_long_path(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool is_directory(const std::string& path) {
    return is_directory(ansi_to_wide(path));
}

bool create_directory(const std::wstring& path) {
    return CreateDirectoryW(to_long_path(path).c_str(), nullptr);
}

bool create_directory(const std::string& path) {
    return create_directory(ansi_to_wide(path));
}

}  // namespace quarven
