// Ports, network switches and states, playback, and server and CDN resources.
#include "download_client/handlers/answer_room.h"
#include "download_client/handlers/families.h"
#include "download_client/handlers/kinds.h"
#include "foundation/scope_guard.h"

namespace quarven {
namespace {

// The status is the whole answer.
int32_t ask_dispatch_support(job& job, int32_t& supported) {
    u32 strategy = 0;
    if (!job.translate(strategy)) return QUARVEN_UNKNOWN_TASK;
    const int32_t status = job.ask();
    supported = status == 0;
    return status;
}

int32_t ask_acc_cdn_info(job& job, std::vector<acc_cdn_record>& records, int32_t& value) {
    u32 selector = 0, capacity = 0;
    if (!job.translate(selector, capacity)) return QUARVEN_UNKNOWN_TASK;
    auto room = room_for_answer<acc_cdn_record>(capacity, least_listed_acc_cdn_size);
    acc_cdn_list list{room.size(), room.data()};
    const int32_t status = job.ask(list, value);
    if (status == 0) records.assign(list.records, list.records + list.count);
    return status;
}

// The counts come first, then the gcid. Counts without a gcid are still a good answer.
int32_t ask_counts_and_gcid(job& job, u32& count1, u32& count2, string& gcid) {
    constexpr int32_t gcid_function = 284;
    u32 value1 = 0, value2 = 0;
    if (!job.translate(value1, value2)) return QUARVEN_UNKNOWN_TASK;
    job.set_request(job.engine_task_id(), value1);
    if (const int32_t status = job.ask(count1, count2); status != 0) return status;

    job.set_request(job.engine_task_id(), value1, value2);
    int32_t status = 0;
    if (!job.call_function(gcid_function, status, gcid)) return job.failure_status();
    if (status != 0) gcid.clear();
    return 0;
}

// Gives a task up: any answer ends its client task id.
int32_t transfer_task_away(job& job, u32& engine_task_id) {
    if (!job.translate()) return QUARVEN_UNKNOWN_TASK;
    engine_task_id = job.engine_task_id();
    int32_t status = 0;
    if (!job.call(status)) return job.failure_status();
    task_manager::get_instance().remove_task(job.client_task_id());
    return status;
}

// Takes over a task that the engine has already, under a client task id issued for it.
int32_t transfer_task_here(job& job, u32& /* unused */) {
    u32 engine_task_id = 0, value = 0, kind = 0;
    int32_t client_task_id = 0;
    job.decode(engine_task_id, value, client_task_id);
    task_manager& tasks = task_manager::get_instance();
    scope_guard removal([&] { tasks.remove_task(client_task_id); });
    job.set_request(engine_task_id, value);
    if (job.ask(kind) != 0) return job.failure_status();
    tasks.bind_task(client_task_id, engine_task_id, task_kind{kind});
    removal.dismiss();
    return 0;
}

// One byte from the engine, a whole word for the host.
int32_t ask_head_first_status(job& job, u32& word) {
    u8 byte = 0;
    const int32_t status = ask_task_for_fields<u32>(job, byte);
    word = byte;
    return status;
}

}  // namespace

constinit const family<21, 61> network_handlers{
    {slot::submit_get_play_port_opt, async_query<get_play_port_result>(30).without_status()},
    {slot::set_upload_speed_limit, forward(31)},
    {slot::query_current_upload_speed,
     global_query<u32, state_key::upload_speed_1, state_key::upload_speed_2>(32)},
    {slot::submit_get_is_support_dispatch_strategy_opt,
     async_steps<get_is_support_dispatch_strategy_result, ask_dispatch_support>(33)},
    {slot::set_dispatch_strategy, task_command<u32>(34)},
    {slot::set_listen_port, forward(35)},
    {slot::set_dht_switch, forward(36)},
    {slot::set_upnp_switch, forward(37)},
    {slot::query_dht_status, global_query<u32, state_key::dht_status>(38)},
    {slot::query_upnp_status, global_query<u32, state_key::upnp_status>(39)},
    {slot::query_net_type, global_query<u32, state_key::net_type>(40).without_status()},
    {slot::set_user_name, forward(44)},
    {slot::notify_del_uncomp_task, forward(47)},
    {slot::set_speed_limit_mode, forward(48)},
    {slot::submit_get_play_id_opt, async_task_query<get_play_id_result>(49)},
    {slot::set_complete_file_name, task_command<string>(50)},
    {slot::query_network_status, global_query<u32, state_key::network_status>(54)},
    {slot::set_user_agent, task_command<string>(273)},
    {slot::re_query_task_resource_info, task_command(303)},
    {slot::submit_get_listen_port_opt, async_query<get_listen_port_result>(226)},
    {slot::submit_get_default_listen_port_opt, async_query<get_default_listen_port_result>(227)},
    {slot::add_server_resource, task_command<string, string, string, u32>(219)},
    {slot::add_server_resource_ex, task_command<string, string, string, u32, u32>(260)},
    {slot::remove_server_resource_ex, task_command<string, u32, u32>(261)},
    {slot::submit_get_acc_cdn_resource_count_opt,
     async_task_query<get_acc_cdn_resource_count_result, u32>(220).ignoring_status()},
    {slot::submit_get_acc_cdn_info_opt,
     async_steps<get_acc_cdn_info_result, ask_acc_cdn_info>(221)},
    {slot::submit_get_rmt_task_status_opt,
     async_task_query<get_rmt_task_status_result, u32>(266).ignoring_status()},
    {slot::submit_get_acc_cdn_res_count_and_gcid_opt,
     async_steps<get_acc_cdn_res_count_and_gcid_result, ask_counts_and_gcid>(220)},
    {slot::slot_49, async_steps<request_transfer_task_result, transfer_task_away>(297)},
    {slot::slot_50, async_steps<request_transfer_task_result, transfer_task_here>(60)},
    {slot::set_need_download_video_file_index, task_command<u32, u32>(289)},
    {slot::submit_get_head_first_status_opt,
     async_steps<get_head_first_status_result, ask_head_first_status>(290)},
    {slot::forbid_pipes, forward(267)},
    {slot::set_dcdn_quota, forward(295)},
    {slot::add_dcdn_task, forward(309)},
    {slot::delete_dcdn_task, forward(310)},
    {slot::set_over_story_application, forward(304)},
    {slot::slot_58, forward(305)},
    {slot::add_process_to_protected_process_list, forward(306)},
    {slot::remove_process_from_proteced_process_list, forward(307)},
    {slot::notify_current_lan_user_count, forward(308)},
};

}  // namespace quarven
