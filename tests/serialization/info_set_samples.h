// Each info set with every field and array filled, in memory and on the wire.
#pragma once

#include "serialization/image.h"

namespace samples {

struct both_forms {
    image in_memory;
    bytes on_wire;
};

// Parts that are the same in both forms.
inline bytes head(uint32_t size) {
    return wire(size, 4, big + 8, 16, 20, 24, 28, big + 32);
}
inline const bytes ids = wire(3, raw("first id, 20 bytes.."), 20, raw("second id, 20 bytes."));
inline const bytes pairs = wire(1, big + 1, 2, big + 2);
inline const bytes ranges = wire(big + 3, big + 4, big + 5, big + 6, big + 7, big + 9);

inline const bytes cdn_data = raw("all twenty bytes go.");
inline const image cdns_in_memory(2, pointer_to(cdn_data, 5, u16(80), cdn_data, 20, u16(443)));
inline const bytes cdns_on_wire = wire(2, u16(80), 5, cdn_data, u16(443), 20, cdn_data);

inline const both_forms global_set{
    image(head(64), big + 40, big + 48, big + 56),
    record(head(64), big + 40, big + 48, big + 56),
};

inline const both_forms emule_set{
    image(head(212), ids, 5, pointer_to(raw("blob!")), counting(101, 113), 2, pointer_to(pairs),
          156, cdns_in_memory, big + 168, big + 176, big + 184, 192, 3, pointer_to(ranges), 204,
          208),
    record(head(212), ids, "blob!", counting(101, 113), 2, pairs, 156, cdns_on_wire, big + 168,
           big + 176, big + 184, 192, 3, ranges, 204, 208),
};

inline const both_forms p2sp_set{
    image(head(212), ids, 5, pointer_to(raw("blob!")), counting(101, 114), 2, pointer_to(pairs),
          160, cdns_in_memory, big + 172, big + 180, big + 188, 3, pointer_to(ranges), 204, 208),
    record(head(212), ids, "blob!", counting(101, 114), 2, pairs, 160, cdns_on_wire, big + 172,
           big + 180, big + 188, 3, ranges, 204, 208),
};

inline bytes file_head(uint32_t first) {
    return wire(first, 4, big + 8, 16, 20, big + 24, 32);
}

// The second file has no arrays.
inline const both_forms bt_set{
    image(head(140), 2, pointer_to(7, 9), 2,
          pointer_to(pointer_to(file_head(1), 2, pointer_to(pairs), 44, cdns_in_memory, big, ids),
                     pointer_to(file_head(2), 0, 0, 44, 0, 0, big, ids)),
          counting(101, 113), big + 108, big + 116, 3, pointer_to(ranges), 132, 136),
    record(head(140), 2, 7, 9, 2, wire(file_head(1), 2, pairs, 44, cdns_on_wire, big, ids),
           wire(file_head(2), 0, 44, 0, big, ids), counting(101, 113), big + 108, big + 116, 3,
           ranges, 132, 136),
};

}  // namespace samples
