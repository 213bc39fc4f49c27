#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quarven {

// A magnet link: magnet:?xt=urn:btih:HASH&dn=NAME&tr=TRACKER, all of it case-sensitive.
struct magnet_url_info {
    static constexpr size_t info_hash_size = 20;

    explicit magnet_url_info(std::wstring link) : url(std::move(link)) {}

    // True when the link has an "xt" parameter and each of them is an info hash. The last counts.
    bool parse();

    std::wstring url;
    std::string info_hash;  // Raw bytes.
    std::wstring display_name;
    std::vector<std::wstring> trackers;
    bool has_btih = false;
};

}  // namespace quarven
