// Base32 in the alphabet of RFC 4648, without padding. Both answer false for any other character.
#pragma once

#include <string>
#include <string_view>

namespace quarven {

// Either case and any length; bits that do not fill a last byte are dropped.
bool ed2k_base32_decode(std::string_view text, std::string& out);
// Upper case only, in whole groups of eight.
bool magnet_base32_decode(std::string_view text, std::string& out);

}  // namespace quarven
