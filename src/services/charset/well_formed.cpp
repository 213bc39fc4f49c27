#include "services/charset/well_formed.h"

#include <algorithm>

#include "services/charset/utf_8_decoder.h"

namespace quarven {

bool is_plain_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](uint8_t byte) { return byte < 0x80; });
}

bool is_well_formed_utf8(std::string_view text) {
    constexpr uint32_t least_of_length[] = {0, 0, 0x80, 0x800, 0x10000};
    for (size_t pos = 0; pos < text.size();) {
        const uint8_t lead = text[pos++];
        const size_t length = utf8_sequence_length(lead);
        if (length == 0) continue;
        if (length == 1 || length > 4 || length - 1 > text.size() - pos) return false;

        uint32_t value = lead & (0x7F >> length);
        for (size_t i = 1; i < length; ++i, ++pos) {
            if (!is_utf8_continuation(text[pos])) return false;
            value = value << 6 | (text[pos] & 0x3F);
        }
        const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
        if (value < least_of_length[length] || surrogate || value > 0x10FFFF) return false;
    }
    return true;
}

}  // namespace quarven
