#include "foundation/config.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "foundation/handles.h"
#include "foundation/numbers.h"
#include "foundation/paths.h"
#include "foundation/text_conversion.h"

namespace zv::config {
namespace {

constexpr wchar_t byte_order_mark = 0xFEFF;

std::optional<std::string> read_file(const wchar_t* path) {
    if (!path) return std::nullopt;
    const std::unique_ptr<FILE, quarven::closed_by<std::fclose>> file(
        _wfopen(quarven::to_long_path(path).c_str(), L"rb"));
    if (!file) return std::nullopt;
    std::string bytes;
    char block[1024];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
        bytes.append(block, count);
    }
    return bytes;
}

std::wstring to_wide(std::string_view text) {
    return quarven::ansi_to_wide(text.data(), text.size());
}

std::wstring to_wide(std::wstring_view text) {
    return std::wstring(text);
}

// Leading white space, a sign and decimal digits; 0 without digits.
int32_t wstring_to_long(const std::wstring& text) {
    return _wtol(text.c_str());
}

}  // namespace

bool config::load(const wchar_t* path) {
    clear();
    const auto bytes = read_file(path);
    if (!bytes) return false;
    if (bytes->size() < sizeof(wchar_t)) return true;

    wchar_t first;
    std::memcpy(&first, bytes->data(), sizeof first);
    if (first == byte_order_mark) {
        parse_utf16(std::string_view(*bytes).substr(sizeof first));
    } else if (first <= 127) {  // An ASCII character followed by a zero byte.
        parse_utf16(*bytes);
    } else {
        parse_ansi(*bytes);
    }
    modified_ = false;
    return true;
}

void config::clear() {
    sections_.clear();
    modified_ = false;
}

std::wstring config::get_string(const std::wstring& section, const std::wstring& key,
                                const std::wstring& default_value) const {
    const uint32_t section_index = sections_.find(section);
    if (section_index == sections_.absent) return default_value;
    const config_keys& keys = sections_[section_index].value;
    const uint32_t key_index = keys.find(key);
    return key_index == keys.absent ? default_value : keys[key_index].value;
}

int32_t config::get_int(const std::wstring& section, const std::wstring& key,
                        uint32_t default_value) const {
    return wstring_to_long(get_string(section, key, quarven::to_wstring_u32(default_value)));
}

void config::set_string(const std::wstring& section, const std::wstring& key, std::wstring value) {
    config_section& entry = sections_[find_or_insert_section(section, &modified_)];
    std::wstring& stored = entry.value[entry.value.find_or_insert(key, &modified_)].value;
    if (stored != value) modified_ = true;
    stored = std::move(value);
}

uint32_t config::find_or_insert_section(const std::wstring& name, bool* inserted) {
    return sections_.find_or_insert(name, inserted);
}

void config::parse_ansi(std::string_view bytes) {
    parse(std::string(bytes));
}

void config::parse_utf16(std::string_view bytes) {
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    parse(std::move(text));
}

template <class Char>
void config::parse(std::basic_string<Char> text) {
    std::erase(text, '\r');
    std::optional<std::wstring> section;
    for (std::basic_string_view<Char> rest = text; !rest.empty();) {
        const auto line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));

        const size_t bracket = line.rfind(']');
        const size_t equals = line.find('=');
        if (line.starts_with('[') && bracket != line.npos && bracket >= 2) {
            section = to_wide(line.substr(1, bracket - 1));
            find_or_insert_section(*section, &modified_);
        } else if (section && equals != line.npos) {
            const auto value = line.substr(equals + 1);
            set_string(*section, to_wide(line.substr(0, equals)),
                       to_wide(value.substr(0, value.rfind('#'))));
        }
    }
}

}  // namespace zv::config
