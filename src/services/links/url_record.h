// scheme://user:password@host:port/path, taken apart and put together.
#pragma once

#include <cstdint>
#include <string>

#include "services/links/url_scheme.h"

namespace quarven {

struct url_record {
    url_scheme scheme_code() const { return quarven::scheme_code(scheme); }
    uint32_t default_port() const { return url_default_port(scheme_code()); }

    std::string scheme;  // As written, with its "://".
    std::string user;    // Percent-decoded, like the password.
    std::string password;
    std::string host;
    uint32_t port = 0;
    std::string path;  // With the query, without the fragment.
};

inline url_record default_url_record() {
    return {};
}

inline bool url_record_is_empty(const url_record& url) {
    return url.port == 0;
}

// Takes any scheme. An empty text gives an empty record.
bool parse_url_text(const std::string& url, url_record& out);
// Leaves a default port out. An empty record gives an empty text.
std::string url_record_to_string(const url_record& url);

}  // namespace quarven
