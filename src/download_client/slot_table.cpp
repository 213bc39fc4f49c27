#include "download_client/slot_table.h"

#include <algorithm>

#include "download_client/handlers/families.h"
#include "download_client/handlers/job.h"

namespace quarven {
namespace {

// Compiles only if each family starts where the one before it ends, and the last ends the table.
template <int32_t First, int32_t Last, class... Rest>
void fill_from(handler_table& table, const family<First, Last>& next, const Rest&... rest) {
    std::copy(next.handlers.begin(), next.handlers.end(), table.begin() + First);
    if constexpr (sizeof...(rest) > 0) {
        fill_from<Last + 1>(table, rest...);
    } else {
        static_assert(Last + 1 == slot_count);
    }
}

}  // namespace

void fill_handler_table(handler_table& table) {
    fill_from<0>(table, lifecycle_handlers, network_handlers, resource_handlers, p2sp_handlers,
                 bittorrent_handlers, emule_handlers);
}

void run_handler(const handler& row, download_handler& link, const call_info& call) noexcept {
    try {
        job current(row, link, call);
        row.serve(current);
    } catch (...) {
        // Abandoned or out of memory. The kinds that owe the host an outcome have left one.
    }
}

}  // namespace quarven
