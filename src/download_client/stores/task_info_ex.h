// What the task table keeps for a bound task, by its kind.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "quarven_client/info_sets.h"

namespace quarven {

enum class task_kind : uint32_t { p2sp = 0, bt = 1, emule = 2, magnet = 3 };

using channel_values = std::array<uint64_t, 5>;
using resource_statistics = std::array<uint32_t, 7>;

struct bt_file_info {
    uint64_t value1;
    uint64_t value2;
    uint32_t value3;
};

struct task_info_ex {
    virtual ~task_info_ex() = default;
    virtual task_kind kind() const = 0;

    uint32_t engine_task_id = 0;
};

// The caches of every task that downloads files.
struct complex_task_info_ex : task_info_ex {
    std::vector<downloaded_block> downloaded_blocks;
    channel_values channel{};
    resource_statistics statistics{};
    uint32_t update_tick = GetTickCount();   // When the info record was last stored.
    uint32_t channel_tick = GetTickCount();  // When all five channel values were.
    // By resource, which for a BitTorrent task is a file index.
    std::map<uint32_t, std::vector<resource_bytes_entry>> resource_data_bytes;
};

// Adds the kind's own info record and info set, both empty until the engine has answered.
template <task_kind Kind, class Info, class Set>
struct described_task_info_ex : complex_task_info_ex {
    task_kind kind() const override { return Kind; }

    std::optional<Info> info;
    std::unique_ptr<Set, void (*)(Set*)> info_set{nullptr, nullptr};
};

struct p2sp_task_info_ex
    : described_task_info_ex<task_kind::p2sp, p2sp_task_info, p2sp_task_result_info_set> {};

struct bt_task_info_ex
    : described_task_info_ex<task_kind::bt, bt_task_info, bt_task_result_info_set> {
    std::map<uint32_t, bt_file_info> file_info;
    std::vector<uint32_t> sub_task_file_indexes;
};

struct emule_task_info_ex
    : described_task_info_ex<task_kind::emule, emule_task_info, emule_task_result_info_set> {};

struct bt_magnet_task_info_ex : task_info_ex {
    static constexpr int32_t no_status = -1;

    task_kind kind() const override { return task_kind::magnet; }

    int32_t status = no_status;
};

}  // namespace quarven
