#include "services/links/ed2k_file_link.h"

#include <cstdlib>
#include <vector>

#include "foundation/hex.h"
#include "foundation/split.h"
#include "services/charset/detection.h"
#include "services/charset/utf8_to_acp.h"
#include "services/charset/utf_8_decoder.h"
#include "services/links/base32.h"
#include "services/links/ed2k_fields.h"
#include "services/links/percent_escapes.h"

namespace quarven {
namespace {

enum field_index : size_t { name_field = 2, size_field, md4_field, first_optional_field };

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    std::string result;
    size_t start = 0;
    for (size_t at; (at = text.find(from, start)) != text.npos; start = at + from.size()) {
        result.append(text, start, at - start).append(to);
    }
    text = result.append(text, start);
}

// A separator after a byte of 0x80 or more may be half of a double-byte character, so it ends no
// field unless it ends the text.
void split_by_char(std::string_view text, char separator, std::vector<std::string>& fields) {
    fields.clear();
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != separator) continue;
        if (i > 0 && static_cast<uint8_t>(text[i - 1]) >= 0x80 && i + 1 < text.size()) continue;
        fields.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    if (start < text.size()) fields.emplace_back(text.substr(start));
}

std::vector<std::string> fields_of(std::string text) {
    // Browsers hand links over with every bar escaped.
    if (text.find('|') == text.npos) replace_all(text, "%7C", "|");
    std::vector<std::string> fields;
    split_by_char(text, '|', fields);
    return fields;
}

std::string decode_name(const std::string& field) {
    std::string name = percent_decode(field);
    if (detect_codepage(name) == code_page_utf8 &&
        utf_8_decoder(name.data(), static_cast<int32_t>(name.size())).is_valid()) {
        utf8_to_acp_in_place(name);
    }
    return name;
}

// Drops the two characters of "h=", "p=" or "s=".
std::string_view without_key(std::string_view field) {
    return field.substr(std::min<size_t>(2, field.size()));
}

bool read_hash(std::string_view hex, ed2k_hash& hash) {
    std::string raw;
    return hex_to_bytes(hex, raw) && hash.set(raw);
}

bool read_aich(std::string_view field, aich_hash& hash) {
    std::string raw;
    return ed2k_base32_decode(without_key(field), raw) && hash.set(raw);
}

bool read_part_hashes(std::string_view field, std::list<ed2k_hash>& hashes) {
    std::vector<std::string> pieces;
    split_string(field, ":", pieces, true);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        if (!read_hash(i == 0 ? without_key(piece) : piece, hashes.emplace_back())) return false;
    }
    return true;
}

bool read_sources(std::string_view field, std::list<ed2k_source>& sources) {
    std::vector<std::string> pieces;
    split_string(field, ",", pieces, true);
    for (size_t i = 1; i < pieces.size(); ++i) {
        const size_t colon = pieces[i].find(':');
        if (colon == std::string::npos) return false;
        const long port = std::strtol(pieces[i].c_str() + colon + 1, nullptr, 0);
        sources.push_back({pieces[i].substr(0, colon), static_cast<uint16_t>(port)});
    }
    return true;
}

// A key counts anywhere in its field, and a field without a known key is ignored.
bool read_optional_field(const std::string& field, ed2k_file_link& link) {
    const char* text = field.c_str();
    const char* web_key = stristr(text, "s=");
    // The URL of a web source may well hold the other keys.
    if (web_key != text) {
        if (stristr(text, "h=")) return read_aich(field, link.aich);
        if (stristr(text, "p=")) return read_part_hashes(field, link.part_hashes);
    }
    if (web_key) {
        link.web_source = without_key(field);
        return true;
    }
    return !stristr(text, "sources,") || read_sources(field, link.sources);
}

}  // namespace

bool parse_ed2k_file_link(ed2k_file_link& link, const std::string& text) {
    const std::vector<std::string> fields = fields_of(text);
    if (fields.size() < first_optional_field || !is_ed2k_link(fields, "file")) return false;

    link.name = decode_name(fields[name_field]);
    link.size = leading_number(fields[size_field], ed2k_file_link::max_size);
    if (link.size == 0) return false;
    const std::string& md4 = fields[md4_field];
    if (md4.size() != 2 * ed2k_hash::size() || !read_hash(md4, link.md4)) return false;

    return std::all_of(fields.begin() + first_optional_field, fields.end(),
                       [&](const std::string& field) { return read_optional_field(field, link); });
}

}  // namespace quarven
