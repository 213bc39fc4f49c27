// The result of each asynchronous query, with its fields in the order its reader hands them out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "download_client/stores/operation_result.h"
#include "quarven_client/records.h"

namespace quarven {

// Ports, playback and accelerated resources
struct get_play_port_result : result_of<uint16_t> {};
// Signed and unsigned fields make different shapes: payload_of<uint32_t> answers null for this
// one.
struct get_is_support_dispatch_strategy_result : result_of<int32_t> {};
struct get_play_id_result : result_of<uint64_t> {};
struct get_listen_port_result : result_of<uint16_t, uint16_t> {};
// Same shape as get_listen_port_result, so one reader of two uint16_t fields serves both.
struct get_default_listen_port_result : result_of<uint16_t, uint16_t> {};
struct get_acc_cdn_resource_count_result : result_of<int32_t, int32_t> {};
// The vector owns its records, so they are freed with the result when the operation is erased.
struct get_acc_cdn_info_result : result_of<std::vector<acc_cdn_record>, int32_t> {};
struct get_rmt_task_status_result : result_of<uint8_t> {};
// The shape includes the order of the fields: a reader must name two uint32_t and then the string,
// or it gets null.
struct get_acc_cdn_res_count_and_gcid_result : result_of<uint32_t, uint32_t, std::string> {};
struct request_transfer_task_result : result_of<uint32_t> {};
struct get_head_first_status_result : result_of<uint32_t> {};

// Statistics and limits
struct can_accelerate_task_result : result_of<uint32_t> {};
struct get_failure_detail_result : result_of<uint32_t> {};
// Shares its shape with get_speed_test_result, so a reader cannot tell the two apart if it is
// given the wrong operation id.
struct get_upload_credit_result : result_of<uint32_t, uint32_t, uint32_t> {};
struct get_speed_test_result : result_of<uint32_t, uint32_t, uint32_t> {};
struct get_data_bytes_result : result_of<uint64_t> {};
// Has no payload, so the status is the whole answer.
struct on_playing_result : result_of<> {};
struct get_speed_limit_result : result_of<uint32_t, uint32_t, uint32_t, uint32_t> {};
struct get_count_of_resource_result : result_of<std::vector<resource_count_entry>, int32_t> {};

// P2SP
struct get_origin_readbytes_result : result_of<uint64_t> {};
struct get_part_cid_result : result_of<std::string> {};
// Two strings are another shape than one: payload_of<std::string> answers null here.
struct get_url_str_result : result_of<std::string, std::string> {};
struct get_task_gcid_result : result_of<std::string> {};
struct get_dspider_ctrl_flag_result : result_of<int32_t> {};
struct get_res_hub_info_result : result_of<uint32_t, std::string, std::string, uint64_t> {};
struct get_p2sp_task_index_info_result : result_of<std::string, std::string, uint64_t> {};

// BitTorrent
struct notify_hub_bt_deleted_result : result_of<uint32_t> {};
struct get_bt_file_id_result : result_of<bt_file_id> {};
struct start_bt_reimport_task_result : result_of<uint32_t> {};
// Wide strings form a shape of their own, which a reader of std::string does not match.
struct get_bt_torrent_file_path_result_u : result_of<std::wstring> {};
struct get_bt_reimport_root_path_result_u : result_of<std::wstring> {};
struct get_max_bt_temp_filesize_result : result_of<uint64_t> {};

// eMule
struct get_emule_task_cid_result : result_of<std::string> {};
struct get_emule_task_gcid_result : result_of<std::string> {};
struct import_clients_credit_result : result_of<uint32_t> {};
// The whole list is one field, a vector, whereas get_emule_server_info_result holds a bare record;
// the two need different readers.
struct get_emule_server_list_result : result_of<std::vector<emule_server_record>> {};
struct get_emule_server_info_result : result_of<emule_server_record> {};
struct get_ed2k_server_link_result : result_of<std::string> {};
struct get_emule_server_count_result : result_of<uint32_t> {};
struct fetch_server_connection_info_result : result_of<std::string, uint32_t> {};
// The state, the value and the engine's result code.
struct get_emule_tempfile_reimport_result : result_of<uint32_t, uint64_t, int32_t> {};
struct get_reimport_ed2k_link_result : result_of<std::string> {};
struct get_reimport_file_name_result : result_of<std::string, std::string> {};

}  // namespace quarven
