/* BitTorrent and magnet tasks. */
#ifndef QUARVEN_CLIENT_BITTORRENT_H
#define QUARVEN_CLIENT_BITTORRENT_H

#include "info_sets.h"
#include "service_records.h"

/* Creation */

/* A new download, one that carries an earlier download on, and an upload. items and trackers must
 * not be null even if their count is 0, as parse_seed_file leaves a torrent without trackers. */
QUARVEN_API int32_t QUARVEN_CALL create_new_bt_task(const char* s1, uint32_t s1_len, const char* s2,
                                                    uint32_t s2_len, uint32_t count,
                                                    const uint32_t* items, uint32_t tracker_count,
                                                    const seed_tracker_entry* trackers,
                                                    uint32_t* task_id);
QUARVEN_API int32_t QUARVEN_CALL create_new_bt_task_u(const wchar_t* s1, uint32_t s1_len,
                                                      const wchar_t* s2, uint32_t s2_len,
                                                      uint32_t count, const uint32_t* items,
                                                      uint32_t tracker_count,
                                                      const seed_tracker_entry_u* trackers,
                                                      uint32_t* task_id);
QUARVEN_API int32_t QUARVEN_CALL create_continued_bt_task(const char* s1, uint32_t s1_len,
                                                          const char* s2, uint32_t s2_len,
                                                          uint32_t count, const uint32_t* items,
                                                          uint32_t tracker_count,
                                                          const seed_tracker_entry* trackers,
                                                          uint32_t* task_id);
QUARVEN_API int32_t QUARVEN_CALL create_continued_bt_task_u(const wchar_t* s1, uint32_t s1_len,
                                                            const wchar_t* s2, uint32_t s2_len,
                                                            uint32_t count, const uint32_t* items,
                                                            uint32_t tracker_count,
                                                            const seed_tracker_entry_u* trackers,
                                                            uint32_t* task_id);
QUARVEN_API int32_t QUARVEN_CALL create_upload_bt_task(const char* s1, uint32_t s1_len,
                                                       const char* s2, uint32_t s2_len,
                                                       uint32_t count, const uint32_t* items,
                                                       uint32_t tracker_count,
                                                       const seed_tracker_entry* trackers,
                                                       uint32_t* task_id);
QUARVEN_API int32_t QUARVEN_CALL create_upload_bt_task_u(const wchar_t* s1, uint32_t s1_len,
                                                         const wchar_t* s2, uint32_t s2_len,
                                                         uint32_t count, const uint32_t* items,
                                                         uint32_t tracker_count,
                                                         const seed_tracker_entry_u* trackers,
                                                         uint32_t* task_id);

/* A text may be null if its length is 0. */
QUARVEN_API int32_t QUARVEN_CALL create_magnet_task(const char* s1, uint32_t s1_len, const char* s2,
                                                    uint32_t s2_len, const char* s3,
                                                    uint32_t s3_len, uint32_t* task_id);
QUARVEN_API int32_t QUARVEN_CALL create_magnet_task_u(const wchar_t* s1, uint32_t s1_len,
                                                      const wchar_t* s2, uint32_t s2_len,
                                                      const wchar_t* s3, uint32_t s3_len,
                                                      uint32_t* task_id);

/* Settings */

/* The statistics parameters. Here each length comes before its text. */
QUARVEN_API int32_t QUARVEN_CALL set_bt_task_stat_para(uint32_t task_id, uint32_t s1_len,
                                                       const char* s1, uint32_t s2_len,
                                                       const char* s2, uint32_t s3_len,
                                                       const char* s3, uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL set_bt_task_stat_para_u(uint32_t task_id, uint32_t s1_len,
                                                         const wchar_t* s1, uint32_t s2_len,
                                                         const wchar_t* s2, uint32_t s3_len,
                                                         const wchar_t* s3, uint32_t value);

/* Chooses the files to download. get_data_bytes_of_resource forgets the others at once. */
QUARVEN_API int32_t QUARVEN_CALL reset_bt_task_need_download_file(uint32_t task_id, uint32_t count,
                                                                  const uint32_t* file_indexes);

/* A null array is empty, whatever its count. */
QUARVEN_API int32_t QUARVEN_CALL set_bt_file_download_order(uint32_t task_id, uint32_t count,
                                                            const uint32_t* file_indexes);
QUARVEN_API int32_t QUARVEN_CALL set_dap_priority_list(uint32_t task_id, uint32_t count,
                                                       const uint32_t* items);

/* Files */

/* Tell the engine that a torrent's files have moved. */
QUARVEN_API int32_t QUARVEN_CALL notify_hub_bt_moved(const char* s1, uint32_t s1_len,
                                                     const char* s2, uint32_t s2_len,
                                                     const char* s3, uint32_t s3_len);
QUARVEN_API int32_t QUARVEN_CALL notify_hub_bt_moved_u(const wchar_t* s1, uint32_t s1_len,
                                                       const wchar_t* s2, uint32_t s2_len,
                                                       const wchar_t* s3, uint32_t s3_len);

/* Operation: tells the engine that they are gone. */
QUARVEN_API int32_t QUARVEN_CALL submit_notify_hub_bt_deleted_opt(const char* s1, uint32_t s1_len,
                                                                  const char* s2, uint32_t s2_len,
                                                                  uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL submit_notify_hub_bt_deleted_opt_u(
    const wchar_t* s1, uint32_t s1_len, const wchar_t* s2, uint32_t s2_len, uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_notify_hub_bt_deleted_result(uint32_t operation_id,
                                                                    uint32_t* value);

/* Cached queries */

/* update_tick is the GetTickCount at which the record arrived. */
QUARVEN_API int32_t QUARVEN_CALL query_bt_task_info(uint32_t task_id, bt_task_info* info);
QUARVEN_API int32_t QUARVEN_CALL query_bt_task_info_ex(uint32_t task_id, bt_task_info* info,
                                                       uint32_t* update_tick);

/* Free *set with release_bt_task_result_info_set. QUARVEN_NULL_ARGUMENT also if the request's size
 * is not 20, or it has a count but no entries. */
QUARVEN_API int32_t QUARVEN_CALL query_bt_task_info_set(uint32_t task_id,
                                                        const bt_info_set_request* request,
                                                        bt_task_result_info_set** set);

/* Cached for each file apart. */
QUARVEN_API int32_t QUARVEN_CALL query_bt_file_info(uint32_t task_id, uint32_t file_index,
                                                    uint64_t* value1, uint64_t* value2,
                                                    uint32_t* value3);

/* The files that have a P2SP sub-task. *count is the capacity of indexes going in, and the number
 * written coming out: 0 before the first refresh. */
QUARVEN_API int32_t QUARVEN_CALL query_bt_p2sp_sub_task_file_indexs(uint32_t task_id,
                                                                    uint32_t* indexes,
                                                                    uint32_t* count);

/* QUARVEN_NO_ANSWER_YET also while the engine gives the status -1. */
QUARVEN_API int32_t QUARVEN_CALL get_magnet_task_status(uint32_t task_id, int32_t* status);

/* Operations */

/* The two ids of one file. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_bt_file_id_opt(uint32_t task_id, uint32_t file_index,
                                                           uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_bt_file_id_result(uint32_t operation_id, bt_file_id* id);

/* The size of the task's largest temporary file. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_max_bt_temp_filesize_opt(uint32_t task_id,
                                                                     uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_max_bt_temp_filesize_result(uint32_t operation_id,
                                                                       uint64_t* size);

/* Reimport */

/* Operation: opens a reimport. One is open at a time (QUARVEN_REIMPORT_OPEN), from QUARVEN_OK here
 * until close_bt_reimport_task, even across an engine restart. */
QUARVEN_API int32_t QUARVEN_CALL submit_start_bt_reimport_task_opt(const char* s1, uint32_t s1_len,
                                                                   const char* s2, uint32_t s2_len,
                                                                   const char* s3, uint32_t s3_len,
                                                                   uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL submit_start_bt_reimport_task_opt_u(
    const wchar_t* s1, uint32_t s1_len, const wchar_t* s2, uint32_t s2_len, const wchar_t* s3,
    uint32_t s3_len, uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_start_bt_reimport_task_result(uint32_t operation_id,
                                                                     uint32_t* value);

/* State query. QUARVEN_NO_REIMPORT if none is open, or with *progress set to 0xFFFFFFFF. */
QUARVEN_API int32_t QUARVEN_CALL query_bt_reimport_progress(uint32_t* progress);

/* Closes the reimport and forgets its progress. */
QUARVEN_API int32_t QUARVEN_CALL close_bt_reimport_task(void);

/* Operations: the torrent file's path and the reimport's root path. The narrow readers give them
 * in the system code page. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_torrent_file_path_opt(uint32_t value,
                                                                  uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_torrent_file_path_result(uint32_t operation_id,
                                                                    char* path, int32_t* path_len);
QUARVEN_API int32_t QUARVEN_CALL query_get_torrent_file_path_result_u(uint32_t operation_id,
                                                                      wchar_t* path,
                                                                      int32_t* path_len);
QUARVEN_API int32_t QUARVEN_CALL submit_get_bt_reimport_root_path_opt(uint32_t value,
                                                                      uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_bt_reimport_root_path_result(uint32_t operation_id,
                                                                        char* path,
                                                                        int32_t* path_len);
QUARVEN_API int32_t QUARVEN_CALL query_get_bt_reimport_root_path_result_u(uint32_t operation_id,
                                                                          wchar_t* path,
                                                                          int32_t* path_len);

#endif
