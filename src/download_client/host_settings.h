// What the host has told the library itself. It outlives restarts and workers.
#pragma once

#include <cstdint>

#include "quarven_client.h"

namespace quarven {

void register_host_callback(host_callback callback);
// Null until one is registered.
host_callback registered_host_callback();

void store_product_flag(uint32_t flag);
// Whether the product flag lets failure reports through.
bool reports_wanted();

}  // namespace quarven
