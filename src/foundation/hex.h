// Hexadecimal text: written in upper case, read in either.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quarven {

// The value of a narrow or wide digit, or -1 for any other character.
template <class Char>
constexpr int hex_digit_value(Char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

template <class Char>
constexpr bool is_hex_digit(Char c) {
    return hex_digit_value(c) >= 0;
}

// Writes two digits and no terminator. False when they do not fit.
bool byte_to_hex(uint8_t byte, char* destination, size_t size);
// Null bytes give an empty text.
std::string bytes_to_hex(const uint8_t* bytes, size_t count);

// False when the text holds anything but digits. An unpaired last digit gives no byte.
bool hex_to_bytes(std::string_view text, std::string& out);

inline constexpr auto& hex_decode = hex_to_bytes;
inline constexpr auto& ed2k_bytes_to_hex = bytes_to_hex;

}  // namespace quarven
