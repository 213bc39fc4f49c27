#include "services/links/base32.h"

#include <algorithm>
#include <cstdint>

#include "foundation/ascii.h"

namespace quarven {
namespace {

int base32_value(char c) {
    if (is_ascii_upper(c)) return c - 'A';
    if (is_ascii_lower(c)) return c - 'a';
    if (c >= '2' && c <= '7') return c - '2' + 26;
    return -1;
}

}  // namespace

bool ed2k_base32_decode(std::string_view text, std::string& out) {
    out.clear();
    uint32_t bits = 0;
    int bit_count = 0;
    for (const char c : text) {
        const int value = base32_value(c);
        if (value < 0) return false;
        bits = bits << 5 | value;
        bit_count += 5;
        if (bit_count >= 8) {
            bit_count -= 8;
            out += static_cast<char>(bits >> bit_count);
        }
    }
    return true;
}

bool magnet_base32_decode(std::string_view text, std::string& out) {
    return text.size() % 8 == 0 && std::none_of(text.begin(), text.end(), is_ascii_lower) &&
           ed2k_base32_decode(text, out);
}

}  // namespace quarven
