// Tasks that download from URLs.
#include "download_client/handlers/families.h"
#include "download_client/handlers/kinds.h"
#include "serialization/owned.h"

namespace quarven {
namespace {

// The engine's functions for these two take more than the host gives.
constexpr u32 zero = 0;

void handle_set_special_url_mark(job& job) {
    if (!job.translate()) return;
    const string mark("\1\0\0\0", 4);
    job.set_request(job.engine_task_id(), zero, mark);
    job.call();
}

void handle_set_original_url_thread_num(job& job) {
    u32 count = 0;
    if (!job.translate(count)) return;
    job.set_request(job.engine_task_id(), count, zero);
    job.call();
}

}  // namespace

constinit const family<99, 131> p2sp_handlers{
    {slot::create_new_task, task_creation<task_kind::p2sp>(60)},
    {slot::create_predownload_task, task_creation<task_kind::p2sp>(61)},
    {slot::create_continued_task, task_creation<task_kind::p2sp>(62)},
    {slot::delete_tempfile, forward(64)},
    {slot::set_res_use_strategy, task_command<u32>(65)},
    {slot::set_report_strategy, task_command<u32>(66)},
    {slot::set_res_query_cid, task_command<string>(67)},
    {slot::set_res_query_cid_with_size, task_command<string, u64>(302)},
    {slot::set_stat_ref_url, task_command<string>(68)},
    {slot::fix_pre_download_parameter, task_command<string, string, u32, string>(69)},
    {slot::set_special_url_mark, {handle_set_special_url_mark, 70}},
    {slot::set_original_url_thread_num, {handle_set_original_url_thread_num, 71}},
    {slot::start_predownload_task, task_command(73)},
    {slot::query_p2sp_task_info,
     task_query<&task_manager::set_p2sp_task_info, p2sp_task_info>(74).with_preface()},
    {slot::query_p2sp_task_info_set,
     task_query<&task_manager::set_p2sp_task_info_set, owned<p2sp_task_result_info_set>,
                p2sp_info_set_request>(293)
         .with_preface()},
    {slot::submit_get_origin_readbytes_opt, async_task_query<get_origin_readbytes_result>(76)},
    {slot::submit_get_part_cid_opt, async_task_query<get_part_cid_result>(77)},
    {slot::notify_hub_deleted, forward(78)},
    {slot::notify_hub_moved, forward(79)},
    {slot::submit_get_url_str_opt, async_query<get_url_str_result>(81)},
    {slot::update_datafile, forward(82)},
    {slot::submit_get_task_gcid_opt, async_task_query<get_task_gcid_result, u32>(84)},
    {slot::set_cookie, task_command<string>(85)},
    {slot::submit_get_dspider_ctrl_flag_opt, async_task_query<get_dspider_ctrl_flag_result>(88)},
    {slot::set_ref_send_strategy, task_command<u32, u32>(89)},
    {slot::set_file_name, task_command<string>(90)},
    {slot::set_task_hub_type, task_command<u32>(92)},
    {slot::set_beyond_global_speed_limit, task_command<u32>(99)},
    {slot::set_original_resource_retry_strategy, task_command<u32, u32, u32>(14)},
    {slot::submit_get_res_hub_info_opt,
     async_task_query<get_res_hub_info_result, u32, u32>(285).ignoring_status()},
    {slot::set_origin_request_header, task_command<string>(286)},
    {slot::add_server_resource_extendable, task_command<u32, server_resource_record>(288)},
    {slot::submit_get_p2sp_task_index_info_opt,
     async_task_query<get_p2sp_task_index_info_result, u32, u32>(291)},
};

}  // namespace quarven
