#include "services/torrent/safe_names.h"

#include <algorithm>

#include "services/charset/double_byte.h"

namespace quarven {
namespace {

constexpr char replacement = 'A';
constexpr std::string_view illegal_characters = ":?\\/*<>|\"";
constexpr std::string_view path_characters = "\\/:";

template <class Char>
void replace_each(std::basic_string<Char>& text, std::string_view unwanted) {
    for (Char& c : text) {
        if (std::find(unwanted.begin(), unwanted.end(), c) != unwanted.end()) c = replacement;
    }
}

// A NUL would end the path early. Windows drops trailing dots and blanks, so a name of nothing else
// stands for its folder or the one above.
template <class Char>
void replace_nuls_and_bare_dots(std::basic_string<Char>& name, name_role role) {
    std::replace(name.begin(), name.end(), Char(0), Char(replacement));
    if (role == name_role::folder && name.size() == 1) return;  // A lone "." leads nowhere.
    if (std::all_of(name.begin(), name.end(), [](Char c) { return c == '.' || c == ' '; })) {
        replace_each(name, ".");
    }
}

}  // namespace

void make_safe(std::string& name, name_role role) {
    if (role == name_role::single_file) {
        replace_single_bytes(name, code_page_system, path_characters, replacement);
    } else {
        ReplaceIllegalChars(name);
    }
    replace_nuls_and_bare_dots(name, role);
}

void make_safe(std::wstring& name, name_role role) {
    if (role == name_role::single_file) {
        replace_each(name, path_characters);
    } else {
        ReplaceIllegalCharsW(name);
    }
    replace_nuls_and_bare_dots(name, role);
}

void ReplaceIllegalChars(std::string& text) {
    replace_each(text, illegal_characters);
}

void ReplaceIllegalCharsW(std::wstring& text) {
    replace_each(text, illegal_characters);
}

}  // namespace quarven
