/* Starting and stopping, the host's identity, and the loss of the engine. */
#ifndef QUARVEN_CLIENT_LIFECYCLE_H
#define QUARVEN_CLIENT_LIFECYCLE_H

#include "records.h"

#define QUARVEN_CALLBACK_ENGINE_LOST 0
#define QUARVEN_CALLBACK_RESTARTED 1

/* Runs on the library's worker thread, and must neither call uninit nor throw. It can run while the
 * last uninit waits; a request that it makes then answers QUARVEN_POST_FAILED.
 *
 * QUARVEN_CALLBACK_ENGINE_LOST asks whether to restart the engine: write a non-zero byte to
 * *restart to agree. QUARVEN_CALLBACK_RESTARTED follows a restart, which voids every task id,
 * operation id and queued request; restart is null then. reserved is always 0.
 */
typedef void(QUARVEN_CALL* host_callback)(uint32_t event, uint32_t reserved, uint8_t* restart);

/* Counts one more user of the library, whatever it answers, and queues the engine's start-up. The
 * optional proxy goes to set_hub_proxy first, unless its kind is 0. */
QUARVEN_API int32_t QUARVEN_CALL init(const proxy_record* proxy);

/* Lets the worker thread run. Until then, requests only wait in the queue. */
QUARVEN_API void QUARVEN_CALL start_process_thread(void);

/* Undoes one init. The last stops the worker thread, waits for it and drops the requests still
 * queued. Because it waits, do not call it from DllMain, an exit handler or a static destructor:
 * the worker may need a lock that is held there. Always QUARVEN_OK. */
QUARVEN_API int32_t QUARVEN_CALL uninit(void);

/* Replaces the callback. There is no way to remove one. */
QUARVEN_API int32_t QUARVEN_CALL register_callback_func(host_callback callback);

/* The engine's process id, or -1 while the library is not connected to it. */
QUARVEN_API int32_t QUARVEN_CALL get_qp_process_id(void);

/* Frees an operation, answered or not. An unknown id is ignored. Always QUARVEN_OK. */
QUARVEN_API int32_t QUARVEN_CALL release_opt_result(uint32_t operation_id);

/* Tell the engine who the host and its user are. */
QUARVEN_API int32_t QUARVEN_CALL register_client(void);
QUARVEN_API int32_t QUARVEN_CALL set_product_version(const char* version, uint32_t version_len);
QUARVEN_API int32_t QUARVEN_CALL set_product_flag(uint32_t flag);
QUARVEN_API int32_t QUARVEN_CALL set_partner_id(const char* id, uint32_t id_len);
QUARVEN_API int32_t QUARVEN_CALL set_cur_language(const char* language, uint32_t language_len);
QUARVEN_API int32_t QUARVEN_CALL set_user_name(const char* name, uint32_t name_len);
QUARVEN_API int32_t QUARVEN_CALL set_user_id(const char* id, uint32_t id_len);

/* The key may be null if its length is 0. */
QUARVEN_API int32_t QUARVEN_CALL set_jmp_key(const char* key, uint32_t key_len);

#endif
