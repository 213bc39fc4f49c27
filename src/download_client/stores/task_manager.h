#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "download_client/stores/task_info_ex.h"
#include "foundation/critical_section.h"
#include "quarven_client/info_sets.h"

namespace quarven {

// The host's task ids: the engine task each stands for, and the engine's last answers about it.
// An id is issued when its creation is posted and bound when the engine has accepted it.
class task_manager {
public:
    virtual ~task_manager() = default;

    static task_manager& get_instance();
    // Back to a table that has issued nothing.
    static void release_instance();
    // Drops every task. The ids issued so far become stale and are never issued again.
    static void retire_all_ids();

    // Every operation takes it. A caller may too, to keep the worker out for longer.
    critical_section& lock() const { return lock_; }

    int32_t new_task_id();
    // Does nothing unless the id is issued and not bound yet.
    void bind_task(int32_t id, uint32_t engine_task_id, task_kind kind);
    bool get_engine_task_id(int32_t id, uint32_t* out) const;
    void remove_task(int32_t id);

    // The setters do nothing unless the id is bound to a task of a kind that has the cache.
    void set_downloaded_blocks(int32_t id, const blocks_buffer& blocks);
    void set_channel_values_2_3(int32_t id, uint64_t value2, uint64_t value3);
    void set_channel_value_1(int32_t id, uint64_t value1);
    void set_task_channel_data(int32_t id, const channel_values& values);
    void set_task_res_stat_data(int32_t id, const resource_statistics& values);
    void set_resource_data_bytes(int32_t id, uint32_t resource,
                                 std::span<const resource_bytes_entry> entries);
    void set_p2sp_task_info(int32_t id, const p2sp_task_info& info);
    void set_bt_task_info(int32_t id, const bt_task_info& info);
    void set_emule_task_info(int32_t id, const emule_task_info& info);
    void set_p2sp_task_info_set(int32_t id, const p2sp_task_result_info_set& set);
    void set_bt_task_info_set(int32_t id, const bt_task_result_info_set& set);
    void set_emule_task_info_set(int32_t id, const emule_task_result_info_set& set);
    void set_bt_file_info(int32_t id, uint32_t file_index, const bt_file_info& info);
    void set_bt_sub_task_file_indexs(int32_t id, std::span<const uint32_t> indexes);
    void set_magnet_task_status(int32_t id, int32_t status);

    // Forgets the data bytes of every file but these.
    void reset_need_download_files(int32_t id, uint32_t count, const uint32_t* file_indexes);

    // The getters answer a status for the host and write only when it is QUARVEN_OK. A task of a
    // kind without the cache counts as unknown. No pointer may be null.

    // The buffer and its blocks are one allocate_array each.
    int32_t get_downloaded_blocks(int32_t id, blocks_buffer** out) const;
    int32_t get_task_channel_data(int32_t id, const std::array<uint64_t*, 5>& values,
                                  uint32_t* tick) const;
    int32_t get_task_res_stat_data(int32_t id, const std::array<uint32_t*, 7>& values) const;
    int32_t get_resource_data_bytes(int32_t id, uint32_t resource, uint32_t* count,
                                    resource_bytes_entry* entries) const;
    int32_t get_p2sp_task_info(int32_t id, p2sp_task_info* out, uint32_t* tick) const;
    int32_t get_bt_task_info(int32_t id, bt_task_info* out, uint32_t* tick) const;
    int32_t get_emule_task_info(int32_t id, emule_task_info* out, uint32_t* tick) const;
    int32_t get_p2sp_task_info_set(int32_t id, p2sp_task_result_info_set** out) const;
    int32_t get_bt_task_info_set(int32_t id, bt_task_result_info_set** out) const;
    int32_t get_emule_task_info_set(int32_t id, emule_task_result_info_set** out) const;
    int32_t get_bt_file_info(int32_t id, uint32_t file_index, uint64_t* value1, uint64_t* value2,
                             uint32_t* value3) const;
    int32_t get_bt_sub_task_file_indexs(int32_t id, uint32_t* indexes, uint32_t* count) const;
    int32_t get_magnet_task_status(int32_t id, int32_t* out) const;

private:
    int32_t get_last_issued_id() const;
    void set_first_valid_id(int32_t id);

    // Both run the action under the lock, on the task as that kind.
    template <class Task, class Action>
    void update(int32_t id, Action action);
    template <class Task, class Action>
    int32_t read(int32_t id, Action action) const;

    mutable critical_section lock_;
    int32_t first_valid_id_ = 0;
    int32_t last_issued_id_ = 0;
    std::map<int32_t, std::unique_ptr<task_info_ex>> tasks_;  // Null: not bound yet.
};

}  // namespace quarven
