/* P2SP tasks: downloads from a URL, helped by other servers and peers. */
#ifndef QUARVEN_CLIENT_P2SP_H
#define QUARVEN_CLIENT_P2SP_H

#include "info_sets.h"

/* Creation */

/* s2, s3 and s5 are optional. */
QUARVEN_API int32_t QUARVEN_CALL create_new_task(const char* s1, uint32_t s1_len, const char* s2,
                                                 uint32_t s2_len, const char* s3, uint32_t s3_len,
                                                 const char* s4, uint32_t s4_len, const char* s5,
                                                 uint32_t s5_len, uint32_t* task_id);

/* Carries an earlier download on. s2 and s3 are optional. */
QUARVEN_API int32_t QUARVEN_CALL create_continued_task(const char* s1, uint32_t s1_len,
                                                       const char* s2, uint32_t s2_len,
                                                       const char* s3, uint32_t s3_len,
                                                       const char* s4, uint32_t s4_len,
                                                       const char* s5, uint32_t s5_len,
                                                       uint32_t* task_id);

/* s2 is optional. */
QUARVEN_API int32_t QUARVEN_CALL create_predownload_task(const char* s1, uint32_t s1_len,
                                                         const char* s2, uint32_t s2_len,
                                                         uint32_t* task_id);
QUARVEN_API int32_t QUARVEN_CALL start_predownload_task(uint32_t task_id);

/* All three texts are optional. */
QUARVEN_API int32_t QUARVEN_CALL fix_pre_download_parameter(uint32_t task_id, const char* s1,
                                                            uint32_t s1_len, const char* s2,
                                                            uint32_t s2_len, uint32_t value,
                                                            const char* s3, uint32_t s3_len);

/* Settings */

QUARVEN_API int32_t QUARVEN_CALL set_file_name(uint32_t task_id, const char* name,
                                               uint32_t name_len);
QUARVEN_API int32_t QUARVEN_CALL set_cookie(uint32_t task_id, const char* cookie,
                                            uint32_t cookie_len);
QUARVEN_API int32_t QUARVEN_CALL set_origin_request_header(uint32_t task_id, const char* header,
                                                           uint32_t header_len);
QUARVEN_API int32_t QUARVEN_CALL set_stat_ref_url(uint32_t task_id, const char* url,
                                                  uint32_t url_len);
QUARVEN_API int32_t QUARVEN_CALL set_ref_send_strategy(uint32_t task_id, uint32_t value1,
                                                       uint32_t value2);
QUARVEN_API int32_t QUARVEN_CALL set_res_use_strategy(uint32_t task_id, uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL set_report_strategy(uint32_t task_id, uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL set_original_resource_retry_strategy(uint32_t task_id,
                                                                      uint32_t value1,
                                                                      uint32_t value2);
QUARVEN_API int32_t QUARVEN_CALL set_original_url_thread_num(uint32_t task_id, uint32_t count);
QUARVEN_API int32_t QUARVEN_CALL set_special_url_mark(uint32_t task_id);
QUARVEN_API int32_t QUARVEN_CALL set_task_hub_type(uint32_t task_id, uint32_t type);
QUARVEN_API int32_t QUARVEN_CALL set_beyond_global_speed_limit(uint32_t task_id, uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL add_server_resource_extendable(
    uint32_t task_id, uint32_t value, const server_resource_record* record);

#define QUARVEN_CID_SIZE 20

/* The content id, of QUARVEN_CID_SIZE bytes, by which the task looks for resources. */
QUARVEN_API int32_t QUARVEN_CALL set_res_query_cid(uint32_t task_id, const uint8_t* cid);
QUARVEN_API int32_t QUARVEN_CALL set_res_query_cid_with_size(uint32_t task_id, const uint8_t* cid,
                                                             uint64_t size);

/* Files */

QUARVEN_API int32_t QUARVEN_CALL delete_tempfile(const char* path, uint32_t path_len);

/* s3 is optional. */
QUARVEN_API int32_t QUARVEN_CALL update_datafile(const char* s1, uint32_t s1_len, const char* s2,
                                                 uint32_t s2_len, const char* s3, uint32_t s3_len);

/* Tell the engine that a file is gone or has moved. No path may be empty. */
QUARVEN_API int32_t QUARVEN_CALL notify_hub_deleted(const char* path, uint32_t path_len);
QUARVEN_API int32_t QUARVEN_CALL notify_hub_moved(const char* from, uint32_t from_len,
                                                  const char* to, uint32_t to_len);

/* Cached queries */

/* update_tick is the GetTickCount at which the record arrived. */
QUARVEN_API int32_t QUARVEN_CALL query_p2sp_task_info(uint32_t task_id, p2sp_task_info* info);
QUARVEN_API int32_t QUARVEN_CALL query_p2sp_task_info_ex(uint32_t task_id, p2sp_task_info* info,
                                                         uint32_t* update_tick);

/* Free *set with release_p2sp_task_result_info_set. */
QUARVEN_API int32_t QUARVEN_CALL query_p2sp_task_info_set(uint32_t task_id,
                                                          const info_set_request* request,
                                                          p2sp_task_result_info_set** set);

/* Operations */

/* The bytes read from the original URL. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_origin_readbytes_opt(uint32_t task_id,
                                                                 uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_origin_readbytes_result(uint32_t operation_id,
                                                                   uint64_t* bytes);

/* The task's part cid. part is ignored. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_part_cid_opt(uint32_t task_id, uint32_t part,
                                                         uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_part_cid_result(uint32_t operation_id, char* cid,
                                                           uint32_t* cid_len);

/* The task's gcid. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_task_gcid_opt(uint32_t task_id, uint32_t value,
                                                          uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_task_gcid_result(uint32_t operation_id, char* gcid,
                                                            uint32_t* gcid_len);

/* The engine's two texts for a URL. Unless both fit, neither is written. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_url_str_opt(const char* url, uint32_t url_len,
                                                        uint32_t value1, uint32_t value2,
                                                        uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_url_str_result(uint32_t operation_id, char* s1,
                                                          uint32_t* s1_len, char* s2,
                                                          uint32_t* s2_len);

/* The task's dspider control flag. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_dspider_ctrl_flag_opt(uint32_t task_id,
                                                                  uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_dspider_ctrl_flag_result(uint32_t operation_id,
                                                                    uint8_t* flag);

/* The resource hub's info on the task, and the task's index info. Neither capacity may be 0. Unless
 * both texts fit nothing is written, and their lengths are not reported. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_res_hub_info_opt(uint32_t task_id, uint32_t value1,
                                                             uint32_t value2,
                                                             uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_res_hub_info_result(uint32_t operation_id,
                                                               uint32_t* value1, char* s1,
                                                               uint32_t s1_capacity, char* s2,
                                                               uint32_t s2_capacity,
                                                               uint64_t* value2);
QUARVEN_API int32_t QUARVEN_CALL submit_get_p2sp_task_index_info_opt(uint32_t task_id,
                                                                     uint32_t value1,
                                                                     uint32_t value2,
                                                                     uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_p2sp_task_index_info_result(
    uint32_t operation_id, char* s1, uint32_t s1_capacity, char* s2, uint32_t s2_capacity,
    uint64_t* value);

#endif
