#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "download_client/handlers/handler.h"
#include "download_client/slot.h"

namespace quarven {

// The handlers of the slots First to Last. A slot that is missing, doubled or out of order does not
// compile.
template <int32_t First, int32_t Last>
struct family {
    struct row {
        slot id;
        handler serving;
    };

    consteval family(std::initializer_list<row> rows) {
        int32_t next = First;
        for (const row& each : rows) {
            if (each.id != slot{next}) throw "a slot is missing, doubled or out of order";
            handlers.at(next++ - First) = each.serving;
        }
        if (next != Last + 1) throw "the last slots are missing";
    }

    std::array<handler, Last - First + 1> handlers{};
};

extern const family<0, 20> lifecycle_handlers;
extern const family<21, 61> network_handlers;
extern const family<62, 98> resource_handlers;
extern const family<99, 131> p2sp_handlers;
extern const family<132, 161> bittorrent_handlers;
extern const family<162, 197> emule_handlers;

}  // namespace quarven
