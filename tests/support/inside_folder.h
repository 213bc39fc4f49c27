#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <type_traits>

// Whether a relative path, joined to a folder, names something strictly inside it. That is judged
// by what Windows makes of the path, not by its bytes.
template <class Char>
bool lies_inside_its_folder(const std::basic_string<Char>& path) {
    constexpr std::string_view ascii_folder = "C:\\downloads\\top\\";
    const std::basic_string<Char> folder(ascii_folder.begin(), ascii_folder.end());
    // A path that starts with a separator makes a join forget the folder.
    const auto joined = path.starts_with('\\') || path.starts_with('/') ? path : folder + path;

    Char resolved[4096] = {};
    if constexpr (std::is_same_v<Char, char>) {
        GetFullPathNameA(joined.c_str(), std::size(resolved), resolved, nullptr);
    } else {
        GetFullPathNameW(joined.c_str(), std::size(resolved), resolved, nullptr);
    }
    const std::basic_string_view<Char> full = resolved;
    return full.starts_with(folder) && full.size() > folder.size();
}
