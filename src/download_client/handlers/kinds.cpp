#include "download_client/handlers/kinds.h"

#include "download_client/ticket.h"
#include "foundation/scope_guard.h"

namespace quarven {

void create_task(job& job, task_kind kind) {
    task_manager& tasks = task_manager::get_instance();
    const auto id = static_cast<int32_t>(job.context());
    // Harmless after a restart too: the id is gone by then, and is never issued again.
    scope_guard removal([&] { tasks.remove_task(id); });
    u32 engine_task_id = 0;
    if (job.ask(engine_task_id) != 0) return;
    tasks.bind_task(id, engine_task_id, kind);
    removal.dismiss();
}

void store_for_ticket(const job& job, const ticket& owner, state_key key,
                      std::optional<u32> value) {
    auto& state = download_lib_state_manager::get_instance();
    if (value) {
        owner.if_current(job.context(), [&] { state.set_value(key, *value); });
    } else {
        state.clear_value(key);
    }
}

}  // namespace quarven
