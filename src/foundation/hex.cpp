#include "foundation/hex.h"

#include <algorithm>

namespace quarven {

bool byte_to_hex(uint8_t byte, char* destination, size_t size) {
    constexpr char digits[] = "0123456789ABCDEF";
    if (!destination || size < 2) return false;
    destination[0] = digits[byte >> 4];
    destination[1] = digits[byte & 0xF];
    return true;
}

std::string bytes_to_hex(const uint8_t* bytes, size_t count) {
    if (!bytes) return {};
    std::string text(2 * count, '\0');
    for (size_t i = 0; i < count; ++i) byte_to_hex(bytes[i], &text[2 * i], 2);
    return text;
}

bool hex_to_bytes(std::string_view text, std::string& out) {
    if (!std::all_of(text.begin(), text.end(), is_hex_digit<char>)) return false;
    out.resize(text.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] =
            static_cast<char>(hex_digit_value(text[2 * i]) << 4 | hex_digit_value(text[2 * i + 1]));
    }
    return true;
}

}  // namespace quarven
