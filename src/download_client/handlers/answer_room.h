#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "download_client/download_handler.h"
#include "serialization/wire_sizes.h"

namespace quarven {

// An array for the records of one answer: as many as the host asked for, but no more than the
// channel could carry if each took the fewest bytes that a record can.
template <class Record>
std::vector<Record> room_for_answer(uint32_t wanted, uint32_t least_bytes) {
    const uint32_t possible = download_handler::payload_capacity / least_bytes;
    return std::vector<Record>(std::min(wanted, possible));
}

}  // namespace quarven
