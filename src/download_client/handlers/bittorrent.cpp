// BitTorrent and magnet tasks.
#include "download_client/handlers/bt_info_set.h"
#include "download_client/handlers/families.h"
#include "download_client/handlers/kinds.h"
#include "download_client/ticket.h"

namespace quarven {
namespace {

using u32_array = param_buffer<u32>;

void handle_query_bt_file_info(job& job) {
    u32 file_index = 0;
    bt_file_info info{};
    if (!job.translate(file_index) || job.ask(info.value1, info.value2, info.value3) != 0) return;
    task_manager::get_instance().set_bt_file_info(job.client_task_id(), file_index, info);
}

void handle_query_bt_reimport_progress(job& job) {
    std::optional<u32> progress;
    if (u32 value = 0; job.call(value)) progress = value;
    store_for_ticket(job, reimport_ticket(), state_key::reimport_progress, progress);
}

void handle_query_bt_p2sp_sub_task_file_indexs(job& job) {
    u32 capacity = 0, unused = 0;
    u32_array indexes;
    if (!job.translate(capacity) || job.ask(indexes, unused) != 0) return;
    task_manager::get_instance().set_bt_sub_task_file_indexs(job.client_task_id(),
                                                             {indexes.items, indexes.count});
}

}  // namespace

constinit const family<132, 161> bittorrent_handlers{
    {slot::create_new_bt_task, task_creation<task_kind::bt>(101)},
    {slot::create_new_bt_task_u, task_creation<task_kind::bt>(282)},
    {slot::create_continued_bt_task, task_creation<task_kind::bt>(102)},
    {slot::create_continued_bt_task_u, task_creation<task_kind::bt>(283)},
    {slot::create_upload_bt_task, task_creation<task_kind::bt>(103)},
    {slot::create_upload_bt_task_u, task_creation<task_kind::bt>(274)},
    {slot::set_bt_task_stat_para, task_command<string, string, string, u32>(104)},
    {slot::set_bt_task_stat_para_u, task_command<wstring, wstring, wstring, u32>(275)},
    {slot::reset_bt_task_need_download_file, task_command<u32_array>(105)},
    {slot::set_bt_file_download_order, task_command<u32_array>(106)},
    {slot::submit_notify_hub_bt_deleted_opt,
     async_query<notify_hub_bt_deleted_result>(110).without_status()},
    {slot::submit_notify_hub_bt_deleted_opt_u,
     async_query<notify_hub_bt_deleted_result>(276).without_status()},
    {slot::notify_hub_bt_moved, forward(111)},
    {slot::notify_hub_bt_moved_u, forward(277)},
    {slot::submit_get_bt_file_id_opt, async_task_query<get_bt_file_id_result, u32>(112)},
    {slot::query_bt_file_info, handler{handle_query_bt_file_info, 113}.with_preface()},
    {slot::query_bt_task_info, task_query<&task_manager::set_bt_task_info, bt_task_info>(114)},
    {slot::query_bt_task_info_set, {handle_query_bt_task_info_set, 299}},
    {slot::submit_start_bt_reimport_task_opt,
     async_query<start_bt_reimport_task_result>(116).without_status()},
    {slot::submit_start_bt_reimport_task_opt_u,
     async_query<start_bt_reimport_task_result>(278).without_status()},
    {slot::query_bt_reimport_progress, {handle_query_bt_reimport_progress, 119}},
    {slot::close_bt_reimport_task, forward(118)},
    {slot::submit_get_torrent_file_path_opt, async_query<get_bt_torrent_file_path_result_u>(279)},
    {slot::submit_get_bt_reimport_root_path_opt,
     async_query<get_bt_reimport_root_path_result_u>(280)},
    {slot::set_dap_priority_list, task_command<u32_array>(121)},
    {slot::query_bt_p2sp_sub_task_file_indexs, {handle_query_bt_p2sp_sub_task_file_indexs, 224}},
    {slot::submit_get_max_bt_temp_filesize_opt,
     async_task_query<get_max_bt_temp_filesize_result>(259)},
    {slot::create_magnet_task, task_creation<task_kind::magnet>(232)},
    {slot::create_magnet_task_u, task_creation<task_kind::magnet>(281)},
    {slot::get_magnet_task_status, task_query<&task_manager::set_magnet_task_status, int32_t>(233)},
};

}  // namespace quarven
