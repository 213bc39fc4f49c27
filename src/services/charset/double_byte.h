// Walking narrow text by characters. In a double-byte code page the second byte of a character can
// look like a backslash or a vertical bar.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quarven {

inline constexpr uint32_t code_page_system = 0;
inline constexpr uint32_t code_page_936 = 936;

// Whether the text begins with two bytes that are one character. A lead byte before a byte that
// cannot follow it stands alone, so it hides nothing.
bool starts_with_double_byte(std::string_view text, uint32_t code_page);

// Replaces each single-byte character that is one of `unwanted`.
inline void replace_single_bytes(std::string& text, uint32_t code_page, std::string_view unwanted,
                                 char replacement) {
    for (size_t pos = 0; pos < text.size(); ++pos) {
        if (starts_with_double_byte(std::string_view(text).substr(pos), code_page)) {
            ++pos;
        } else if (unwanted.find(text[pos]) != unwanted.npos) {
            text[pos] = replacement;
        }
    }
}

}  // namespace quarven
