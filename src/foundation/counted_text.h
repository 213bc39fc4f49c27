#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace quarven {

// Fills a record's text field and its length, with no terminator. False, and neither is touched,
// when the text does not fit.
template <class Char, size_t Capacity>
[[nodiscard]] bool store_counted(const std::basic_string<Char>& text, uint32_t& length,
                                 Char (&field)[Capacity]) {
    if (text.size() > Capacity) return false;
    std::copy(text.begin(), text.end(), field);
    length = static_cast<uint32_t>(text.size());
    return true;
}

}  // namespace quarven
