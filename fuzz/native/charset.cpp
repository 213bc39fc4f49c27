// What the character-set layer asks of Windows, for a system with code page 936 and without MLang.
#include <cstdlib>

#include "foundation/text_conversion.h"
#include "services/charset/detection.h"
#include "services/charset/double_byte.h"
#include "services/charset/utf8_to_acp.h"
#include "services/charset/utf_8_decoder.h"
#include "services/charset/well_formed.h"

namespace quarven {

class codepage_detector::mlang_connection {};

codepage_detector::codepage_detector() = default;
codepage_detector::~codepage_detector() = default;

uint32_t codepage_detector::detect(std::string_view text) {
    return is_well_formed_utf8(text) ? code_page_utf8 : 0;
}

bool is_lead_byte(uint8_t byte, uint32_t) {
    return byte >= 0x81 && byte <= 0xFE;
}

bool starts_with_double_byte(std::string_view text, uint32_t code_page) {
    if (text.size() < 2) return false;
    const uint8_t trail = text[1];
    return is_lead_byte(text[0], code_page) && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}

void utf8_to_acp_in_place(std::string& text) noexcept {
    std::string converted;
    utf8_to_gbk(text.data(), static_cast<int>(text.size()), converted);
    if (converted.size() <= 1024) text = converted;
}

// Only the decoder's virtual table needs it: no parser calls it.
int32_t utf_8_decoder::to_acp(char*, int32_t) const {
    std::abort();
}

}  // namespace quarven
