#pragma once

#include <string_view>

namespace quarven {

bool is_plain_ascii(std::string_view text);

// Strict, unlike utf_8_decoder::is_valid: no stray continuation byte, overlong form, surrogate or
// value beyond U+10FFFF.
bool is_well_formed_utf8(std::string_view text);

}  // namespace quarven
