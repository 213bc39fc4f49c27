#include "services/links/magnet_url_info.h"

#include "foundation/hex.h"
#include "foundation/split.h"
#include "foundation/text_conversion.h"
#include "services/links/base32.h"
#include "services/links/percent_escapes.h"

namespace quarven {
namespace {

constexpr std::wstring_view link_prefix = L"magnet:?";
constexpr std::wstring_view hash_prefix = L"urn:btih:";

// A key may be numbered, as in "xt.1".
bool is_key(std::wstring_view key, std::wstring_view name) {
    return key.substr(0, key.find(L'.')) == name;
}

bool decode_info_hash(const std::wstring& urn, std::string& info_hash) {
    if (!urn.starts_with(hash_prefix)) return false;
    const std::string text = wide_to_ansi(urn.substr(hash_prefix.size()));
    if (text.size() == 32) return magnet_base32_decode(text, info_hash);
    return text.size() == 40 && hex_decode(text, info_hash);
}

}  // namespace

bool magnet_url_info::parse() {
    if (!url.starts_with(link_prefix)) return false;
    std::vector<std::wstring> parameters;
    split_wstring(std::wstring_view(url).substr(link_prefix.size()), L'&', parameters);
    for (const std::wstring& parameter : parameters) {
        const size_t equals = parameter.find(L'=');
        const std::wstring key = parameter.substr(0, equals);
        const std::wstring value = parameter.substr(equals == parameter.npos ? 0 : equals + 1);
        if (is_key(key, L"xt")) {
            if (!decode_info_hash(value, info_hash)) return false;
            has_btih = true;
        } else if (is_key(key, L"tr")) {
            trackers.push_back(url_unescape_keep_reserved_w(url_unescape_w(value)));
        } else if (is_key(key, L"dn")) {
            display_name = url_unescape_w(value);
        }
    }
    return has_btih;
}

}  // namespace quarven
