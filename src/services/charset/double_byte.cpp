#include "services/charset/double_byte.h"

#include <windows.h>

namespace quarven {

static_assert(code_page_system == CP_ACP);

bool starts_with_double_byte(std::string_view text, uint32_t code_page) {
    wchar_t units[2];
    return text.size() >= 2 && IsDBCSLeadByteEx(code_page, text[0]) &&
           MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, text.data(), 2, units, 2) == 1;
}

}  // namespace quarven
