#include "services/links/url_record.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "foundation/numbers.h"
#include "services/links/percent_escapes.h"

namespace quarven {
namespace {

constexpr size_t npos = std::string_view::npos;
constexpr std::string_view scheme_end = "://";

void trim_left_blanks(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
}

void read_userinfo(std::string_view userinfo, url_record& out) {
    const size_t colon = userinfo.find(':');
    out.user = url_unescape(userinfo.substr(0, colon));
    if (colon != npos) out.password = url_unescape(userinfo.substr(colon + 1));
}

// Digits alone that fit 32 bits. None at all is port 0.
bool read_port(std::string_view digits, uint32_t& port) {
    port = 0;
    if (digits.empty()) return true;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, port);
    return error == std::errc() && stop == end;
}

bool read_authority(std::string_view authority, url_record& out) {
    if (const size_t at = authority.rfind('@'); at != npos) {
        read_userinfo(authority.substr(0, at), out);
        authority.remove_prefix(at + 1);
    }
    const size_t colon = authority.find(':');
    out.host = authority.substr(0, colon);
    if (colon != npos) return read_port(authority.substr(colon + 1), out.port);
    out.port = out.default_port();
    return true;
}

}  // namespace

bool parse_url_text(const std::string& url, url_record& out) {
    out = default_url_record();
    if (url.empty()) return true;

    std::string_view rest = url;
    trim_left_blanks(rest);
    const size_t scheme_length = rest.find(scheme_end);
    if (scheme_length == npos || scheme_length == 0) return false;
    out.scheme = rest.substr(0, scheme_length + scheme_end.size());
    rest.remove_prefix(out.scheme.size());

    const std::string_view authority = rest.substr(0, rest.find('/'));
    if (authority.empty() || !read_authority(authority, out)) return false;
    rest.remove_prefix(authority.size());

    out.path = rest.empty() ? "/" : rest.substr(0, rest.find('#'));
    return true;
}

std::string url_record_to_string(const url_record& url) {
    if (url_record_is_empty(url)) return {};
    std::string text = url.scheme;
    if (!url.user.empty() || !url.password.empty()) {
        text += url_escape(url.user) + ':' + url_escape(url.password) + '@';
    }
    text += url.host;
    if (url.port != url.default_port()) text += ':' + to_string_u32(url.port);
    return text + url.path;
}

}  // namespace quarven
