#pragma once

#include "foundation/sha1.h"

namespace quarven {

class sha1_hasher {
public:
    sha1_hasher() { reset(); }

    void reset() { sha1_init(&context_); }
    void update(const void* bytes, uint32_t length) {
        sha1_update(&context_, static_cast<const uint8_t*>(bytes), length);
    }
    // Leaves the hasher ready for another message.
    void final(uint8_t digest[20]) {
        sha1_final(&context_, digest);
        reset();
    }

private:
    sha1_context context_;
};

}  // namespace quarven
