// The shapes that post a refresh and answer from a store: cached query and state query.
#pragma once

#include <cstdint>

#include "client_api/posting.h"
#include "download_client/global_lock.h"
#include "download_client/stores/download_lib_state_manager.h"
#include "download_client/stores/task_manager.h"
#include "download_client/ticket.h"

namespace quarven {

// The store stays locked from before the post, so however quick the engine is, read(store) sees
// what an earlier refresh left and never half of this one.
template <class Store>
int32_t refresh_and_read(slot target, const wq_parameter_list& list, uint32_t context,
                         const auto& read) {
    Store& store = Store::get_instance();
    const scoped_lock posting_lock(&global_lock());
    const scoped_lock store_lock(&store.lock());
    const int32_t status = post(target, list, context);
    return status == QUARVEN_OK ? read(store) : status;
}

// read(store) writes through the outputs; the items make the request.
template <class Store>
int32_t query(slot target, required_pointers outputs, const auto& read, const auto&... items) {
    if (any_null(outputs)) return QUARVEN_NULL_ARGUMENT;
    const auto send = [&](const auto& list) {
        return refresh_and_read<Store>(target, list, 0, read);
    };
    return with_request(send, items...);
}

// The usual cached query: the request is the task id, and the getter takes that and the outputs.
template <class... Outputs>
int32_t cached_query(slot target, int32_t (task_manager::*getter)(int32_t, Outputs*...) const,
                     uint32_t task_id, Outputs*... outputs) {
    const auto read = [&](task_manager& tasks) { return (tasks.*getter)(task_id, outputs...); };
    return query<task_manager>(target, {outputs...}, read, task_id);
}

// A state value, and where the caller wants it.
template <class Value>
struct keyed {
    state_key key;
    Value* output;

    bool read(const download_lib_state_manager& state) const {
        if constexpr (sizeof(Value) == sizeof(uint64_t)) {
            return state.get_value64(key, output);
        } else {
            return state.get_value(key, output);
        }
    }
};

// Writes the values in order, up to the first that is missing.
template <class... Values>
int32_t state_query(slot target, keyed<Values>... values) {
    const auto read = [&](const auto& state) {
        return (values.read(state) && ...) ? QUARVEN_OK : QUARVEN_NO_ANSWER_YET;
    };
    return query<download_lib_state_manager>(target, {values.output...}, read);
}

// The state query about a ticket's activity, whose number is the request's context. May throw.
int32_t query_ticket(slot target, uint32_t number, keyed<uint32_t> value);
// Closes a ticket, forgets its state value and tells the engine. May throw.
int32_t close_ticket(slot target, ticket& activity, state_key key);

}  // namespace quarven
