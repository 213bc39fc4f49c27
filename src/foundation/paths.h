// Taking wide paths apart. Backslash and slash are both separators; a null path counts as empty.
#pragma once

#include <cstdint>
#include <string>

namespace quarven {

// The thread's last-error value after asking for the directory of a path without a separator.
inline constexpr uint32_t error_no_separator = 20100001;

void set_last_error(uint32_t code);

// What follows the last separator, or the whole path.
std::wstring file_name_of(const wchar_t* path);
// The path up to and including its last separator; empty when it has none.
std::wstring directory_of(const wchar_t* path);
// As directory_of, after dropping one trailing separator.
std::wstring parent_directory(const wchar_t* path);

// The form in which Windows accepts a path of 260 characters or more; shorter ones are unchanged.
std::wstring to_long_path(const std::wstring& path);

}  // namespace quarven
