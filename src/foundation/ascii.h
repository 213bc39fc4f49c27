// Classes and cases of ASCII characters, whatever locale the host has set. Other bytes belong to no
// class and never change.
#pragma once

#include <string>

namespace quarven {

constexpr bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool is_ascii_upper(char c) {
    return c >= 'A' && c <= 'Z';
}

constexpr bool is_ascii_lower(char c) {
    return c >= 'a' && c <= 'z';
}

constexpr bool is_ascii_alpha(char c) {
    return is_ascii_upper(c) || is_ascii_lower(c);
}

constexpr bool is_ascii_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline std::string to_upper_ascii(std::string text) {
    for (char& c : text) {
        if (is_ascii_lower(c)) c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

inline constexpr auto& to_upper = to_upper_ascii;

inline std::string str_to_lower(std::string text) {
    for (char& c : text) {
        if (is_ascii_upper(c)) c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace quarven
