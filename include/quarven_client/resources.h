/* The sources a task downloads from: servers, peers and CDNs. */
#ifndef QUARVEN_CLIENT_RESOURCES_H
#define QUARVEN_CLIENT_RESOURCES_H

#include "records.h"

QUARVEN_API int32_t QUARVEN_CALL re_query_task_resource_info(uint32_t task_id);
QUARVEN_API int32_t QUARVEN_CALL add_resources(uint32_t task_id, uint32_t value1, uint32_t value2);
QUARVEN_API int32_t QUARVEN_CALL discard_resources(uint32_t task_id, uint32_t value1,
                                                   uint32_t value2);

/* Operation: a task's resource counts. *count is the capacity of entries going in, and the number
 * written coming out. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_count_of_resource(uint32_t task_id, uint32_t value,
                                                              uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_count_of_resource(uint32_t operation_id, uint32_t* count,
                                                             resource_count_entry* entries,
                                                             int32_t* value);

/* Cached query, for each resource apart. *count is as above; QUARVEN_COUNT_TOO_SMALL leaves it.
 * A magnet task answers QUARVEN_UNKNOWN_TASK. */
QUARVEN_API int32_t QUARVEN_CALL get_data_bytes_of_resource(uint32_t task_id, uint32_t resource,
                                                            uint32_t* count,
                                                            resource_bytes_entry* entries);

/* Servers */

/* s2 and s3 are optional. */
QUARVEN_API int32_t QUARVEN_CALL add_server_resource(uint32_t task_id, const char* s1,
                                                     uint32_t s1_len, const char* s2,
                                                     uint32_t s2_len, const char* s3,
                                                     uint32_t s3_len, uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL add_server_resource_ex(uint32_t task_id, const char* s1,
                                                        uint32_t s1_len, const char* s2,
                                                        uint32_t s2_len, const char* s3,
                                                        uint32_t s3_len, uint32_t value1,
                                                        uint32_t value2);

QUARVEN_API int32_t QUARVEN_CALL remove_server_resource_ex(uint32_t task_id, const char* s,
                                                           uint32_t s_len, uint32_t value1,
                                                           uint32_t value2);

/* Peers */

QUARVEN_API int32_t QUARVEN_CALL add_peer_resource(uint32_t task_id, uint32_t value, const char* s1,
                                                   uint32_t s1_len, const char* s2, uint32_t s2_len,
                                                   uint16_t port1, uint16_t port2, uint32_t value3,
                                                   uint32_t value4, uint32_t value5, uint8_t flag1,
                                                   uint8_t flag2);
QUARVEN_API int32_t QUARVEN_CALL add_no_gcid_peer_resource(
    uint32_t task_id, uint32_t value, const char* s1, uint32_t s1_len, const char* s2,
    uint32_t s2_len, uint16_t port1, uint16_t port2, uint32_t value3, uint32_t value4,
    uint32_t value5, uint8_t flag1, uint8_t flag2, uint64_t value6);

/* s must not be empty. */
QUARVEN_API int32_t QUARVEN_CALL discard_peer_resource(uint32_t task_id, uint32_t value,
                                                       const char* s, uint32_t s_len);
QUARVEN_API int32_t QUARVEN_CALL discard_no_gcid_peer_resource(uint32_t task_id, uint32_t value,
                                                               uint64_t value2, const char* s,
                                                               uint32_t s_len);

/* Acceleration and CDNs */

QUARVEN_API int32_t QUARVEN_CALL accelerate_task(uint32_t task_id, const char* s, uint32_t s_len);
QUARVEN_API int32_t QUARVEN_CALL add_member_cdn_resources(uint32_t task_id, uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL discard_member_cdn_resource(uint32_t task_id);

/* Operation: whether the task can be accelerated. */
QUARVEN_API int32_t QUARVEN_CALL submit_can_accelerate_task_opt(uint32_t task_id,
                                                                uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_can_accelerate_task_result(uint32_t operation_id,
                                                                  uint32_t* value);

/* Operation: the counts of a task's acceleration CDN resources. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_acc_cdn_resource_count_opt(uint32_t task_id,
                                                                       uint32_t value,
                                                                       uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_acc_cdn_resource_count_result(uint32_t operation_id,
                                                                         int32_t* value1,
                                                                         int32_t* value2);

/* Operation: their records. capacity must not be 0, and an answer of more is not cut short: the
 * operation fails with QUARVEN_ENGINE_CALL_FAILED. list->records may be null only if the answer has
 * none. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_acc_cdn_info_opt(uint32_t task_id, uint32_t value,
                                                             uint32_t capacity,
                                                             uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_acc_cdn_info_result(uint32_t operation_id,
                                                               acc_cdn_list* list, int32_t* value);

/* Operation: their counts with the task's gcid. With QUARVEN_BUFFER_TOO_SMALL this reader still
 * writes the counts, and the length needed. An empty gcid leaves *gcid_len as it was. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_acc_cdn_res_count_and_gcid_opt(uint32_t task_id,
                                                                           uint32_t value1,
                                                                           uint32_t value2,
                                                                           uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_acc_cdn_res_count_and_gcid_result(
    uint32_t operation_id, uint32_t* value1, uint32_t* value2, uint8_t* gcid, uint32_t* gcid_len);

/* DCDN */

/* s must not be empty; its length counts UTF-16 units. */
QUARVEN_API int32_t QUARVEN_CALL set_dcdn_quota(const wchar_t* s, uint32_t s_len, uint64_t quota,
                                                uint32_t value);

/* Each list holds its count of NUL-terminated texts, and may be null if that is 0. */
QUARVEN_API int32_t QUARVEN_CALL add_dcdn_task(const char* s1, uint32_t s1_len, const char* s2,
                                               uint32_t s2_len, uint64_t value1, uint32_t value2,
                                               const char** list1, uint32_t count1,
                                               const char** list2, uint32_t count2);
QUARVEN_API int32_t QUARVEN_CALL delete_dcdn_task(const char* s, uint32_t s_len);

#endif
