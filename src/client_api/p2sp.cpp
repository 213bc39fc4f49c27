#include <string>

#include "client_api/posting.h"
#include "client_api/queries.h"
#include "client_api/results.h"

using namespace quarven;

namespace {

// These requests end with the new task id. The list holds its address, and is encoded only once
// the id has been written there.
int32_t create_p2sp_task(slot target, uint32_t* task_id, const auto&... texts) {
    return task_creator(target, task_id, texts..., required_record(task_id));
}

text_argument<char> required_cid(const uint8_t* cid) {
    return required(reinterpret_cast<const char*>(cid), QUARVEN_CID_SIZE);
}

}  // namespace

// Creation

int32_t QUARVEN_CALL create_new_task(const char* s1, uint32_t s1_len, const char* s2,
                                     uint32_t s2_len, const char* s3, uint32_t s3_len,
                                     const char* s4, uint32_t s4_len, const char* s5,
                                     uint32_t s5_len, uint32_t* task_id) {
    return create_p2sp_task(slot::create_new_task, task_id, required(s1, s1_len),
                            optional(s2, s2_len), optional(s3, s3_len), required(s4, s4_len),
                            optional(s5, s5_len));
}

int32_t QUARVEN_CALL create_continued_task(const char* s1, uint32_t s1_len, const char* s2,
                                           uint32_t s2_len, const char* s3, uint32_t s3_len,
                                           const char* s4, uint32_t s4_len, const char* s5,
                                           uint32_t s5_len, uint32_t* task_id) {
    return create_p2sp_task(slot::create_continued_task, task_id, required(s1, s1_len),
                            optional(s2, s2_len), optional(s3, s3_len), required(s4, s4_len),
                            required(s5, s5_len));
}

int32_t QUARVEN_CALL create_predownload_task(const char* s1, uint32_t s1_len, const char* s2,
                                             uint32_t s2_len, uint32_t* task_id) {
    return create_p2sp_task(slot::create_predownload_task, task_id, required(s1, s1_len),
                            optional(s2, s2_len), required(""));
}

int32_t QUARVEN_CALL start_predownload_task(uint32_t task_id) {
    return setter(slot::start_predownload_task, task_id);
}

int32_t QUARVEN_CALL fix_pre_download_parameter(uint32_t task_id, const char* s1, uint32_t s1_len,
                                                const char* s2, uint32_t s2_len, uint32_t value,
                                                const char* s3, uint32_t s3_len) {
    return setter(slot::fix_pre_download_parameter, task_id, optional(s1, s1_len),
                  optional(s2, s2_len), value, optional(s3, s3_len));
}

// Settings

int32_t QUARVEN_CALL set_file_name(uint32_t task_id, const char* name, uint32_t name_len) {
    return setter(slot::set_file_name, task_id, required(name, name_len));
}

int32_t QUARVEN_CALL set_cookie(uint32_t task_id, const char* cookie, uint32_t cookie_len) {
    return setter(slot::set_cookie, task_id, required(cookie, cookie_len));
}

int32_t QUARVEN_CALL set_origin_request_header(uint32_t task_id, const char* header,
                                               uint32_t header_len) {
    return setter(slot::set_origin_request_header, task_id, required(header, header_len));
}

int32_t QUARVEN_CALL set_stat_ref_url(uint32_t task_id, const char* url, uint32_t url_len) {
    return setter(slot::set_stat_ref_url, task_id, required(url, url_len));
}

int32_t QUARVEN_CALL set_ref_send_strategy(uint32_t task_id, uint32_t value1, uint32_t value2) {
    return setter(slot::set_ref_send_strategy, task_id, value1, value2);
}

int32_t QUARVEN_CALL set_res_use_strategy(uint32_t task_id, uint32_t value) {
    return setter(slot::set_res_use_strategy, task_id, value);
}

int32_t QUARVEN_CALL set_report_strategy(uint32_t task_id, uint32_t value) {
    return setter(slot::set_report_strategy, task_id, value);
}

int32_t QUARVEN_CALL set_original_resource_retry_strategy(uint32_t task_id, uint32_t value1,
                                                          uint32_t value2) {
    return setter(slot::set_original_resource_retry_strategy, task_id, uint32_t{0}, value1, value2);
}

int32_t QUARVEN_CALL set_original_url_thread_num(uint32_t task_id, uint32_t count) {
    return setter(slot::set_original_url_thread_num, task_id, count);
}

int32_t QUARVEN_CALL set_special_url_mark(uint32_t task_id) {
    return setter(slot::set_special_url_mark, task_id);
}

int32_t QUARVEN_CALL set_task_hub_type(uint32_t task_id, uint32_t type) {
    return setter(slot::set_task_hub_type, task_id, type);
}

int32_t QUARVEN_CALL set_beyond_global_speed_limit(uint32_t task_id, uint32_t value) {
    return setter(slot::set_beyond_global_speed_limit, task_id, value);
}

int32_t QUARVEN_CALL add_server_resource_extendable(uint32_t task_id, uint32_t value,
                                                    const server_resource_record* record) {
    return setter(slot::add_server_resource_extendable, task_id, value, required_record(record));
}

int32_t QUARVEN_CALL set_res_query_cid(uint32_t task_id, const uint8_t* cid) {
    return setter(slot::set_res_query_cid, task_id, required_cid(cid));
}

int32_t QUARVEN_CALL set_res_query_cid_with_size(uint32_t task_id, const uint8_t* cid,
                                                 uint64_t size) {
    return setter(slot::set_res_query_cid_with_size, task_id, required_cid(cid), size);
}

// Files

int32_t QUARVEN_CALL delete_tempfile(const char* path, uint32_t path_len) {
    return setter(slot::delete_tempfile, required(path, path_len));
}

int32_t QUARVEN_CALL update_datafile(const char* s1, uint32_t s1_len, const char* s2,
                                     uint32_t s2_len, const char* s3, uint32_t s3_len) {
    return setter(slot::update_datafile, required(s1, s1_len), required(s2, s2_len),
                  optional(s3, s3_len));
}

int32_t QUARVEN_CALL notify_hub_deleted(const char* path, uint32_t path_len) {
    return setter(slot::notify_hub_deleted, non_empty(path, path_len));
}

int32_t QUARVEN_CALL notify_hub_moved(const char* from, uint32_t from_len, const char* to,
                                      uint32_t to_len) {
    return setter(slot::notify_hub_moved, non_empty(from, from_len), non_empty(to, to_len));
}

// Cached queries

int32_t QUARVEN_CALL query_p2sp_task_info(uint32_t task_id, p2sp_task_info* info) {
    uint32_t update_tick;
    return query_p2sp_task_info_ex(task_id, info, &update_tick);
}

int32_t QUARVEN_CALL query_p2sp_task_info_ex(uint32_t task_id, p2sp_task_info* info,
                                             uint32_t* update_tick) {
    return cached_query(slot::query_p2sp_task_info, &task_manager::get_p2sp_task_info, task_id,
                        info, update_tick);
}

int32_t QUARVEN_CALL query_p2sp_task_info_set(uint32_t task_id, const info_set_request* request,
                                              p2sp_task_result_info_set** set) {
    const auto read = [&](task_manager& tasks) {
        return tasks.get_p2sp_task_info_set(task_id, set);
    };
    return query<task_manager>(slot::query_p2sp_task_info_set, {set}, read, task_id,
                               tagged_request<p2sp_info_set_request>{request});
}

// Operations

int32_t QUARVEN_CALL submit_get_origin_readbytes_opt(uint32_t task_id, uint32_t* operation_id) {
    return submit(slot::submit_get_origin_readbytes_opt, operation_id, task_id);
}

int32_t QUARVEN_CALL query_get_origin_readbytes_result(uint32_t operation_id, uint64_t* bytes) {
    return read_values(operation_id, bytes);
}

int32_t QUARVEN_CALL submit_get_part_cid_opt(uint32_t task_id, uint32_t /*part*/,
                                             uint32_t* operation_id) {
    return submit(slot::submit_get_part_cid_opt, operation_id, task_id);
}

int32_t QUARVEN_CALL query_get_part_cid_result(uint32_t operation_id, char* cid,
                                               uint32_t* cid_len) {
    return read_text(operation_id, cid, cid_len);
}

int32_t QUARVEN_CALL submit_get_task_gcid_opt(uint32_t task_id, uint32_t value,
                                              uint32_t* operation_id) {
    return submit(slot::submit_get_task_gcid_opt, operation_id, task_id, value);
}

int32_t QUARVEN_CALL query_get_task_gcid_result(uint32_t operation_id, char* gcid,
                                                uint32_t* gcid_len) {
    return read_text(operation_id, gcid, gcid_len);
}

int32_t QUARVEN_CALL submit_get_url_str_opt(const char* url, uint32_t url_len, uint32_t value1,
                                            uint32_t value2, uint32_t* operation_id) {
    return submit(slot::submit_get_url_str_opt, operation_id, required(url, url_len), value1,
                  value2);
}

int32_t QUARVEN_CALL query_get_url_str_result(uint32_t operation_id, char* s1, uint32_t* s1_len,
                                              char* s2, uint32_t* s2_len) {
    return read_two_texts(operation_id, s1, s1_len, s2, s2_len);
}

int32_t QUARVEN_CALL submit_get_dspider_ctrl_flag_opt(uint32_t task_id, uint32_t* operation_id) {
    return submit(slot::submit_get_dspider_ctrl_flag_opt, operation_id, task_id);
}

int32_t QUARVEN_CALL query_get_dspider_ctrl_flag_result(uint32_t operation_id, uint8_t* flag) {
    return read_byte(operation_id, flag);
}

int32_t QUARVEN_CALL submit_get_res_hub_info_opt(uint32_t task_id, uint32_t value1, uint32_t value2,
                                                 uint32_t* operation_id) {
    return submit(slot::submit_get_res_hub_info_opt, operation_id, task_id, value1, value2);
}

int32_t QUARVEN_CALL query_get_res_hub_info_result(uint32_t operation_id, uint32_t* value1,
                                                   char* s1, uint32_t s1_capacity, char* s2,
                                                   uint32_t s2_capacity, uint64_t* value2) {
    if (s1_capacity == 0 || s2_capacity == 0) return QUARVEN_NULL_ARGUMENT;
    const auto copy = [&](uint32_t first, const std::string& text1, const std::string& text2,
                          uint64_t last) {
        if (!fits(text1, s1_capacity) || !fits(text2, s2_capacity)) return QUARVEN_BUFFER_TOO_SMALL;
        *value1 = first;
        *value2 = last;
        copy_out(text1, s1);
        copy_out(text2, s2);
        return QUARVEN_OK;
    };
    return result_reader<uint32_t, std::string, std::string, uint64_t>(
        operation_id, {value1, s1, s2, value2}, copy);
}

int32_t QUARVEN_CALL submit_get_p2sp_task_index_info_opt(uint32_t task_id, uint32_t value1,
                                                         uint32_t value2, uint32_t* operation_id) {
    return submit(slot::submit_get_p2sp_task_index_info_opt, operation_id, task_id, value1, value2);
}

int32_t QUARVEN_CALL query_get_p2sp_task_index_info_result(uint32_t operation_id, char* s1,
                                                           uint32_t s1_capacity, char* s2,
                                                           uint32_t s2_capacity, uint64_t* value) {
    if (s1_capacity == 0 || s2_capacity == 0) return QUARVEN_NULL_ARGUMENT;
    const auto copy = [&](const std::string& text1, const std::string& text2, uint64_t last) {
        if (!fits(text1, s1_capacity) || !fits(text2, s2_capacity)) return QUARVEN_BUFFER_TOO_SMALL;
        *value = last;
        copy_out(text1, s1);
        copy_out(text2, s2);
        return QUARVEN_OK;
    };
    return result_reader<std::string, std::string, uint64_t>(operation_id, {s1, s2, value}, copy);
}
