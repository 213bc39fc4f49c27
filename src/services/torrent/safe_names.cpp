#include "services/torrent/safe_names.h"

#include <algorithm>

#include "services/charset/bare_names.h"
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

// A NUL would end the path early. Of a name that stands for a folder, as little changes as makes it
// a name: its dots, or else its blanks, or else the lead byte that is all of it.
template <class Char>
void replace_nuls_and_bare_names(std::basic_string<Char>& name, name_role role) {
    std::replace(name.begin(), name.end(), Char(0), Char(replacement));
    if (role == name_role::folder) {
        // With its separator after it, a lone "." leads nowhere else, and neither do blanks.
        if (name.size() > 1 && is_dots_and_blanks(name)) replace_each(name, ".");
    } else if (!name.empty() && stands_for_a_folder(name)) {
        const Char bare = name.find('.') != name.npos ? Char('.') : name.front();
        std::replace(name.begin(), name.end(), bare, Char(replacement));
    }
}

}  // namespace

void make_safe(std::string& name, name_role role) {
    if (role == name_role::single_file) {
        replace_single_bytes(name, code_page_system, path_characters, replacement);
    } else {
        ReplaceIllegalChars(name);
    }
    replace_nuls_and_bare_names(name, role);
}

void make_safe(std::wstring& name, name_role role) {
    if (role == name_role::single_file) {
        replace_each(name, path_characters);
    } else {
        ReplaceIllegalCharsW(name);
    }
    replace_nuls_and_bare_names(name, role);
}

void ReplaceIllegalChars(std::string& text) {
    replace_each(text, illegal_characters);
}

void ReplaceIllegalCharsW(std::wstring& text) {
    replace_each(text, illegal_characters);
}

}  // namespace quarven
