#include "client_api/posting.h"
#include "client_api/results.h"

using namespace quarven;

int32_t QUARVEN_CALL set_need_download_video_file_index(uint32_t task_id, uint32_t value1,
                                                        uint32_t value2) {
    return setter(slot::set_need_download_video_file_index, task_id, value1, value2);
}

int32_t QUARVEN_CALL submit_get_play_port_opt(uint32_t* operation_id) {
    return submit(slot::submit_get_play_port_opt, operation_id);
}

int32_t QUARVEN_CALL query_get_play_port_result(uint32_t operation_id, uint16_t* port) {
    return read_values(operation_id, port);
}

int32_t QUARVEN_CALL submit_get_play_id_opt(uint32_t task_id, uint32_t* operation_id) {
    return submit(slot::submit_get_play_id_opt, operation_id, task_id);
}

int32_t QUARVEN_CALL query_get_play_id_result(uint32_t operation_id, uint64_t* play_id) {
    return read_values(operation_id, play_id);
}

int32_t QUARVEN_CALL submit_get_head_first_status_opt(uint32_t task_id, uint32_t value,
                                                      uint32_t* operation_id) {
    return submit(slot::submit_get_head_first_status_opt, operation_id, task_id, value);
}

int32_t QUARVEN_CALL query_get_head_first_status_result(uint32_t operation_id, uint32_t* status) {
    return read_values(operation_id, status);
}

int32_t QUARVEN_CALL submit_on_playing_opt(uint32_t* operation_id) {
    return submit(slot::submit_on_playing_opt, operation_id);
}

int32_t QUARVEN_CALL query_on_playing_result(uint32_t operation_id, int32_t* status) {
    return with_result(operation_id, {status}, [&](const operation_result& result) {
        if (!payload_of<>(result)) return QUARVEN_UNKNOWN_OPERATION;
        *status = result.status;
        return QUARVEN_OK;
    });
}
