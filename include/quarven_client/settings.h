/* Settings of the engine as a whole. */
#ifndef QUARVEN_CLIENT_SETTINGS_H
#define QUARVEN_CLIENT_SETTINGS_H

#include "records.h"

/* Proxy */

/* A null proxy, like one of kind 0, means none. */
QUARVEN_API int32_t QUARVEN_CALL set_hub_proxy(const proxy_record* proxy);

/* Opens a verification of the proxy. One is open at a time (QUARVEN_VERIFICATION_OPEN), from here
 * until cancel_verify_proxy, even after QUARVEN_POST_FAILED or an engine restart. */
QUARVEN_API int32_t QUARVEN_CALL asyn_verify_proxy(const proxy_record* proxy);

/* State query: the engine's verdict on the open verification. */
QUARVEN_API int32_t QUARVEN_CALL query_verify_proxy_result(uint32_t* result);

/* Closes the verification and forgets its verdict. */
QUARVEN_API int32_t QUARVEN_CALL cancel_verify_proxy(void);

/* Speed and connection limits */

QUARVEN_API int32_t QUARVEN_CALL set_speed_limit(uint32_t limit);
QUARVEN_API int32_t QUARVEN_CALL cancel_speed_limit(void);
QUARVEN_API int32_t QUARVEN_CALL set_upload_speed_limit(uint32_t limit);
QUARVEN_API int32_t QUARVEN_CALL set_speed_limit_mode(uint32_t mode);
QUARVEN_API int32_t QUARVEN_CALL limit_zv_speed(uint32_t value1, uint32_t value2, uint32_t value3);
QUARVEN_API int32_t QUARVEN_CALL limit_zv_speed_ex(uint32_t value1, uint32_t value2);
QUARVEN_API int32_t QUARVEN_CALL set_syn_connection_limit(uint32_t limit);
QUARVEN_API int32_t QUARVEN_CALL set_global_connection_limit(uint32_t limit);

/* Operation: the speed limits in force. Fails with QUARVEN_QUERY_FAILED. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_speed_limit_opt(uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_speed_limit_result(uint32_t operation_id,
                                                              uint32_t* value1, uint32_t* value2,
                                                              uint32_t* value3, uint32_t* value4);

/* Network */

QUARVEN_API int32_t QUARVEN_CALL set_listen_port(uint16_t port1, uint16_t port2);
QUARVEN_API int32_t QUARVEN_CALL set_dht_switch(uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL set_upnp_switch(uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL set_channel_switch(uint32_t value1, uint32_t value2);
QUARVEN_API int32_t QUARVEN_CALL forbid_pipes(uint8_t flag1, uint8_t flag2, uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL notify_current_lan_user_count(uint32_t count);

/* Operation: the ports the engine listens on. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_listen_port_opt(uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_listen_port_result(uint32_t operation_id, uint16_t* port1,
                                                          uint16_t* port2);

/* Operation: the ports it listens on by default. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_default_listen_port_opt(uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_default_listen_port_result(uint32_t operation_id,
                                                                  uint16_t* port1, uint16_t* port2);

/* Storage */

QUARVEN_API int32_t QUARVEN_CALL set_zv_file_system_bufsize(uint32_t size);
QUARVEN_API int32_t QUARVEN_CALL set_zv_file_system_flush_bufsize(uint32_t size);
QUARVEN_API int32_t QUARVEN_CALL write_to_cid_store(const char* s1, uint32_t s1_len, const char* s2,
                                                    uint32_t s2_len, uint64_t value, const char* s3,
                                                    uint32_t s3_len, uint8_t flag);

/* A text may be null if its length is 0, but not all three. */
QUARVEN_API int32_t QUARVEN_CALL delete_from_cid_store(const char* s1, uint32_t s1_len,
                                                       const char* s2, uint32_t s2_len,
                                                       const char* s3, uint32_t s3_len,
                                                       uint32_t value);

/* Other applications */

QUARVEN_API int32_t QUARVEN_CALL set_over_story_application(uint32_t value1, uint32_t value2,
                                                            uint32_t value3);

/* names holds count NUL-terminated texts, and may be null if count is 0. */
QUARVEN_API int32_t QUARVEN_CALL add_process_to_protected_process_list(const wchar_t** names,
                                                                       uint32_t count,
                                                                       uint32_t value);
QUARVEN_API int32_t QUARVEN_CALL remove_process_from_proteced_process_list(const wchar_t** names,
                                                                           uint32_t count,
                                                                           uint32_t value);

#endif
