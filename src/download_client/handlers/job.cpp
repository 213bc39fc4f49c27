#include "download_client/handlers/job.h"

#include "download_client/call_info.h"
#include "download_client/download_handler.h"
#include "download_client/stores/task_manager.h"

namespace quarven {
namespace {

constexpr int32_t preface_function = 23;
constexpr uint32_t preface_value = 0x10000;

bool was_answered(call_outcome outcome) {
    if (outcome == call_outcome::restarted) throw request_abandoned{};
    return outcome == call_outcome::answered;
}

}  // namespace

uint32_t job::context() const {
    return call_.context;
}

void job::decode_list(wq_parameter_list items) const {
    if (!decode_call_params(items, call_.data.get(), call_.length)) throw request_abandoned{};
}

bool job::find_engine_task() {
    return task_manager::get_instance().get_engine_task_id(client_task_id_, &engine_task_id_);
}

// The query follows whether or not this is answered.
void job::send_preface() {
    const auto request = wq_parameter_list::of(engine_task_id_, preface_value);
    wq_parameter_list unread;
    was_answered(link_.call(preface_function, request, unread));
}

bool job::exchange(int32_t function, wq_parameter_list reply) {
    return was_answered(request_ ? link_.call(function, *request_, reply)
                                 : link_.call_raw(function, call_.data.get(), call_.length, reply));
}

}  // namespace quarven
