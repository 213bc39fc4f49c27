#pragma once

#include <cstdint>
#include <string>

namespace quarven {

inline std::string to_string_u32(uint32_t value) {
    return std::to_string(value);
}

inline std::wstring to_wstring_u32(uint32_t value) {
    const std::string digits = to_string_u32(value);
    return {digits.begin(), digits.end()};
}

}  // namespace quarven
