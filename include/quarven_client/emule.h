/* eMule tasks, servers and settings. A text passed without a length is NUL-terminated. */
#ifndef QUARVEN_CLIENT_EMULE_H
#define QUARVEN_CLIENT_EMULE_H

#include "info_sets.h"

/* Tasks */

/* A new download, and one that carries an earlier download on. s2 and s5 are optional. */
QUARVEN_API int32_t QUARVEN_CALL create_new_emule_task(const char* s1, uint32_t s1_len,
                                                       const char* s2, uint32_t s2_len,
                                                       const char* s3, uint32_t s3_len,
                                                       const char* s4, uint32_t s4_len,
                                                       const char* s5, uint32_t s5_len,
                                                       uint32_t* task_id);
QUARVEN_API int32_t QUARVEN_CALL create_continued_emule_task(const char* s1, uint32_t s1_len,
                                                             const char* s2, uint32_t s2_len,
                                                             const char* s3, uint32_t s3_len,
                                                             const char* s4, uint32_t s4_len,
                                                             const char* s5, uint32_t s5_len,
                                                             uint32_t* task_id);

/* The statistics parameters. Both texts are optional, and each length comes before its text. */
QUARVEN_API int32_t QUARVEN_CALL set_emule_task_stat_para(uint32_t task_id, uint32_t s1_len,
                                                          const char* s1, uint32_t s2_len,
                                                          const char* s2, uint32_t value);

QUARVEN_API int32_t QUARVEN_CALL delete_emule_temp_files(const char* s1, uint32_t s1_len,
                                                         const char* s2, uint32_t s2_len,
                                                         const char* s3, uint32_t s3_len,
                                                         const char* s4, uint32_t s4_len);

/* Cached queries. update_tick is the GetTickCount at which the record arrived. */
QUARVEN_API int32_t QUARVEN_CALL query_emule_task_info(uint32_t task_id, emule_task_info* info);
QUARVEN_API int32_t QUARVEN_CALL query_emule_task_info_ex(uint32_t task_id, emule_task_info* info,
                                                          uint32_t* update_tick);

/* Cached query. Free *set with release_emule_task_result_info_set. */
QUARVEN_API int32_t QUARVEN_CALL query_emule_task_info_set(uint32_t task_id,
                                                           const info_set_request* request,
                                                           emule_task_result_info_set** set);

/* Operations: the task's cid and its gcid. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_emule_task_cid_opt(uint32_t task_id, uint32_t value,
                                                               uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_emule_task_cid_result(uint32_t operation_id, char* cid,
                                                                 int32_t* cid_len);
QUARVEN_API int32_t QUARVEN_CALL submit_get_emule_task_gcid_opt(uint32_t task_id, uint32_t value,
                                                                uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_emule_task_gcid_result(uint32_t operation_id, char* gcid,
                                                                  int32_t* gcid_len);

/* Servers */

/* Every text is optional. */
QUARVEN_API int32_t QUARVEN_CALL add_emule_server(const char* s1, uint16_t port, const char* s2);
QUARVEN_API int32_t QUARVEN_CALL add_emule_server_byLink(const char* link);

QUARVEN_API int32_t QUARVEN_CALL delete_emule_server(uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL connect_emule_server(uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL stop_emule_server(void);
QUARVEN_API int32_t QUARVEN_CALL set_emule_server_priority(uint32_t value1, uint32_t value2);

/* State query: the status of the engine's eMule side. */
QUARVEN_API int32_t QUARVEN_CALL query_emule_status(uint32_t* value1, uint32_t* value2,
                                                    uint32_t* value3);

/* Operation: the number of servers. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_emule_server_count_opt(uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_emule_server_count_result(uint32_t operation_id,
                                                                     uint32_t* count);

/* Operation: the servers. An answer of more than capacity is not cut short: the operation fails
 * with QUARVEN_ENGINE_CALL_FAILED. *count is the capacity of records going in, and the number
 * written coming out. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_emule_server_list_opt(uint32_t capacity,
                                                                  uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_emule_server_list_result(uint32_t operation_id,
                                                                    emule_server_record* records,
                                                                    int32_t* count);

/* Operation: one server's record. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_emule_server_info_opt(uint32_t value,
                                                                  uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_emule_server_info_result(uint32_t operation_id,
                                                                    emule_server_record* record);

/* Operation: one server's ed2k link. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_ed2k_server_link_opt(uint32_t value1, uint32_t value2,
                                                                 uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_ed2k_server_link_result(uint32_t operation_id,
                                                                   char* link, uint32_t* link_len);

/* Operation: the state of the connection to the server. */
QUARVEN_API int32_t QUARVEN_CALL submit_fetch_server_connection_info_opt(uint32_t value,
                                                                         uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_fetch_server_connection_info_result(uint32_t operation_id,
                                                                           char* s, int32_t* s_len,
                                                                           uint32_t* value);

/* Reimport of temporary files */

/* Starts one. s2 and s3 are optional. */
QUARVEN_API int32_t QUARVEN_CALL emule_tempfile_reimport(const char* s1, const char* s2,
                                                         const char* s3);

/* Operation: how it stands. The engine gives a code, a state and a value. With code 0, *state is 0.
 * With code 1, the state 0 becomes 1 and 1 becomes -1. Any other code is the reader's answer, and
 * the state and the value are written as they came. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_emule_tempfile_reimport_result_opt(
    const char* s, uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_emule_tempfile_reimport_result(uint32_t operation_id,
                                                                      int32_t* state,
                                                                      uint64_t* value);

/* Operations: the reimported file's ed2k link, and its name as two texts, of which neither is
 * written unless both fit. The readers answer 1 if the engine has none to give. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_reimport_ed2k_link_opt(const char* s, uint32_t value,
                                                                   uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_reimport_ed2k_link_result(uint32_t operation_id,
                                                                     char* link, int32_t* link_len);
QUARVEN_API int32_t QUARVEN_CALL submit_get_reimport_file_name_opt(const char* s, uint32_t value1,
                                                                   uint32_t value2,
                                                                   uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_reimport_file_name_result(uint32_t operation_id,
                                                                     char* s1, int32_t* s1_len,
                                                                     char* s2, int32_t* s2_len);

/* Has the engine forget the reimport. */
QUARVEN_API int32_t QUARVEN_CALL erase_emule_tempfile_reimport_result(const char* s);

/* Settings */

QUARVEN_API int32_t QUARVEN_CALL set_ed2k_enable(uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL set_kad_enable(uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL set_AICH_enable(uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL set_compress_enable(uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL set_crypt_option(uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL set_emule_crypt_option(uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL set_secureident_option(uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL set_emule_kad_port(uint16_t port);
QUARVEN_API int32_t QUARVEN_CALL set_emule_listen_port(uint16_t port);

/* The nickname. */
QUARVEN_API int32_t QUARVEN_CALL set_nichname(const char* name);

/* Operation: imports the credits of other clients. */
QUARVEN_API int32_t QUARVEN_CALL submit_import_clients_credit_opt(const char* s, uint32_t s_len,
                                                                  uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_import_clients_credit_result(uint32_t operation_id,
                                                                    uint32_t* value);

#endif
