#include "client_api/queries.h"

namespace quarven {

int32_t query_ticket(slot target, uint32_t number, keyed<uint32_t> value) {
    return refresh_and_read<download_lib_state_manager>(target, {}, number, [&](const auto& state) {
        return value.read(state) ? QUARVEN_OK : QUARVEN_NO_ANSWER_YET;
    });
}

int32_t close_ticket(slot target, ticket& activity, state_key key) {
    // Or another thread could open the next activity and post that ahead of this one's end.
    const scoped_lock lock(&global_lock());
    activity.close();
    download_lib_state_manager::get_instance().clear_value(key);
    return post(target, {});
}

}  // namespace quarven
