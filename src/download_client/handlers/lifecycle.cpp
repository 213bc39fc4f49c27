// Start, the host's identity, global limits, proxy verification, and what every task understands.
#include "download_client/handlers/families.h"
#include "download_client/handlers/kinds.h"
#include "download_client/ticket.h"

namespace quarven {
namespace {

void handle_query_verify_proxy_result(job& job) {
    // The host knows this one answer of the engine's under another number.
    constexpr u32 engine_number = 19860508;
    constexpr u32 host_number = 4;
    std::optional<u32> verdict;
    if (u32 value = 0; job.call(value)) verdict = value == engine_number ? host_number : value;
    store_for_ticket(job, verification_ticket(), state_key::proxy_verification, verdict);
}

// The host is done with the id whatever the engine makes of the call.
void handle_delete_task(job& job) {
    const bool bound = job.translate();
    task_manager::get_instance().remove_task(job.client_task_id());
    if (bound) job.call();
}

}  // namespace

constinit const family<0, 20> lifecycle_handlers{
    {slot::init, forward(214)},
    {slot::register_client, forward(1)},
    {slot::set_product_version, forward(236)},
    {slot::set_product_flag, forward(237)},
    {slot::set_partner_id, forward(238)},
    {slot::set_hub_proxy, forward(3)},
    {slot::set_cur_language, forward(5)},
    {slot::asyn_verify_proxy, forward(6)},
    {slot::query_verify_proxy_result, {handle_query_verify_proxy_result, 8}},
    {slot::cancel_verify_proxy, forward(7)},
    {slot::set_speed_limit, forward(9)},
    {slot::cancel_speed_limit, forward(10)},
    {slot::set_zv_file_system_bufsize, forward(12)},
    {slot::set_zv_file_system_flush_bufsize, forward(13)},
    {slot::set_proxy_info, task_command<u32, proxy_record>(15)},
    {slot::start_task, task_command(16)},
    {slot::stop_task, task_command(17)},
    {slot::delete_task, {handle_delete_task, 19}},
    {slot::set_task_type, task_command<u32>(20)},
    {slot::set_syn_connection_limit, forward(27)},
    {slot::set_global_connection_limit, forward(29)},
};

}  // namespace quarven
