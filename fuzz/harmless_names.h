// What the fuzzers demand of a stranger's names, in the words of Windows under code page 936.
#pragma once

#include <string>

#include "foundation/text_conversion.h"

// The last name of a path as the file functions read it: the narrow ones drop a last lead byte.
inline std::wstring as_windows_reads(std::string name) {
    const auto is_lead = [](unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; };
    size_t end = 0;
    while (end < name.size()) end += is_lead(name[end]) ? 2 : 1;
    if (end > name.size()) name.pop_back();
    return quarven::ansi_to_wide(name);
}

inline std::wstring as_windows_reads(std::wstring name) {
    return name;
}

inline bool has_separator(const std::wstring& name) {
    return name.find_first_of(L"\\/:\0", 0, 4) != name.npos;
}

// One component, with more to it than the dots and blanks that Windows drops.
inline bool names_a_file(const std::wstring& name) {
    return !has_separator(name) && name.find_first_not_of(L". ") != name.npos;
}
