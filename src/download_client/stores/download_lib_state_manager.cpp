/*
 * Keeps the latest 32-bit and 64-bit values in two maps and one optional info set, all guarded by
 * a single lock. Writers overwrite what is there, so a reader gets the newest answer or false.
 * Values are copied out under the lock, and no reference to stored data leaves it.
 */
#include "download_client/stores/download_lib_state_manager.h"

#include "foundation/process_wide.h"
#include "serialization/info_sets.h"

namespace quarven {
namespace {

template <class Value>
bool look_up(const std::map<state_key, Value>& values, state_key key, Value* out) {
    const auto found = values.find(key);
    // On a miss *out keeps what the caller put there.
    if (found != values.end()) *out = found->second;
    return found != values.end();
}

}  // namespace

download_lib_state_manager& download_lib_state_manager::get_instance() {
    return process_wide<download_lib_state_manager>();
}

void download_lib_state_manager::release_instance() {
    download_lib_state_manager& store = get_instance();
    scoped_lock lock(&store.lock_);
    // Empties the store in place, so references from get_instance stay usable.
    store.values_.clear();
    store.values64_.clear();
    store.info_set_.reset();
}

bool download_lib_state_manager::get_value(state_key key, uint32_t* out) const {
    scoped_lock lock(&lock_);
    return look_up(values_, key, out);
}

bool download_lib_state_manager::get_value64(state_key key, uint64_t* out) const {
    scoped_lock lock(&lock_);
    return look_up(values64_, key, out);
}

void download_lib_state_manager::set_value(state_key key, uint32_t value) {
    scoped_lock lock(&lock_);
    values_[key] = value;
}

void download_lib_state_manager::set_value64(state_key key, uint64_t value) {
    scoped_lock lock(&lock_);
    values64_[key] = value;
}

void download_lib_state_manager::clear_value(state_key key) {
    scoped_lock lock(&lock_);
    // The key alone does not tell which map holds it, so both are cleared; erasing an absent key
    // does nothing.
    values_.erase(key);
    values64_.erase(key);
}

void download_lib_state_manager::set_global_info_set(const global_result_info_set& source) {
    scoped_lock lock(&lock_);
    info_set_ = source;
    // Replaces whatever tick the source carried.
    info_set_->tick = GetTickCount();
}

bool download_lib_state_manager::get_global_info_set(global_result_info_set** out) const {
    scoped_lock lock(&lock_);
    auto* const copy = info_set_ ? clone_global_result_info_set(&*info_set_) : nullptr;
    if (copy) *out = copy;
    return copy != nullptr;
}

}  // namespace quarven
