// One value to and from its bytes, and the info sets' bytes, which several tests share.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "serialization/wq_parameter_list.h"
#include "support/wire.h"

// Nothing when the value is refused.
inline std::optional<std::string> encoded(uint16_t code, const void* value, uint32_t room = 20000) {
    quarven::wq_parameter_list list;
    list.add(code, const_cast<void*>(value));
    std::string buffer(room, '?');
    if (!encode_call_params(list, reinterpret_cast<uint8_t*>(buffer.data()), room)) return {};
    return buffer.substr(0, room);
}

inline bool decodes(uint16_t code, void* value, const bytes& from) {
    quarven::wq_parameter_list list;
    list.add(code, value);
    return decode_call_params(list, reinterpret_cast<const uint8_t*>(from.data().data()),
                              from.size());
}

namespace set_bytes {

inline const bytes start = wire(4, big + 8, 16, 20, 24, 28, big + 32);  // After the size word.
inline const bytes ids = wire(3, padded("one", 20), 20, raw("twenty bytes of id 2"));
inline const bytes pairs = wire(2, 1, big + 1, 2, big + 2);
inline const bytes cdns = wire(1, u16(0x0102), 3, padded("cdn", 20));
inline const bytes ranges = wire(1, big + 3, big + 4);

inline const bytes emule = record(212, start, ids, "blob", counting(1, 13), pairs, 156, cdns,
                                  big + 168, big + 176, big + 184, 192, ranges, 204, 208);
inline const bytes p2sp = record(212, start, ids, "blob", counting(1, 14), pairs, 160, cdns,
                                 big + 172, big + 180, big + 188, ranges, 204, 208);
inline const bytes global = record(64, start, big + 40, big + 48, big + 56);
inline const bytes file = wire(0, 4, big + 8, 16, 20, big + 24, 32, pairs, 44, cdns, big + 56, ids);
inline const bytes bt = record(140, start, 2, 7, 9, 2, file, file, counting(1, 13), big + 108,
                               big + 116, ranges, 132, 136);

}  // namespace set_bytes
