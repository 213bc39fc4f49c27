#pragma once

#include <cstdint>

#include "standin/bytes.h"

namespace standin {

// What the engine finds in the shared section.
struct request {
    int32_t function = 0;
    bytes payload;
    uint32_t client_process_id = 0;
};

// What it writes back. A reply that lies gives a length word of its own.
struct reply {
    bytes payload;
    int32_t status_word = 0;
    uint32_t length_word = payload.size();
};

}  // namespace standin
