#include "client_api/posting.h"

#include <utility>

#include "download_client/asyn_handle_thread.h"
#include "download_client/global_lock.h"
#include "download_client/stores/operation_manager.h"
#include "download_client/stores/task_manager.h"
#include "foundation/scope_guard.h"

namespace quarven {
namespace {

// The lock keeps a restart from falling between the reservation and the post, or its undoing.
int32_t post_reserved(slot target, const wq_parameter_list& list, uint32_t& id_out,
                      const auto& reserve, const auto& undo) {
    const scoped_lock lock(&global_lock());
    const uint32_t id = reserve();
    scope_guard reservation([&] { undo(id); });
    id_out = id;
    const int32_t status = post(target, list, id);
    if (status == QUARVEN_OK) reservation.dismiss();
    return status;
}

}  // namespace

int32_t post(slot target, const wq_parameter_list& list, uint32_t context,
             std::unique_ptr<file_mapping> mapping) {
    const scoped_lock lock(&global_lock());
    const bool queued = asyn_handle_thread::instance().post(static_cast<int32_t>(target), list,
                                                            context, std::move(mapping));
    return queued ? QUARVEN_OK : QUARVEN_POST_FAILED;
}

int32_t post_operation(slot target, const wq_parameter_list& list, uint32_t& operation_id) {
    operation_manager& operations = operation_manager::get_instance();
    return post_reserved(
        target, list, operation_id, [&] { return operations.new_operation_id(); },
        [&](uint32_t id) { operations.erase_operation(id); });
}

int32_t post_creation(slot target, const wq_parameter_list& list, uint32_t& task_id) {
    task_manager& tasks = task_manager::get_instance();
    return post_reserved(
        target, list, task_id, [&] { return tasks.new_task_id(); },
        [&](uint32_t id) { tasks.remove_task(id); });
}

}  // namespace quarven
