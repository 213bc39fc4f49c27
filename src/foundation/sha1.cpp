#include "foundation/sha1.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace quarven {
namespace {

constexpr uint32_t block_size = 64;

uint32_t load_big_endian(const uint8_t* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

void store_big_endian(uint8_t* bytes, uint32_t word) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(word >> (24 - 8 * i));
}

template <int Step>
[[gnu::always_inline]] inline uint32_t mix(uint32_t b, uint32_t c, uint32_t d) {
    if (Step < 20) return (d ^ (b & (c ^ d))) + 0x5A827999;
    if (Step < 40) return (b ^ c ^ d) + 0x6ED9EBA1;
    if (Step < 60) return (b & c) + (d & (b ^ c)) + 0x8F1BBCDC;
    return (b ^ c ^ d) + 0xCA62C1D6;
}

// The five working words change roles from step to step instead of moving, and the schedule keeps
// only its last 16 words.
template <int Step>
[[gnu::always_inline]] inline void step(uint32_t (&words)[5], uint32_t (&schedule)[16],
                                        const uint8_t* block) {
    constexpr int a = (80 - Step) % 5, b = (a + 1) % 5, c = (a + 2) % 5, d = (a + 3) % 5,
                  e = (a + 4) % 5;
    uint32_t& w = schedule[Step % 16];
    if constexpr (Step < 16) {
        w = load_big_endian(block + 4 * Step);
    } else {
        w = std::rotl(
            schedule[(Step - 3) % 16] ^ schedule[(Step - 8) % 16] ^ schedule[(Step - 14) % 16] ^ w,
            1);
    }
    words[e] += std::rotl(words[a], 5) + mix<Step>(words[b], words[c], words[d]) + w;
    words[b] = std::rotl(words[b], 30);
}

template <int... Steps>
[[gnu::always_inline]] inline void run_steps(uint32_t (&words)[5], const uint8_t* block,
                                             std::integer_sequence<int, Steps...>) {
    uint32_t schedule[16];
    (step<Steps>(words, schedule, block), ...);
}

}  // namespace

void sha1_transform(uint32_t state[5], const uint8_t block[64]) {
    uint32_t words[5] = {state[0], state[1], state[2], state[3], state[4]};
    run_steps(words, block, std::make_integer_sequence<int, 80>());
    for (int i = 0; i < 5; ++i) state[i] += words[i];
}

void sha1_init(sha1_context* context) {
    *context = {0, 0, {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0}, {}};
}

void sha1_update(sha1_context* context, const uint8_t* data, uint32_t len) {
    if (!data || len == 0) return;
    const uint32_t held = context->count_low % block_size;
    context->count_low += len;
    if (context->count_low < len) ++context->count_high;

    if (held > 0) {
        const uint32_t taken = std::min(len, block_size - held);
        std::memcpy(context->block + held, data, taken);
        if (held + taken < block_size) return;
        sha1_transform(context->state, context->block);
        data += taken;
        len -= taken;
    }
    for (; len >= block_size; data += block_size, len -= block_size) {
        sha1_transform(context->state, data);
    }
    std::memcpy(context->block, data, len);
}

void sha1_final(sha1_context* context, uint8_t digest[20]) {
    uint8_t bit_count[8];
    store_big_endian(bit_count, context->count_high << 3 | context->count_low >> 29);
    store_big_endian(bit_count + 4, context->count_low << 3);

    // At least one byte of padding, and as many as leave just the count to fill a block.
    static constexpr uint8_t padding[block_size] = {0x80};
    sha1_update(context, padding, 1 + (55 - context->count_low) % block_size);
    sha1_update(context, bit_count, sizeof bit_count);

    for (int i = 0; i < 5; ++i) store_big_endian(digest + 4 * i, context->state[i]);
}

}  // namespace quarven
