#include <string>
#include <vector>

#include "client_api/posting.h"
#include "client_api/queries.h"
#include "client_api/results.h"

using namespace quarven;

namespace {

// The state of a reimport as the host is told it, which depends on the engine's code.
int32_t reimport_state(int32_t engine_code, int32_t state) {
    if (engine_code == 0) return 0;
    if (engine_code == 1 && state == 0) return 1;
    if (engine_code == 1 && state == 1) return -1;
    return state;
}

}  // namespace

// Tasks

int32_t QUARVEN_CALL create_new_emule_task(const char* s1, uint32_t s1_len, const char* s2,
                                           uint32_t s2_len, const char* s3, uint32_t s3_len,
                                           const char* s4, uint32_t s4_len, const char* s5,
                                           uint32_t s5_len, uint32_t* task_id) {
    return task_creator(slot::create_new_emule_task, task_id, required(s1, s1_len),
                        optional(s2, s2_len), required(s3, s3_len), required(s4, s4_len),
                        optional(s5, s5_len));
}

int32_t QUARVEN_CALL create_continued_emule_task(const char* s1, uint32_t s1_len, const char* s2,
                                                 uint32_t s2_len, const char* s3, uint32_t s3_len,
                                                 const char* s4, uint32_t s4_len, const char* s5,
                                                 uint32_t s5_len, uint32_t* task_id) {
    return task_creator(slot::create_continued_emule_task, task_id, required(s1, s1_len),
                        optional(s2, s2_len), required(s3, s3_len), required(s4, s4_len),
                        optional(s5, s5_len));
}

int32_t QUARVEN_CALL set_emule_task_stat_para(uint32_t task_id, uint32_t s1_len, const char* s1,
                                              uint32_t s2_len, const char* s2, uint32_t value) {
    return setter(slot::set_emule_task_stat_para, task_id, optional(s1, s1_len),
                  optional(s2, s2_len), value);
}

int32_t QUARVEN_CALL delete_emule_temp_files(const char* s1, uint32_t s1_len, const char* s2,
                                             uint32_t s2_len, const char* s3, uint32_t s3_len,
                                             const char* s4, uint32_t s4_len) {
    return setter(slot::delete_emule_temp_files, required(s1, s1_len), required(s2, s2_len),
                  required(s3, s3_len), required(s4, s4_len));
}

int32_t QUARVEN_CALL query_emule_task_info(uint32_t task_id, emule_task_info* info) {
    uint32_t update_tick;
    return query_emule_task_info_ex(task_id, info, &update_tick);
}

int32_t QUARVEN_CALL query_emule_task_info_ex(uint32_t task_id, emule_task_info* info,
                                              uint32_t* update_tick) {
    return cached_query(slot::query_emule_task_info, &task_manager::get_emule_task_info, task_id,
                        info, update_tick);
}

int32_t QUARVEN_CALL query_emule_task_info_set(uint32_t task_id, const info_set_request* request,
                                               emule_task_result_info_set** set) {
    const auto read = [&](task_manager& tasks) {
        return tasks.get_emule_task_info_set(task_id, set);
    };
    return query<task_manager>(slot::query_emule_task_info_set, {set}, read, task_id,
                               tagged_request<emule_info_set_request>{request});
}

int32_t QUARVEN_CALL submit_get_emule_task_cid_opt(uint32_t task_id, uint32_t value,
                                                   uint32_t* operation_id) {
    return submit(slot::submit_get_emule_task_cid_opt, operation_id, task_id, value);
}

int32_t QUARVEN_CALL query_get_emule_task_cid_result(uint32_t operation_id, char* cid,
                                                     int32_t* cid_len) {
    return read_text(operation_id, cid, cid_len);
}

int32_t QUARVEN_CALL submit_get_emule_task_gcid_opt(uint32_t task_id, uint32_t value,
                                                    uint32_t* operation_id) {
    return submit(slot::submit_get_emule_task_gcid_opt, operation_id, task_id, value);
}

int32_t QUARVEN_CALL query_get_emule_task_gcid_result(uint32_t operation_id, char* gcid,
                                                      int32_t* gcid_len) {
    return read_text(operation_id, gcid, gcid_len);
}

// Servers

int32_t QUARVEN_CALL add_emule_server(const char* s1, uint16_t port, const char* s2) {
    return setter(slot::add_emule_server, optional(s1), port, optional(s2));
}

int32_t QUARVEN_CALL add_emule_server_byLink(const char* link) {
    return setter(slot::add_emule_server_byLink, optional(link));
}

int32_t QUARVEN_CALL delete_emule_server(uint32_t value) {
    return setter(slot::delete_emule_server, value);
}

int32_t QUARVEN_CALL connect_emule_server(uint32_t value) {
    return setter(slot::connect_emule_server, value);
}

int32_t QUARVEN_CALL stop_emule_server() {
    return setter(slot::stop_emule_server);
}

int32_t QUARVEN_CALL set_emule_server_priority(uint32_t value1, uint32_t value2) {
    return setter(slot::set_emule_server_priority, value1, value2);
}

int32_t QUARVEN_CALL query_emule_status(uint32_t* value1, uint32_t* value2, uint32_t* value3) {
    return state_query(slot::query_emule_status, keyed(state_key::emule_status_1, value1),
                       keyed(state_key::emule_status_2, value2),
                       keyed(state_key::emule_status_3, value3));
}

int32_t QUARVEN_CALL submit_get_emule_server_count_opt(uint32_t* operation_id) {
    return submit(slot::submit_get_emule_server_count_opt, operation_id);
}

int32_t QUARVEN_CALL query_get_emule_server_count_result(uint32_t operation_id, uint32_t* count) {
    return read_values(operation_id, count);
}

int32_t QUARVEN_CALL submit_get_emule_server_list_opt(uint32_t capacity, uint32_t* operation_id) {
    return submit(slot::submit_get_emule_server_list_opt, operation_id, capacity);
}

int32_t QUARVEN_CALL query_get_emule_server_list_result(uint32_t operation_id,
                                                        emule_server_record* records,
                                                        int32_t* count) {
    return read_sequence<std::vector<emule_server_record>>(operation_id, records, count);
}

int32_t QUARVEN_CALL submit_get_emule_server_info_opt(uint32_t value, uint32_t* operation_id) {
    return submit(slot::submit_get_emule_server_info_opt, operation_id, value);
}

int32_t QUARVEN_CALL query_get_emule_server_info_result(uint32_t operation_id,
                                                        emule_server_record* record) {
    return read_values(operation_id, record);
}

int32_t QUARVEN_CALL submit_get_ed2k_server_link_opt(uint32_t value1, uint32_t value2,
                                                     uint32_t* operation_id) {
    return submit(slot::submit_get_ed2k_server_link_opt, operation_id, value1, value2);
}

int32_t QUARVEN_CALL query_get_ed2k_server_link_result(uint32_t operation_id, char* link,
                                                       uint32_t* link_len) {
    return read_text(operation_id, link, link_len);
}

int32_t QUARVEN_CALL submit_fetch_server_connection_info_opt(uint32_t value,
                                                             uint32_t* operation_id) {
    return submit(slot::submit_fetch_server_connection_info_opt, operation_id, value);
}

int32_t QUARVEN_CALL query_fetch_server_connection_info_result(uint32_t operation_id, char* s,
                                                               int32_t* s_len, uint32_t* value) {
    const auto copy = [&](const std::string& text, uint32_t stored_value) {
        if (!fits(text, *s_len)) return QUARVEN_BUFFER_TOO_SMALL;
        copy_out(text, s, s_len);
        *value = stored_value;
        return QUARVEN_OK;
    };
    return result_reader<std::string, uint32_t>(operation_id, {s, s_len, value}, copy);
}

// Reimport of temporary files

int32_t QUARVEN_CALL emule_tempfile_reimport(const char* s1, const char* s2, const char* s3) {
    return setter(slot::emule_tempfile_reimport, required(s1), optional(s2), optional(s3));
}

int32_t QUARVEN_CALL submit_get_emule_tempfile_reimport_result_opt(const char* s,
                                                                   uint32_t* operation_id) {
    return submit(slot::submit_get_emule_tempfile_reimport_result_opt, operation_id, required(s));
}

int32_t QUARVEN_CALL query_emule_tempfile_reimport_result(uint32_t operation_id, int32_t* state,
                                                          uint64_t* value) {
    const auto copy = [&](uint32_t stored_state, uint64_t stored_value, int32_t engine_code) {
        *state = reimport_state(engine_code, stored_state);
        *value = stored_value;
        return engine_code == 1 ? QUARVEN_OK : engine_code;
    };
    return result_reader<uint32_t, uint64_t, int32_t>(operation_id, {state, value}, copy);
}

int32_t QUARVEN_CALL submit_get_reimport_ed2k_link_opt(const char* s, uint32_t value,
                                                       uint32_t* operation_id) {
    return submit(slot::submit_get_reimport_ed2k_link_opt, operation_id, required(s), value);
}

int32_t QUARVEN_CALL query_get_reimport_ed2k_link_result(uint32_t operation_id, char* link,
                                                         int32_t* link_len) {
    return read_text(operation_id, link, link_len);
}

int32_t QUARVEN_CALL submit_get_reimport_file_name_opt(const char* s, uint32_t value1,
                                                       uint32_t value2, uint32_t* operation_id) {
    return submit(slot::submit_get_reimport_file_name_opt, operation_id, required(s), value1,
                  value2);
}

int32_t QUARVEN_CALL query_get_reimport_file_name_result(uint32_t operation_id, char* s1,
                                                         int32_t* s1_len, char* s2,
                                                         int32_t* s2_len) {
    return read_two_texts(operation_id, s1, s1_len, s2, s2_len);
}

int32_t QUARVEN_CALL erase_emule_tempfile_reimport_result(const char* s) {
    return setter(slot::erase_emule_tempfile_reimport_result, required(s));
}

// Settings

int32_t QUARVEN_CALL set_ed2k_enable(uint32_t value) {
    return setter(slot::set_ed2k_enable, value);
}

int32_t QUARVEN_CALL set_kad_enable(uint32_t value) {
    return setter(slot::set_kad_enable, value);
}

int32_t QUARVEN_CALL set_AICH_enable(uint32_t value) {
    return setter(slot::set_AICH_enable, value);
}

int32_t QUARVEN_CALL set_compress_enable(uint32_t value) {
    return setter(slot::set_compress_enable, value);
}

int32_t QUARVEN_CALL set_crypt_option(uint32_t value) {
    return setter(slot::set_crypt_option, value);
}

int32_t QUARVEN_CALL set_emule_crypt_option(uint32_t value) {
    return setter(slot::set_emule_crypt_option, value);
}

int32_t QUARVEN_CALL set_secureident_option(uint32_t value) {
    return setter(slot::set_secureident_option, value);
}

int32_t QUARVEN_CALL set_emule_kad_port(uint16_t port) {
    return setter(slot::set_emule_kad_port, port);
}

int32_t QUARVEN_CALL set_emule_listen_port(uint16_t port) {
    return setter(slot::set_emule_listen_port, port);
}

int32_t QUARVEN_CALL set_nichname(const char* name) {
    return setter(slot::set_nichname, required(name));
}

int32_t QUARVEN_CALL submit_import_clients_credit_opt(const char* s, uint32_t s_len,
                                                      uint32_t* operation_id) {
    return submit(slot::submit_import_clients_credit_opt, operation_id, required(s, s_len));
}

int32_t QUARVEN_CALL query_import_clients_credit_result(uint32_t operation_id, uint32_t* value) {
    return read_values(operation_id, value);
}
