// Questions to the file system. None throws for a failure there. Narrow paths are in the system
// code page.
#pragma once

#include <cstdint>
#include <string>

namespace quarven {

inline constexpr uint64_t no_file_size = UINT64_MAX;

// These two search for the path, so wildcards in it match.
uint64_t get_file_size(const std::wstring& path);
bool file_exists(const std::wstring& path);
bool file_exists(const std::string& path);

bool is_directory(const std::wstring& path);
bool is_directory(const std::string& path);

// Makes one level; true only when it was made by this call.
bool create_directory(const std::wstring& path);
bool create_directory(const std::string& path);

}  // namespace quarven
