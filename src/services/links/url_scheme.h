// The schemes that the library knows. Their texts include "://" and may be in either case.
#pragma once

#include <cstdint>
#include <string>

namespace quarven {

enum class url_scheme { http, ftp, mms, https, mmst, peer, rtsp, rtspt, ftps, unknown = 10 };

url_scheme scheme_code(const std::string& scheme);
uint32_t url_default_port(url_scheme code);

// Whether a task can download from it.
constexpr bool is_supported(url_scheme code) {
    return code != url_scheme::peer && code != url_scheme::unknown;
}

}  // namespace quarven
