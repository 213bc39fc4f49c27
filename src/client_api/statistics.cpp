#include "client_api/posting.h"
#include "client_api/queries.h"
#include "client_api/results.h"

using namespace quarven;

int32_t QUARVEN_CALL query_dht_status(uint32_t* status) {
    return state_query(slot::query_dht_status, keyed(state_key::dht_status, status));
}

int32_t QUARVEN_CALL query_upnp_status(uint32_t* status) {
    return state_query(slot::query_upnp_status, keyed(state_key::upnp_status, status));
}

int32_t QUARVEN_CALL query_net_type(uint32_t* net_type) {
    return state_query(slot::query_net_type, keyed(state_key::net_type, net_type));
}

int32_t QUARVEN_CALL query_network_status(uint32_t* status) {
    return state_query(slot::query_network_status, keyed(state_key::network_status, status));
}

int32_t QUARVEN_CALL query_current_upload_speed(uint32_t* value1, uint32_t* value2) {
    return state_query(slot::query_current_upload_speed, keyed(state_key::upload_speed_1, value1),
                       keyed(state_key::upload_speed_2, value2));
}

int32_t QUARVEN_CALL query_flow_rate_info(uint64_t* value1, uint64_t* value2, uint64_t* value3,
                                          uint64_t* value4) {
    return state_query(slot::query_flow_rate_info, keyed(state_key::flow_rate_1, value1),
                       keyed(state_key::flow_rate_2, value2), keyed(state_key::flow_rate_3, value3),
                       keyed(state_key::flow_rate_4, value4));
}

int32_t QUARVEN_CALL get_flow_bytes(uint64_t* value1, uint64_t* value2, uint64_t* value3,
                                    uint32_t* tick) {
    return state_query(slot::get_flow_bytes, keyed(state_key::flow_bytes_1, value1),
                       keyed(state_key::flow_bytes_2, value2),
                       keyed(state_key::flow_bytes_3, value3),
                       keyed(state_key::flow_bytes_tick, tick));
}

int32_t QUARVEN_CALL query_global_info_set(const info_set_request* request,
                                           global_result_info_set** set) {
    const auto read = [&](download_lib_state_manager& state) {
        return state.get_global_info_set(set) ? QUARVEN_OK : QUARVEN_NO_ANSWER_YET;
    };
    return query<download_lib_state_manager>(slot::query_global_info_set, {set}, read,
                                             tagged_request<global_info_set_request>{request});
}

int32_t QUARVEN_CALL submit_get_upload_data_bytes_opt(uint8_t flag, uint32_t* operation_id) {
    return submit(slot::submit_get_upload_data_bytes_opt, operation_id, flag);
}

int32_t QUARVEN_CALL query_get_upload_data_bytes_result(uint32_t operation_id, uint64_t* bytes) {
    return read_values(operation_id, bytes);
}

int32_t QUARVEN_CALL clear_upload_data_bytes(uint8_t flag) {
    return setter(slot::clear_upload_data_bytes, flag);
}

int32_t QUARVEN_CALL submit_get_download_data_bytes_opt(uint8_t flag, uint32_t* operation_id) {
    return submit(slot::submit_get_download_data_bytes_opt, operation_id, flag);
}

int32_t QUARVEN_CALL query_get_download_data_bytes_result(uint32_t operation_id, uint64_t* bytes) {
    return read_values(operation_id, bytes);
}

int32_t QUARVEN_CALL submit_get_score_and_level_opt(uint32_t* operation_id) {
    return submit(slot::submit_get_score_and_level_opt, operation_id);
}

int32_t QUARVEN_CALL query_score_and_level_result(uint32_t operation_id, uint32_t* value1,
                                                  uint32_t* value2, uint32_t* value3) {
    return read_values(operation_id, value1, value2, value3);
}

int32_t QUARVEN_CALL start_speed_test() {
    return setter(slot::start_speed_test);
}

int32_t QUARVEN_CALL submit_get_speed_test_result_opt(uint32_t* operation_id) {
    return submit(slot::submit_get_speed_test_result_opt, operation_id);
}

int32_t QUARVEN_CALL query_speed_test_result(uint32_t operation_id, uint32_t* value1,
                                             uint32_t* value2, uint32_t* value3) {
    return read_values(operation_id, value1, value2, value3);
}
