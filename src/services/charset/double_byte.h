// Walking narrow text by characters. In a double-byte code page the second byte of a character can
// look like a backslash or a vertical bar.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quarven {

inline constexpr uint32_t code_page_system = 0;
inline constexpr uint32_t code_page_936 = 936;

bool is_lead_byte(uint8_t byte, uint32_t code_page);

// Whether the text begins with two bytes that are one character.
bool starts_with_double_byte(std::string_view text, uint32_t code_page);

// Replaces each of `unwanted` that is not the second byte of a character. Windows takes a lead byte
// and the next together even when they are no character, so that next one never leads a pair; but
// it is not spared either, since other readers may take it alone.
inline void replace_single_bytes(std::string& text, uint32_t code_page, std::string_view unwanted,
                                 char replacement) {
    for (size_t pos = 0; pos < text.size(); ++pos) {
        if (is_lead_byte(text[pos], code_page) && pos + 1 < text.size()) {
            const bool is_character =
                starts_with_double_byte(std::string_view(text).substr(pos), code_page);
            ++pos;
            if (is_character) continue;
        }
        if (unwanted.find(text[pos]) != unwanted.npos) text[pos] = replacement;
    }
}

}  // namespace quarven
