// A task's extra sources, traffic figures, speed limits and the cid store.
#include <windows.h>

#include "download_client/handlers/families.h"
#include "download_client/handlers/kinds.h"
#include "serialization/owned.h"

namespace quarven {
namespace {

// An answer with more entries than this is refused.
constexpr u32 max_resource_entries = 24;

void handle_get_flow_bytes(job& job) {
    using enum state_key;
    auto& state = download_lib_state_manager::get_instance();
    if (refresh_keys<u64, flow_bytes_1, flow_bytes_2, flow_bytes_3>(job)) {
        state.set_value(flow_bytes_tick, GetTickCount());
    } else {
        state.clear_value(flow_bytes_tick);
    }
}

void handle_slot_71(job& job) {
    u64 value2 = 0, value3 = 0;
    if (!job.translate() || job.ask(value2, value3) != 0) return;
    task_manager::get_instance().set_channel_values_2_3(job.client_task_id(), value2, value3);
}

// The engine's two pairs reach the host the other way round.
int32_t ask_speed_limit(job& job, u32& first, u32& second, u32& third, u32& fourth) {
    return job.ask(third, fourth, first, second);
}

// The request owns the mapping that it names, and closes it once this is over.
void handle_set_addition_info(job& job) {
    u32 size = 0, handle = 0, view = 0;
    string name;
    if (job.translate(size, name, handle, view) && handle && view && !name.empty()) job.call();
}

// Unlike the other global values, the held set survives a refresh that fails.
void handle_query_global_info_set(job& job) {
    global_info_set_request request{};
    job.decode(request);
    job.set_request(request);
    owned<global_result_info_set> set;
    if (job.ask(set) == 0) download_lib_state_manager::get_instance().set_global_info_set(set);
}

int32_t ask_count_of_resource(job& job, std::vector<resource_count_entry>& entries,
                              int32_t& value) {
    resource_count_entry room[max_resource_entries]{};
    resource_count_list list{max_resource_entries, room};
    const int32_t status = ask_task_for_fields<u32>(job, list, value);
    if (status == 0) entries.assign(room, room + list.count);
    return status;
}

void handle_get_data_bytes_of_resource(job& job) {
    u32 resource = 0;
    resource_bytes_entry room[max_resource_entries]{};
    u32_u64_list list{max_resource_entries, room};
    if (!job.translate(resource) || job.ask(list) != 0) return;
    task_manager::get_instance().set_resource_data_bytes(job.client_task_id(), resource,
                                                         {room, list.count});
}

}  // namespace

constinit const family<62, 98> resource_handlers{
    {slot::add_member_cdn_resources, task_command<u32>(222)},
    {slot::discard_member_cdn_resource, task_command(230)},
    {slot::query_flow_rate_info, global_query<u64, state_key::flow_rate_1, state_key::flow_rate_2,
                                              state_key::flow_rate_3, state_key::flow_rate_4>(223)},
    {slot::get_flow_bytes, {handle_get_flow_bytes, 287}},
    {slot::accelerate_task, task_command<string>(216)},
    {slot::submit_can_accelerate_task_opt,
     async_task_query<can_accelerate_task_result>(217).without_status()},
    {slot::set_user_id, forward(218)},
    {slot::submit_get_failure_detail_opt, async_task_query<get_failure_detail_result>(75)},
    {slot::query_downloaded_blocks,
     task_query<&task_manager::set_downloaded_blocks, owned<blocks_buffer>>(235)},
    {slot::slot_71, {handle_slot_71, 239}},
    {slot::slot_72, task_query<&task_manager::set_channel_value_1, u64>(240)},
    {slot::get_task_channel_data,
     task_query<&task_manager::set_task_channel_data, channel_values>(245)},
    {slot::get_task_res_stat_data,
     task_query<&task_manager::set_task_res_stat_data, resource_statistics>(246)},
    {slot::set_channel_switch, forward(247)},
    {slot::submit_get_score_and_level_opt,
     async_query<get_upload_credit_result>(248).failing_with(QUARVEN_QUERY_FAILED)},
    {slot::start_speed_test, forward(243)},
    {slot::submit_get_speed_test_result_opt,
     async_query<get_speed_test_result>(244).failing_with(QUARVEN_QUERY_FAILED)},
    {slot::add_peer_resource,
     task_command<u32, string, string, u16, u16, u32, u32, u32, u8, u8>(249)},
    {slot::discard_peer_resource, task_command<u32, string>(257)},
    {slot::add_no_gcid_peer_resource,
     task_command<u32, string, string, u16, u16, u32, u32, u32, u8, u8, u64>(269)},
    {slot::discard_no_gcid_peer_resource, task_command<u32, u64, string>(270)},
    {slot::submit_get_upload_data_bytes_opt,
     async_query<get_data_bytes_result>(250).failing_with(QUARVEN_QUERY_FAILED)},
    {slot::submit_on_playing_opt,
     async_query<on_playing_result>(41).failing_with(QUARVEN_QUERY_FAILED)},
    {slot::write_to_cid_store, forward(251)},
    {slot::delete_from_cid_store, forward(252)},
    {slot::clear_upload_data_bytes, forward(253)},
    {slot::limit_zv_speed, forward(254)},
    {slot::limit_zv_speed_ex, forward(255)},
    {slot::set_jmp_key, forward(256)},
    {slot::submit_get_speed_limit_opt,
     async_steps<get_speed_limit_result, ask_speed_limit>(258).failing_with(QUARVEN_QUERY_FAILED)},
    {slot::set_addition_info, {handle_set_addition_info, 271}},
    {slot::submit_get_download_data_bytes_opt,
     async_query<get_data_bytes_result>(268).failing_with(QUARVEN_QUERY_FAILED)},
    {slot::query_global_info_set, {handle_query_global_info_set, 294}},
    {slot::submit_get_count_of_resource,
     async_steps<get_count_of_resource_result, ask_count_of_resource>(262)},
    {slot::add_resources, task_command<u32, u32>(263)},
    {slot::discard_resources, task_command<u32, u32>(264)},
    {slot::get_data_bytes_of_resource, {handle_get_data_bytes_of_resource, 265}},
};

}  // namespace quarven
