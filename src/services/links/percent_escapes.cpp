#include "services/links/percent_escapes.h"

#include <optional>

#include "foundation/hex.h"

namespace quarven {
namespace {

using namespace std::string_view_literals;

constexpr size_t escape_length = 3;

bool url_is_reserved(uint8_t byte) {
    return "$&+,/:;=?@"sv.find(static_cast<char>(byte)) != std::string_view::npos;
}

bool url_must_escape(uint8_t byte) {
    return byte <= ' ' || byte == 127 ||
           "\"#%<>[\\]^`{|}~"sv.find(static_cast<char>(byte)) != std::string_view::npos;
}

// The byte of the escape that the text begins with.
template <class Char>
std::optional<uint8_t> leading_escape(std::basic_string_view<Char> text) {
    if (text.size() < escape_length || text[0] != '%') return std::nullopt;
    if (!is_hex_digit(text[1]) || !is_hex_digit(text[2])) return std::nullopt;
    return hex_digit_value(text[1]) << 4 | hex_digit_value(text[2]);
}

enum class reserved { decode, keep };

template <class Char>
std::basic_string<Char> unescape(std::basic_string_view<Char> text, reserved rule) {
    std::basic_string<Char> out;
    while (!text.empty()) {
        const std::optional<uint8_t> byte = leading_escape(text);
        const bool decode = byte && !(rule == reserved::keep && url_is_reserved(*byte));
        out += decode ? static_cast<Char>(*byte) : text[0];
        text.remove_prefix(decode ? escape_length : 1);
    }
    return out;
}

}  // namespace

std::string url_escape(std::string_view text) {
    std::string out;
    for (; !text.empty(); text.remove_prefix(1)) {
        const uint8_t byte = text[0];
        if ((url_must_escape(byte) || url_is_reserved(byte)) && !leading_escape(text)) {
            out += '%' + bytes_to_hex(&byte, 1);
        } else {
            out += text[0];
        }
    }
    return out;
}

std::string url_unescape(std::string_view text) {
    return unescape(text, reserved::decode);
}

std::string url_unescape_keep_reserved(std::string_view text) {
    return unescape(text, reserved::keep);
}

std::wstring url_unescape_w(std::wstring_view text) {
    return unescape(text, reserved::decode);
}

std::wstring url_unescape_keep_reserved_w(std::wstring_view text) {
    return unescape(text, reserved::keep);
}

}  // namespace quarven
