/* The state of the engine as a whole, and its traffic. */
#ifndef QUARVEN_CLIENT_STATISTICS_H
#define QUARVEN_CLIENT_STATISTICS_H

#include "info_sets.h"

/* State queries. Those with several values write them in order, up to the first one missing. */
QUARVEN_API int32_t QUARVEN_CALL query_dht_status(uint32_t* status);
QUARVEN_API int32_t QUARVEN_CALL query_upnp_status(uint32_t* status);
QUARVEN_API int32_t QUARVEN_CALL query_net_type(uint32_t* net_type);
QUARVEN_API int32_t QUARVEN_CALL query_network_status(uint32_t* status);
QUARVEN_API int32_t QUARVEN_CALL query_current_upload_speed(uint32_t* value1, uint32_t* value2);
QUARVEN_API int32_t QUARVEN_CALL query_flow_rate_info(uint64_t* value1, uint64_t* value2,
                                                      uint64_t* value3, uint64_t* value4);

/* State query. tick is the GetTickCount at which the values arrived. */
QUARVEN_API int32_t QUARVEN_CALL get_flow_bytes(uint64_t* value1, uint64_t* value2,
                                                uint64_t* value3, uint32_t* tick);

/* State query. Free *set with release_global_result_info_set. */
QUARVEN_API int32_t QUARVEN_CALL query_global_info_set(const info_set_request* request,
                                                       global_result_info_set** set);

/* The operations below fail with QUARVEN_QUERY_FAILED. */

/* Operation: the bytes uploaded. clear_upload_data_bytes resets them. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_upload_data_bytes_opt(uint8_t flag,
                                                                  uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_upload_data_bytes_result(uint32_t operation_id,
                                                                    uint64_t* bytes);
QUARVEN_API int32_t QUARVEN_CALL clear_upload_data_bytes(uint8_t flag);

/* Operation: the bytes downloaded. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_download_data_bytes_opt(uint8_t flag,
                                                                    uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_download_data_bytes_result(uint32_t operation_id,
                                                                      uint64_t* bytes);

/* Operation: the score and level that uploading has earned. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_score_and_level_opt(uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_score_and_level_result(uint32_t operation_id,
                                                              uint32_t* value1, uint32_t* value2,
                                                              uint32_t* value3);

/* Starts a speed test. The operation fetches its figures. */
QUARVEN_API int32_t QUARVEN_CALL start_speed_test(void);
QUARVEN_API int32_t QUARVEN_CALL submit_get_speed_test_result_opt(uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_speed_test_result(uint32_t operation_id, uint32_t* value1,
                                                         uint32_t* value2, uint32_t* value3);

#endif
