#pragma once

#include <array>

#include "serialization/type_codes.h"
#include "serialization/wq_stream.h"

namespace quarven {

using wq_codec = void (*)(void* value, wq_stream& stream);

// By type code. An encoder only reads its value; a decoder writes it in place.
extern const std::array<wq_codec, wq_type_count> wq_encoders;
extern const std::array<wq_codec, wq_type_count> wq_decoders;

}  // namespace quarven
