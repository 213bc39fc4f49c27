// One value through encode_call_params or decode_call_params.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "serialization/wq_parameter_list.h"
#include "support/engine_script.h"  // Prints bytes.
#include "support/wire.h"

namespace quarven {

// Nothing when the value is refused.
inline std::optional<bytes> encode(WQParameterType code, const void* value) {
    wq_parameter_list list;
    list.add(code, const_cast<void*>(value));
    std::vector<uint8_t> buffer(16384, 0xEE);
    uint32_t size = buffer.size();
    if (!encode_call_params(list, buffer.data(), size)) return {};
    return memory(buffer.data(), size);
}

inline bool decode(wq_parameter_list list, const bytes& sent) {
    return decode_call_params(list, reinterpret_cast<const uint8_t*>(sent.data().data()),
                              sent.size());
}

inline bool decode(WQParameterType code, void* value, const bytes& sent) {
    wq_parameter_list list;
    list.add(code, value);
    return decode(list, sent);
}

}  // namespace quarven
