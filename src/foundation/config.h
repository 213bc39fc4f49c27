#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ordered_dict.h"

namespace zv::config {

using config_keys = ordered_dict<std::wstring>;
using config_section = ordered_dict<config_keys>::entry;

// An INI file in the system code page or UTF-16LE, read into memory. Nothing is trimmed: blanks
// belong to names and values.
class config {
public:
    virtual ~config() = default;

    // Replaces the contents. False only when the file cannot be opened.
    bool load(const wchar_t* path);
    void clear();

    std::wstring get_string(const std::wstring& section, const std::wstring& key,
                            const std::wstring& default_value) const;
    // A value that is no number reads as 0, not as the default.
    int32_t get_int(const std::wstring& section, const std::wstring& key,
                    uint32_t default_value) const;
    void set_string(const std::wstring& section, const std::wstring& key, std::wstring value);

    // Whether set_string has changed anything since the last load or clear.
    bool modified() const { return modified_; }

private:
    uint32_t find_or_insert_section(const std::wstring& name, bool* inserted);
    void parse_ansi(std::string_view bytes);
    void parse_utf16(std::string_view bytes);
    template <class Char>
    void parse(std::basic_string<Char> text);

    ordered_dict<config_keys> sections_;
    bool modified_ = false;
};

}  // namespace zv::config
