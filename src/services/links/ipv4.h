// IPv4 addresses, held in network byte order.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>

namespace quarven {

// What parse_ipv4 answers for a text that is no address, and so also for 255.255.255.255.
inline constexpr uint32_t no_ipv4_address = UINT32_MAX;

// Takes every form that Windows takes, such as "127.1" and "0x7F.0.0.1".
uint32_t parse_ipv4(const char* text);

inline std::string format_ipv4(uint32_t address) {
    std::string text;
    for (const uint8_t byte : std::bit_cast<std::array<uint8_t, 4>>(address)) {
        if (!text.empty()) text += '.';
        text += std::to_string(byte);
    }
    return text;
}

}  // namespace quarven
