/*
 * Reads an IPv4 address through inet_addr, which answers 0xFFFFFFFF for malformed text.
 */
#include "services/links/ipv4.h"

#include <arpa/inet.h>

namespace quarven {

uint32_t parse_ipv4(const char* text) {
    return inet_addr(text);
}

}  // namespace quarven
