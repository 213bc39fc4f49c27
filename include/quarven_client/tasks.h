/* Commands and queries for tasks of any kind. */
#ifndef QUARVEN_CLIENT_TASKS_H
#define QUARVEN_CLIENT_TASKS_H

#include "records.h"

QUARVEN_API int32_t QUARVEN_CALL start_task(uint32_t task_id);
QUARVEN_API int32_t QUARVEN_CALL stop_task(uint32_t task_id);

/* The id becomes unknown once the request has run. */
QUARVEN_API int32_t QUARVEN_CALL delete_task(uint32_t task_id);

/* Tells the engine that an unfinished task was deleted. s2 is optional. */
QUARVEN_API int32_t QUARVEN_CALL notify_del_uncomp_task(const char* s1, uint32_t s1_len,
                                                        const char* s2, uint32_t s2_len,
                                                        uint32_t value1, const char* s3,
                                                        uint32_t s3_len, uint64_t size,
                                                        uint32_t value2);

/* Settings */

QUARVEN_API int32_t QUARVEN_CALL set_task_type(uint32_t task_id, uint32_t type);
QUARVEN_API int32_t QUARVEN_CALL set_complete_file_name(uint32_t task_id, const char* name,
                                                        uint32_t name_len);
QUARVEN_API int32_t QUARVEN_CALL set_user_agent(uint32_t task_id, const char* agent,
                                                uint32_t agent_len);
QUARVEN_API int32_t QUARVEN_CALL set_dispatch_strategy(uint32_t task_id, uint32_t value);

/* A null proxy, like one of kind 0, means none. */
QUARVEN_API int32_t QUARVEN_CALL set_proxy_info(uint32_t task_id, uint32_t value,
                                                const proxy_record* proxy);

#define QUARVEN_ADDITION_INFO_SIZE 628

/* Shares a copy of the QUARVEN_ADDITION_INFO_SIZE bytes at info, followed by the optional extra
 * bytes, with the engine. QUARVEN_MAPPING_FAILED if the shared memory cannot be made. */
QUARVEN_API int32_t QUARVEN_CALL set_addition_info(uint32_t task_id, const void* info,
                                                   const void* extra, uint32_t extra_len);

/* Cached queries. These answer QUARVEN_OK with no blocks, or zeros, from the moment the engine has
 * accepted the task until the first refresh. For a magnet task they answer QUARVEN_UNKNOWN_TASK. */

/* Free *blocks with release_blocks_info, which allows null and always answers QUARVEN_OK. */
QUARVEN_API int32_t QUARVEN_CALL query_downloaded_blocks(uint32_t task_id, blocks_buffer** blocks);
QUARVEN_API int32_t QUARVEN_CALL release_blocks_info(blocks_buffer* blocks);

/* The task's figures by channel. tick is the GetTickCount at which they arrived. */
QUARVEN_API int32_t QUARVEN_CALL get_task_channel_data(uint32_t task_id, uint64_t* value1,
                                                       uint64_t* value2, uint64_t* value3,
                                                       uint64_t* value4, uint64_t* value5);
QUARVEN_API int32_t QUARVEN_CALL get_task_channel_data_ex(uint32_t task_id, uint64_t* value1,
                                                          uint64_t* value2, uint64_t* value3,
                                                          uint64_t* value4, uint64_t* value5,
                                                          uint32_t* tick);

/* The task's resource statistics. */
QUARVEN_API int32_t QUARVEN_CALL get_task_res_stat_data(uint32_t task_id, uint32_t* value1,
                                                        uint32_t* value2, uint32_t* value3,
                                                        uint32_t* value4, uint32_t* value5,
                                                        uint32_t* value6, uint32_t* value7);

/* Operations */

/* *supported is 1 whenever the reader answers QUARVEN_OK. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_is_support_dispatch_strategy_opt(
    uint32_t task_id, uint32_t value, uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_is_support_dispatch_strategy_result(
    uint32_t operation_id, int32_t* supported);

/* Why the task failed. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_failure_detail_opt(uint32_t task_id,
                                                               uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_failure_detail_result(uint32_t operation_id,
                                                                 uint32_t* detail);

/* The task's rmt status. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_rmt_task_status_opt(uint32_t task_id, uint32_t value,
                                                                uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_rmt_task_status_result(uint32_t operation_id,
                                                                  uint8_t* status);

#endif
