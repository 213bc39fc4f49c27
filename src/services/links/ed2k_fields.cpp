#include "services/links/ed2k_fields.h"

#include <charconv>

#include "foundation/ascii.h"

namespace quarven {

const char* stristr(const char* text, const char* word) {
    if (!text || !word || !*word) return nullptr;
    const size_t position = str_to_lower(text).find(str_to_lower(word));
    return position == std::string::npos ? nullptr : text + position;
}

bool is_ed2k_link(const std::vector<std::string>& fields, const char* kind) {
    return fields.size() >= 2 && stristr(fields[0].c_str(), "ed2k://") &&
           stristr(fields[1].c_str(), kind);
}

uint64_t leading_number(std::string_view field, uint64_t limit) {
    while (!field.empty() && is_ascii_space(field[0])) field.remove_prefix(1);
    if (field.starts_with('+')) field.remove_prefix(1);
    uint64_t number = 0;  // Stays 0 on an overflow.
    std::from_chars(field.data(), field.data() + field.size(), number);
    return number <= limit ? number : 0;
}

}  // namespace quarven
