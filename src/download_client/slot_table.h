// What the worker does with a request of each slot. The rows are in handlers/, a file per family.
#pragma once

#include <array>
#include <cstdint>

#include "download_client/handlers/handler.h"
#include "download_client/slot.h"

namespace quarven {

struct call_info;
class download_handler;

using handler_table = std::array<handler, slot_count>;

void fill_handler_table(handler_table& table);

// Serves one request to its end. Whatever goes wrong fails that request alone.
void run_handler(const handler& row, download_handler& link, const call_info& call) noexcept;

}  // namespace quarven
