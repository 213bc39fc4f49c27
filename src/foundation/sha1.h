// SHA-1 (FIPS 180-1).
#pragma once

#include <cstdint>

namespace quarven {

struct sha1_context {
    uint32_t count_low;  // With count_high, the bytes hashed so far.
    uint32_t count_high;
    uint32_t state[5];
    uint8_t block[64];  // The bytes that do not yet fill a block.
};

void sha1_init(sha1_context* context);
void sha1_update(sha1_context* context, const uint8_t* data, uint32_t len);
// Does not reset the context.
void sha1_final(sha1_context* context, uint8_t digest[20]);
void sha1_transform(uint32_t state[5], const uint8_t block[64]);

}  // namespace quarven
