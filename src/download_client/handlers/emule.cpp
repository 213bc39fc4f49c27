// eMule tasks, ed2k servers and the reimport of temporary files.
#include "download_client/handlers/answer_room.h"
#include "download_client/handlers/families.h"
#include "download_client/handlers/kinds.h"
#include "serialization/owned.h"

namespace quarven {
namespace {

int32_t ask_server_list(job& job, std::vector<emule_server_record>& servers) {
    u32 capacity = 0;
    job.decode(capacity);
    auto room =
        room_for_answer<emule_server_record>(capacity, least_wire_size<emule_server_record>);
    emule_server_list list{room.data(), static_cast<int32_t>(room.size())};
    const int32_t status = job.ask(list);
    if (status == 0 && list.count > 0) servers.assign(room.begin(), room.begin() + list.count);
    return status;
}

// The engine's code is for the reader to weigh; it is not the status.
int32_t ask_reimport_result(job& job, u32& state, u64& value, int32_t& engine_code) {
    return job.call(engine_code, state, value) ? 0 : job.failure_status();
}

// For the next two queries the engine's success is 1 and its failure 0.
int32_t exchange_0_and_1(int32_t status) {
    return status == 0 || status == 1 ? 1 - status : status;
}

int32_t ask_reimport_link(job& job, string& link) {
    u32 unused = 0;
    return exchange_0_and_1(job.ask(link, unused));
}

int32_t ask_reimport_file_name(job& job, string& first, string& second) {
    u32 unused = 0;
    return exchange_0_and_1(job.ask(first, second, unused, unused));
}

}  // namespace

constinit const family<162, 197> emule_handlers{
    {slot::create_new_emule_task, task_creation<task_kind::emule>(127)},
    {slot::create_continued_emule_task, task_creation<task_kind::emule>(129)},
    {slot::set_emule_task_stat_para, task_command<string, string, u32>(132)},
    {slot::delete_emule_temp_files, forward(136)},
    {slot::submit_get_emule_task_cid_opt, async_task_query<get_emule_task_cid_result, u32>(140)},
    {slot::submit_get_emule_task_gcid_opt, async_task_query<get_emule_task_gcid_result, u32>(142)},
    {slot::query_emule_task_info,
     task_query<&task_manager::set_emule_task_info, emule_task_info>(145).with_preface()},
    {slot::query_emule_task_info_set,
     task_query<&task_manager::set_emule_task_info_set, owned<emule_task_result_info_set>,
                emule_info_set_request>(296)
         .with_preface()},
    {slot::submit_import_clients_credit_opt,
     async_query<import_clients_credit_result>(147).without_status()},
    {slot::set_emule_crypt_option, forward(149)},
    {slot::query_emule_status,
     global_query<u32, state_key::emule_status_1, state_key::emule_status_2,
                  state_key::emule_status_3>(150)
         .without_status()},
    {slot::submit_get_emule_server_list_opt,
     async_steps<get_emule_server_list_result, ask_server_list>(151)},
    {slot::submit_get_emule_server_info_opt, async_query<get_emule_server_info_result>(152)},
    {slot::submit_get_ed2k_server_link_opt, async_query<get_ed2k_server_link_result>(153)},
    {slot::submit_get_emule_server_count_opt, async_query<get_emule_server_count_result>(154)},
    {slot::add_emule_server, forward(155)},
    {slot::add_emule_server_byLink, forward(156)},
    {slot::delete_emule_server, forward(157)},
    {slot::submit_fetch_server_connection_info_opt,
     async_query<fetch_server_connection_info_result>(158)},
    {slot::connect_emule_server, forward(159)},
    {slot::stop_emule_server, forward(160)},
    {slot::set_emule_server_priority, forward(161)},
    {slot::emule_tempfile_reimport, forward(163)},
    {slot::submit_get_emule_tempfile_reimport_result_opt,
     async_steps<get_emule_tempfile_reimport_result, ask_reimport_result>(164)},
    {slot::submit_get_reimport_ed2k_link_opt,
     async_steps<get_reimport_ed2k_link_result, ask_reimport_link>(165)},
    {slot::submit_get_reimport_file_name_opt,
     async_steps<get_reimport_file_name_result, ask_reimport_file_name>(166)},
    {slot::erase_emule_tempfile_reimport_result, forward(167)},
    {slot::set_compress_enable, forward(168)},
    {slot::set_secureident_option, forward(169)},
    {slot::set_crypt_option, forward(170)},
    {slot::set_kad_enable, forward(171)},
    {slot::set_ed2k_enable, forward(172)},
    {slot::set_emule_kad_port, forward(173)},
    {slot::set_emule_listen_port, forward(174)},
    {slot::set_nichname, forward(175)},
    {slot::set_AICH_enable, forward(212)},
};

}  // namespace quarven
