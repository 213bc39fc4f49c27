// The shapes of the exports that post and are done: setter, submit and task creator. Each takes the
// slot and then the request's items in order, as integers or as the wrappers of arguments.h.
#pragma once

#include <cstdint>
#include <memory>

#include "client_api/arguments.h"
#include "download_client/slot.h"
#include "foundation/exception_barrier.h"
#include "foundation/file_mapping.h"
#include "quarven_client.h"
#include "serialization/wq_parameter_list.h"

namespace quarven {

// These answer QUARVEN_OK or QUARVEN_POST_FAILED, and may throw.
int32_t post(slot target, const wq_parameter_list& list, uint32_t context = 0,
             std::unique_ptr<file_mapping> mapping = {});
// Each writes a new id before the list is encoded, and takes it back unless the request is queued.
int32_t post_operation(slot target, const wq_parameter_list& list, uint32_t& operation_id);
int32_t post_creation(slot target, const wq_parameter_list& list, uint32_t& task_id);

// The exception barrier of an export that posts.
int32_t posting(const auto& body) {
    return exception_barrier(body, QUARVEN_POST_FAILED);
}

// What every shape starts with: checks the items, builds their list and hands it to send.
int32_t with_request(const auto& send, const auto&... items) {
    if (!(is_valid(items) && ...)) return QUARVEN_NULL_ARGUMENT;
    const auto send_values = [&](const auto&... values) {
        return send(wq_parameter_list::of(values...));
    };
    return posting([&] { return send_values(value_of(items)...); });
}

int32_t setter(slot target, const auto&... items) {
    return with_request([=](const auto& list) { return post(target, list); }, items...);
}

int32_t submit(slot target, uint32_t* operation_id, const auto&... items) {
    if (!operation_id) return QUARVEN_NULL_ARGUMENT;
    const auto send = [=](const auto& list) { return post_operation(target, list, *operation_id); };
    return with_request(send, items...);
}

int32_t task_creator(slot target, uint32_t* task_id, const auto&... items) {
    if (!task_id) return QUARVEN_NULL_ARGUMENT;
    const auto send = [=](const auto& list) { return post_creation(target, list, *task_id); };
    return with_request(send, items...);
}

}  // namespace quarven
