// The %XX escapes of links. A '%' without two hexadecimal digits after it is no escape.
#pragma once

#include <string>
#include <string_view>

namespace quarven {

// Escapes the reserved and the unsafe ASCII characters. Escapes already there stay as they are.
std::string url_escape(std::string_view text);

std::string url_unescape(std::string_view text);
// Leaves the escapes of $ & + , / : ; = ? @ in place, so that the text's structure does not change.
std::string url_unescape_keep_reserved(std::string_view text);

// An escape becomes the unit of the same value.
std::wstring url_unescape_w(std::wstring_view text);
std::wstring url_unescape_keep_reserved_w(std::wstring_view text);

inline constexpr auto& percent_decode = url_unescape;

}  // namespace quarven
