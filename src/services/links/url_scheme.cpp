#include "services/links/url_scheme.h"

#include <string_view>

#include "foundation/ascii.h"

namespace quarven {
namespace {

constexpr struct {
    url_scheme code;
    std::string_view text;
    uint32_t default_port;
} known_schemes[] = {
    {url_scheme::http, "http://", 80},   {url_scheme::ftp, "ftp://", 21},
    {url_scheme::mms, "mms://", 1755},   {url_scheme::https, "https://", 443},
    {url_scheme::mmst, "mmst://", 1755}, {url_scheme::peer, "peer://", 3077},
    {url_scheme::rtsp, "rtsp://", 554},  {url_scheme::rtspt, "rtspt://", 554},
    {url_scheme::ftps, "ftps://", 21},
};

constexpr uint32_t port_of_unknown_scheme = 80;

}  // namespace

url_scheme scheme_code(const std::string& scheme) {
    const std::string lowered = str_to_lower(scheme);
    for (const auto& known : known_schemes) {
        if (known.text == lowered) return known.code;
    }
    return url_scheme::unknown;
}

uint32_t url_default_port(url_scheme code) {
    for (const auto& known : known_schemes) {
        if (known.code == code) return known.default_port;
    }
    return port_of_unknown_scheme;
}

}  // namespace quarven
