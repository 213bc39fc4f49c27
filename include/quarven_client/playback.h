/* Playing a file while it downloads. */
#ifndef QUARVEN_CLIENT_PLAYBACK_H
#define QUARVEN_CLIENT_PLAYBACK_H

#include "base.h"

QUARVEN_API int32_t QUARVEN_CALL set_need_download_video_file_index(uint32_t task_id,
                                                                    uint32_t value1,
                                                                    uint32_t value2);

/* Operation: the engine's play port. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_play_port_opt(uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_play_port_result(uint32_t operation_id, uint16_t* port);

/* Operation: a task's play id. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_play_id_opt(uint32_t task_id, uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_play_id_result(uint32_t operation_id, uint64_t* play_id);

/* Operation: a task's head-first status, from 0 to 255. */
QUARVEN_API int32_t QUARVEN_CALL submit_get_head_first_status_opt(uint32_t task_id, uint32_t value,
                                                                  uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_get_head_first_status_result(uint32_t operation_id,
                                                                    uint32_t* status);

/* Operation: reports that playback is on. Once it has ended, the reader answers QUARVEN_OK and puts
 * the outcome in *status: QUARVEN_OK, QUARVEN_QUERY_FAILED, or a status of the engine's own. */
QUARVEN_API int32_t QUARVEN_CALL submit_on_playing_opt(uint32_t* operation_id);
QUARVEN_API int32_t QUARVEN_CALL query_on_playing_result(uint32_t operation_id, int32_t* status);

#endif
