// Names that Windows does not take for a file's. It drops the dots and blanks that end a name, so
// one of nothing else stands for its folder, or for the folder above.
#pragma once

#include <algorithm>
#include <string>

#include "services/charset/double_byte.h"

namespace quarven {

bool is_dots_and_blanks(const auto& text) {
    return std::all_of(text.begin(), text.end(), [](auto c) { return c == '.' || c == ' '; });
}

// For the last name of a path. True for an empty one too.
inline bool stands_for_a_folder(const std::wstring& name) {
    return is_dots_and_blanks(name);
}

// The narrow file functions also drop a lead byte that ends the path.
inline bool stands_for_a_folder(std::string_view name) {
    if (!name.empty() && is_lead_byte(name.back(), code_page_system)) name.remove_suffix(1);
    return is_dots_and_blanks(name);
}

}  // namespace quarven
