#include "services/links/url_file_name.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "foundation/ascii.h"
#include "foundation/text_conversion.h"
#include "services/charset/bare_names.h"
#include "services/charset/detection.h"
#include "services/charset/utf8_to_acp.h"
#include "services/links/percent_escapes.h"

namespace quarven {
namespace {

using namespace std::string_view_literals;

constexpr size_t npos = std::string::npos;
constexpr char default_name[] = "index.html";
constexpr size_t longest_converted_name = 1023;

constexpr std::string_view illegal_characters = "\\/:*?\"<>|\t\r\n\0"sv;

// In the order in which they are tried.
constexpr const char* known_extensions[] = {
    ".msi", ".asf", ".avi", ".exe",  ".iso", ".mp3", ".mpeg", ".mpg", ".mpga",
    ".ra",  ".rar", ".rm",  ".rmvb", ".tar", ".wma", ".wmp",  ".wmv", ".zip",
};

// Slashes in a query do not count, unless it carries another URL.
size_t last_slash_pos(std::string_view text) {
    if (text.find("url=") == npos) text = text.substr(0, text.find('?'));
    return text.find_last_of("\\/");
}

std::string last_segment(const std::string& url) {
    const size_t slash = last_slash_pos(url);
    if (slash == npos) return url;
    const std::string segment = url.substr(slash + 1);
    return url.find('?') == npos ? segment : segment.substr(0, segment.find('&'));
}

template <class Char>
std::basic_string<Char> first_legal_run(const std::basic_string<Char>& name) {
    const auto is_illegal = [](Char c) {
        return std::find(illegal_characters.begin(), illegal_characters.end(), c) !=
               illegal_characters.end();
    };
    const auto start = std::find_if_not(name.begin(), name.end(), is_illegal);
    return {start, std::find_if(start, name.end(), is_illegal)};
}

// The conversion may make illegal characters out of their full-width forms. They are sought in
// UTF-16, where the second byte of a double-byte character cannot pass for one.
void convert_legally(std::string& name) {
    utf8_to_acp_in_place(name);
    const std::wstring wide = ansi_to_wide(name);
    const std::wstring legal = first_legal_run(wide);
    if (legal != wide) name = wide_to_ansi(legal);
}

bool is_name_character(char c) {
    return is_ascii_alpha(c) || is_ascii_digit(c) || c == '$' || c == '-';
}

// Finds "song.mp3" in "get?file=song.mp3".
std::optional<std::string> name_with_extension(const std::string& text,
                                               const std::string& extension) {
    size_t dot = text.find(extension);
    if (dot == npos) dot = text.find(to_upper(extension));
    if (dot == npos) return std::nullopt;
    const size_t end = dot + extension.size();
    if (end < text.size() && !is_ascii_space(text[end]) && text[end] != ',') return std::nullopt;

    size_t start = dot;
    while (start > 0 && is_name_character(text[start - 1])) --start;
    if (start == dot) return std::nullopt;
    return text.substr(start, end - start);
}

}  // namespace

std::string file_name_from_url(const std::string& text) {
    std::string url = url_unescape_keep_reserved(text);
    url.erase(url.find_last_not_of(" \t") + 1);
    const std::string segment = last_segment(url);

    std::string name = first_legal_run(segment);
    const bool overlong = name.size() > longest_converted_name;
    if (!name.empty() && !overlong && detect_codepage(url) == code_page_utf8) convert_legally(name);
    if (!name.empty() && !overlong && name.find('.') == npos) {
        for (const char* extension : known_extensions) {
            if (const auto found = name_with_extension(segment, extension)) return *found;
        }
    }
    return stands_for_a_folder(name) ? default_name : name;
}

}  // namespace quarven
