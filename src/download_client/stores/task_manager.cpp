// The ids. The caches behind them are in task_caches.cpp.
#include "download_client/stores/task_manager.h"

#include "foundation/process_wide.h"

namespace quarven {
namespace {

// Null for a kind that the engine made up.
std::unique_ptr<task_info_ex> new_task(task_kind kind) {
    switch (kind) {
    case task_kind::p2sp:
        return std::make_unique<p2sp_task_info_ex>();
    case task_kind::bt:
        return std::make_unique<bt_task_info_ex>();
    case task_kind::emule:
        return std::make_unique<emule_task_info_ex>();
    case task_kind::magnet:
        return std::make_unique<bt_magnet_task_info_ex>();
    }
    // The id then stays unbound, and reads of it keep answering QUARVEN_NO_ANSWER_YET.
    return nullptr;
}

}  // namespace

task_manager& task_manager::get_instance() {
    return process_wide<task_manager>();
}

void task_manager::release_instance() {
    task_manager& table = get_instance();
    scoped_lock lock(&table.lock_);
    table.tasks_.clear();
    table.first_valid_id_ = table.last_issued_id_ = 0;
}

// One hold of the lock, so that nobody meets the table in between and is issued an old id again.
void task_manager::retire_all_ids() {
    task_manager& table = get_instance();
    scoped_lock lock(&table.lock_);
    // Read before release_instance sets the counter to 0.
    const int32_t last = table.get_last_issued_id();
    release_instance();
    // If 7 was the last id, both fields become 8: ids up to 7 read as stale, and the next one
    // issued is 9.
    table.set_first_valid_id(last + 1);
}

int32_t task_manager::get_last_issued_id() const {
    return last_issued_id_;
}

// Takes no lock itself, so the caller must hold it. The id is added to the counter, which
// release_instance must have zeroed first.
void task_manager::set_first_valid_id(int32_t id) {
    first_valid_id_ = id;
    last_issued_id_ += id;
}

int32_t task_manager::new_task_id() {
    scoped_lock lock(&lock_);
    // The null entry makes the id known at once, before the engine has a task for it.
    tasks_[++last_issued_id_] = nullptr;
    return last_issued_id_;
}

void task_manager::bind_task(int32_t id, uint32_t engine_task_id, task_kind kind) {
    scoped_lock lock(&lock_);
    const auto found = tasks_.find(id);
    // Binds once only; a second bind would discard the caches, and a removed id is not revived.
    if (found == tasks_.end() || found->second) return;
    found->second = new_task(kind);
    if (found->second) found->second->engine_task_id = engine_task_id;
}

bool task_manager::get_engine_task_id(int32_t id, uint32_t* out) const {
    scoped_lock lock(&lock_);
    const auto found = tasks_.find(id);
    if (found == tasks_.end() || !found->second) return false;
    *out = found->second->engine_task_id;
    return true;
}

void task_manager::remove_task(int32_t id) {
    scoped_lock lock(&lock_);
    tasks_.erase(id);
}

}  // namespace quarven
