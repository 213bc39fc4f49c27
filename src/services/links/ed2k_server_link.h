// ed2k://|server|ADDRESS|PORT|
#pragma once

#include <cstdint>

namespace quarven {

struct ed2k_server_link {
    uint32_t get_ip() const { return ip; }
    uint16_t get_port() const { return port; }

    uint32_t ip = 0;  // In network byte order.
    uint16_t port = 0;
};

bool parse_ed2k_server_link(ed2k_server_link& link, const char* text);

}  // namespace quarven
