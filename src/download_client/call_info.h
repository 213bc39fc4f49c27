#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "foundation/file_mapping.h"

namespace quarven {

// One queued request, with its own copy of the encoded parameters.
struct call_info {
    call_info(int32_t func_id, const uint8_t* bytes, uint32_t length, uint32_t context)
        : func_id(func_id), data(new uint8_t[length]), length(length), context(context) {
        std::copy_n(bytes, length, data.get());
    }
    virtual ~call_info() = default;

    int32_t func_id;  // The slot.
    std::unique_ptr<uint8_t[]> data;
    uint32_t length;
    uint32_t context;  // An operation id, a client task id, a ticket's number, or 0.
    // A mapping that the parameters name. It ends with the request, whether that ran or not.
    std::unique_ptr<file_mapping> mapping;
};

}  // namespace quarven
