#include "services/links/ipv4.h"

#include <winsock2.h>

namespace quarven {

uint32_t parse_ipv4(const char* text) {
    return inet_addr(text);  // Needs no WSAStartup.
}

}  // namespace quarven
