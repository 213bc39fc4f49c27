/*
 * Hands out operation ids and holds one result slot for each, under one lock. A null slot means
 * reserved but unanswered, and set_result fills it at most once.
 */
#include "download_client/stores/operation_manager.h"

#include "foundation/process_wide.h"

namespace quarven {

operation_manager& operation_manager::get_instance() {
    return process_wide<operation_manager>();
}

void operation_manager::release_instance() {
    operation_manager& store = get_instance();
    scoped_lock lock(&store.lock_);
    store.operations_.clear();
    store.last_id_ = 0;
}

uint32_t operation_manager::new_operation_id() {
    scoped_lock lock(&lock_);
    operations_[++last_id_] = nullptr;
    return last_id_;
}

bool operation_manager::set_result(uint32_t id, std::unique_ptr<operation_result> result) {
    scoped_lock lock(&lock_);
    const auto found = operations_.find(id);
    // An erased id is not created again, so an answer arriving after erase_operation is dropped.
    if (found == operations_.end() || found->second) return false;
    found->second = std::move(result);
    return true;
}

void operation_manager::erase_operation(uint32_t id) {
    scoped_lock lock(&lock_);
    operations_.erase(id);
}

}  // namespace quarven
