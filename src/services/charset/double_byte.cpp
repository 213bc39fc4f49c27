#include "services/charset/double_byte.h"

#include <windows.h>

namespace quarven {

static_assert(code_page_system == CP_ACP);

bool is_lead_byte(uint8_t byte, uint32_t code_page) {
    return IsDBCSLeadByteEx(code_page, byte);
}

bool starts_with_double_byte(std::string_view text, uint32_t code_page) {
    wchar_t units[2];
    return text.size() >= 2 && is_lead_byte(text[0], code_page) &&
           MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, text.data(), 2, units, 2) == 1;
}

}  // namespace quarven
