#include "foundation/paths.h"

#include <windows.h>

#include <string_view>

namespace quarven {
namespace {

constexpr std::wstring_view separators = L"\\/";

std::wstring up_to_last_separator(std::wstring_view path) {
    const size_t last = path.find_last_of(separators);
    if (last != path.npos) return std::wstring(path.substr(0, last + 1));
    set_last_error(error_no_separator);
    return {};
}

}  // namespace

void set_last_error(uint32_t code) {
    SetLastError(code);
}

std::wstring file_name_of(const wchar_t* path) {
    const std::wstring_view whole = path ? path : L"";
    const size_t last = whole.find_last_of(separators);
    return std::wstring(last == whole.npos ? whole : whole.substr(last + 1));
}

std::wstring directory_of(const wchar_t* path) {
    if (!path || !*path) return {};
    return up_to_last_separator(path);
}

std::wstring parent_directory(const wchar_t* path) {
    if (!path || !*path) return {};
    std::wstring_view trimmed = path;
    if (separators.find(trimmed.back()) != separators.npos) trimmed.remove_suffix(1);
    return up_to_last_separator(trimmed);
}

std::wstring to_long_path(const std::wstring& path) {
    constexpr const wchar_t* prefix = LR"(\\?\)";
    if (path.size() < MAX_PATH || path.starts_with(prefix)) return path;
    if (path.starts_with(LR"(\\.\)")) return prefix + path.substr(4);  // A device, not a server.
    if (path.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + path.substr(2);
    return prefix + path;
}

}  // namespace quarven
