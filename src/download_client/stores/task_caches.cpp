// The task table's setters and getters.
#include <algorithm>
#include <utility>

#include "download_client/stores/task_manager.h"
#include "foundation/arrays.h"
#include "serialization/info_sets.h"

namespace quarven {
namespace {

// The three kinds with an info record and an info set treat them alike.

auto storing_info(const auto& info) {
    // The closure refers to the caller's record instead of copying it, so it must run before that
    // record goes away. update runs it at once or not at all.
    return [&info](auto& task) {
        task.info = info;
        task.update_tick = GetTickCount();
    };
}

auto reading_info(auto* out, uint32_t* tick) {
    // Captures the two pointers by value, because these parameters are gone by the time the
    // closure runs.
    return [=](const auto& task) {
        if (!task.info) return QUARVEN_NO_ANSWER_YET;
        *out = *task.info;
        *tick = task.update_tick;
        return QUARVEN_OK;
    };
}

// Without memory for the copy, the previous answer stays.
template <class Set>
auto storing_set(const Set& set) {
    return [&set](auto& task) {
        // Cloned before the old set is touched, so a failed clone costs nothing but the new
        // answer.
        Set* const copy = clone_info_set(&set);
        if (!copy) return;
        copy->tick = GetTickCount();
        // Pointer and deleter are replaced together, since the member starts out with a null
        // deleter. The assignment also frees the previous set.
        task.info_set = {copy, free_info_set<Set>};
    };
}

template <class Set>
auto reading_set(Set** out) {
    return [out](const auto& task) {
        if (!task.info_set) return QUARVEN_NO_ANSWER_YET;
        // The caller gets its own copy because the next answer or remove_task frees the stored
        // set.
        Set* const copy = clone_info_set<Set>(task.info_set.get());
        if (!copy) return QUARVEN_OUT_OF_MEMORY;
        *out = copy;
        return QUARVEN_OK;
    };
}

// *count is the caller's capacity going in, and the number of items coming out.
template <class Item>
bool copy_if_room(const std::vector<Item>& items, Item* out, uint32_t* count) {
    // With 3 items and *count at 2, nothing is written and *count stays 2, so the caller does not
    // learn the size needed. With *count at 5, three items are copied and *count becomes 3.
    if (*count < items.size()) return false;
    *count = items.size();
    std::copy(items.begin(), items.end(), out);
    return true;
}

// Both arrays have the same Count, so a wrong number of pointers does not compile. Every pointer
// is written through, so none may be null.
template <class Value, size_t Count>
void copy_each(const std::array<Value, Count>& values, const std::array<Value*, Count>& out) {
    for (size_t i = 0; i < Count; ++i) *out[i] = values[i];
}

}  // namespace

// Runs the action on the task under the lock, provided the id is known, bound and of a kind that
// derives from Task. Otherwise the answer is dropped silently: the task may have been removed
// while the engine was working on it. The cast of a null entry gives null, which covers unbound
// ids.
template <class Task, class Action>
void task_manager::update(int32_t id, Action action) {
    scoped_lock lock(&lock_);
    const auto found = tasks_.find(id);
    if (found == tasks_.end()) return;
    if (auto* task = dynamic_cast<Task*>(found->second.get())) action(*task);
}

// Counterpart of update that says why there is nothing to read. The action runs under the lock, so
// it must copy out what it needs and not keep references into the task.
template <class Task, class Action>
int32_t task_manager::read(int32_t id, Action action) const {
    scoped_lock lock(&lock_);
    // Must come before the lookup: retired ids are no longer in the table and would otherwise be
    // reported as unknown.
    if (id < first_valid_id_) return QUARVEN_STALE_TASK;
    const auto found = tasks_.find(id);
    if (found == tasks_.end()) return QUARVEN_UNKNOWN_TASK;
    if (!found->second) return QUARVEN_NO_ANSWER_YET;
    const auto* task = dynamic_cast<const Task*>(found->second.get());
    // A task of another kind counts as unknown, for example a magnet task when
    // complex_task_info_ex is asked for.
    return task ? action(*task) : QUARVEN_UNKNOWN_TASK;
}

void task_manager::set_downloaded_blocks(int32_t id, const blocks_buffer& blocks) {
    update<complex_task_info_ex>(id, [&](auto& task) {
        // Replaces the whole list; blocks from earlier answers are not merged.
        task.downloaded_blocks.assign(blocks.blocks, blocks.blocks + blocks.count);
    });
}

int32_t task_manager::get_downloaded_blocks(int32_t id, blocks_buffer** out) const {
    return read<complex_task_info_ex>(id, [&](const auto& task) {
        // An empty list is not told apart from one never stored: both answer QUARVEN_OK with a
        // buffer.
        const auto& blocks = task.downloaded_blocks;
        unique_array<blocks_buffer> copy(allocate_array<blocks_buffer>(1));
        if (!blocks.empty())
            copy[0] = {blocks.size(), allocate_array<downloaded_block>(blocks.size())};
        std::copy(blocks.begin(), blocks.end(), copy[0].blocks);
        *out = copy.release();
        return QUARVEN_OK;
    });
}

void task_manager::set_channel_values_2_3(int32_t id, uint64_t value2, uint64_t value3) {
    update<complex_task_info_ex>(id, [&](auto& task) {
        // Values are numbered from 1 and the array from 0, so values 2 and 3 go to indexes 1 and
        // 2. channel_tick stays as it is, since it dates only a full set of five.
        task.channel[1] = value2;
        task.channel[2] = value3;
    });
}

void task_manager::set_channel_value_1(int32_t id, uint64_t value1) {
    update<complex_task_info_ex>(id, [&](auto& task) { task.channel[0] = value1; });
}

void task_manager::set_task_channel_data(int32_t id, const channel_values& values) {
    update<complex_task_info_ex>(id, [&](auto& task) {
        task.channel = values;
        task.channel_tick = GetTickCount();
    });
}

int32_t task_manager::get_task_channel_data(int32_t id, const std::array<uint64_t*, 5>& values,
                                            uint32_t* tick) const {
    return read<complex_task_info_ex>(id, [&](const auto& task) {
        // There is no unanswered state here: before the first store the caller gets zeros and the
        // tick at which the task was bound.
        copy_each(task.channel, values);
        *tick = task.channel_tick;
        return QUARVEN_OK;
    });
}

void task_manager::set_task_res_stat_data(int32_t id, const resource_statistics& values) {
    update<complex_task_info_ex>(id, [&](auto& task) { task.statistics = values; });
}

int32_t task_manager::get_task_res_stat_data(int32_t id,
                                             const std::array<uint32_t*, 7>& values) const {
    return read<complex_task_info_ex>(id, [&](const auto& task) {
        // Reads as seven zeros until statistics have been stored.
        copy_each(task.statistics, values);
        return QUARVEN_OK;
    });
}

void task_manager::set_resource_data_bytes(int32_t id, uint32_t resource,
                                           std::span<const resource_bytes_entry> entries) {
    update<complex_task_info_ex>(id, [&](auto& task) {
        // Creates the entry even when the span is empty, which lets the getter tell an empty
        // answer from none.
        task.resource_data_bytes[resource].assign(entries.begin(), entries.end());
    });
}

int32_t task_manager::get_resource_data_bytes(int32_t id, uint32_t resource, uint32_t* count,
                                              resource_bytes_entry* entries) const {
    return read<complex_task_info_ex>(id, [&](const auto& task) {
        const auto found = task.resource_data_bytes.find(resource);
        if (found == task.resource_data_bytes.end()) return QUARVEN_NO_ANSWER_YET;
        // A stored but empty list answers QUARVEN_OK with a count of 0.
        return copy_if_room(found->second, entries, count) ? QUARVEN_OK : QUARVEN_COUNT_TOO_SMALL;
    });
}

void task_manager::reset_need_download_files(int32_t id, uint32_t count,
                                             const uint32_t* file_indexes) {
    update<complex_task_info_ex>(id, [&](auto& task) {
        // Keeps the cached bytes of the files still wanted and drops the rest. With entries for 1,
        // 4 and 7 and the indexes 4, 9, 4, only 4 survives: extracting 9, or 4 a second time,
        // gives an empty node, and inserting that does nothing. Moving the nodes avoids copying
        // the vectors.
        auto previous = std::exchange(task.resource_data_bytes, {});
        for (const uint32_t index : std::span(file_indexes, count)) {
            task.resource_data_bytes.insert(previous.extract(index));
        }
    });
}

void task_manager::set_p2sp_task_info(int32_t id, const p2sp_task_info& info) {
    update<p2sp_task_info_ex>(id, storing_info(info));
}

int32_t task_manager::get_p2sp_task_info(int32_t id, p2sp_task_info* out, uint32_t* tick) const {
    return read<p2sp_task_info_ex>(id, reading_info(out, tick));
}

void task_manager::set_p2sp_task_info_set(int32_t id, const p2sp_task_result_info_set& set) {
    update<p2sp_task_info_ex>(id, storing_set(set));
}

int32_t task_manager::get_p2sp_task_info_set(int32_t id, p2sp_task_result_info_set** out) const {
    return read<p2sp_task_info_ex>(id, reading_set(out));
}

void task_manager::set_bt_task_info(int32_t id, const bt_task_info& info) {
    update<bt_task_info_ex>(id, storing_info(info));
}

int32_t task_manager::get_bt_task_info(int32_t id, bt_task_info* out, uint32_t* tick) const {
    return read<bt_task_info_ex>(id, reading_info(out, tick));
}

void task_manager::set_bt_task_info_set(int32_t id, const bt_task_result_info_set& set) {
    update<bt_task_info_ex>(id, storing_set(set));
}

int32_t task_manager::get_bt_task_info_set(int32_t id, bt_task_result_info_set** out) const {
    return read<bt_task_info_ex>(id, reading_set(out));
}

void task_manager::set_emule_task_info(int32_t id, const emule_task_info& info) {
    update<emule_task_info_ex>(id, storing_info(info));
}

int32_t task_manager::get_emule_task_info(int32_t id, emule_task_info* out, uint32_t* tick) const {
    return read<emule_task_info_ex>(id, reading_info(out, tick));
}

void task_manager::set_emule_task_info_set(int32_t id, const emule_task_result_info_set& set) {
    update<emule_task_info_ex>(id, storing_set(set));
}

int32_t task_manager::get_emule_task_info_set(int32_t id, emule_task_result_info_set** out) const {
    return read<emule_task_info_ex>(id, reading_set(out));
}

void task_manager::set_bt_file_info(int32_t id, uint32_t file_index, const bt_file_info& info) {
    // Adds the file on its first answer and overwrites it afterwards.
    update<bt_task_info_ex>(id, [&](auto& task) { task.file_info[file_index] = info; });
}

int32_t task_manager::get_bt_file_info(int32_t id, uint32_t file_index, uint64_t* value1,
                                       uint64_t* value2, uint32_t* value3) const {
    return read<bt_task_info_ex>(id, [&](const auto& task) {
        const auto found = task.file_info.find(file_index);
        // Other files of the same task may have answered already; each index is judged by itself.
        if (found == task.file_info.end()) return QUARVEN_NO_ANSWER_YET;
        *value1 = found->second.value1;
        *value2 = found->second.value2;
        *value3 = found->second.value3;
        return QUARVEN_OK;
    });
}

void task_manager::set_bt_sub_task_file_indexs(int32_t id, std::span<const uint32_t> indexes) {
    update<bt_task_info_ex>(
        id, [&](auto& task) { task.sub_task_file_indexes.assign(indexes.begin(), indexes.end()); });
}

int32_t task_manager::get_bt_sub_task_file_indexs(int32_t id, uint32_t* indexes,
                                                  uint32_t* count) const {
    return read<bt_task_info_ex>(id, [&](const auto& task) {
        // Before any list is stored this succeeds with a count of 0, unlike the resource bytes,
        // which report that no answer has come.
        const bool copied = copy_if_room(task.sub_task_file_indexes, indexes, count);
        return copied ? QUARVEN_OK : QUARVEN_BUFFER_TOO_SMALL;
    });
}

void task_manager::set_magnet_task_status(int32_t id, int32_t status) {
    update<bt_magnet_task_info_ex>(id, [&](auto& task) { task.status = status; });
}

int32_t task_manager::get_magnet_task_status(int32_t id, int32_t* out) const {
    return read<bt_magnet_task_info_ex>(id, [&](const auto& task) {
        // -1 is reserved for this, so storing it as a status would read as unanswered.
        if (task.status == task.no_status) return QUARVEN_NO_ANSWER_YET;
        *out = task.status;
        return QUARVEN_OK;
    });
}

}  // namespace quarven
