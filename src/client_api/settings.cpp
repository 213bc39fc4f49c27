#include "client_api/posting.h"
#include "client_api/queries.h"
#include "client_api/results.h"

using namespace quarven;

// Proxy

int32_t QUARVEN_CALL set_hub_proxy(const proxy_record* proxy) {
    return setter(slot::set_hub_proxy, optional_proxy(proxy));
}

int32_t QUARVEN_CALL asyn_verify_proxy(const proxy_record* proxy) {
    const auto open = [](const wq_parameter_list& list) {
        const scoped_lock lock(&global_lock());
        if (!verification_ticket().open()) return QUARVEN_VERIFICATION_OPEN;
        // A query made while none was open has left its answer there.
        download_lib_state_manager::get_instance().clear_value(state_key::proxy_verification);
        return post(slot::asyn_verify_proxy, list);
    };
    return with_request(open, required_record(proxy));
}

int32_t QUARVEN_CALL query_verify_proxy_result(uint32_t* result) {
    if (!result) return QUARVEN_NULL_ARGUMENT;
    return posting([&] {
        return query_ticket(slot::query_verify_proxy_result, verification_ticket().current(),
                            {state_key::proxy_verification, result});
    });
}

int32_t QUARVEN_CALL cancel_verify_proxy() {
    return posting([] {
        return close_ticket(slot::cancel_verify_proxy, verification_ticket(),
                            state_key::proxy_verification);
    });
}

// Speed and connection limits

int32_t QUARVEN_CALL set_speed_limit(uint32_t limit) {
    return setter(slot::set_speed_limit, limit);
}

int32_t QUARVEN_CALL cancel_speed_limit() {
    return setter(slot::cancel_speed_limit);
}

int32_t QUARVEN_CALL set_upload_speed_limit(uint32_t limit) {
    constexpr uint32_t fixed_first_item = 0x300000;
    return setter(slot::set_upload_speed_limit, fixed_first_item, limit);
}

int32_t QUARVEN_CALL set_speed_limit_mode(uint32_t mode) {
    return setter(slot::set_speed_limit_mode, mode);
}

int32_t QUARVEN_CALL limit_zv_speed(uint32_t value1, uint32_t value2, uint32_t value3) {
    return setter(slot::limit_zv_speed, value1, value2, value3);
}

int32_t QUARVEN_CALL limit_zv_speed_ex(uint32_t value1, uint32_t value2) {
    return setter(slot::limit_zv_speed_ex, value1, value2);
}

int32_t QUARVEN_CALL set_syn_connection_limit(uint32_t limit) {
    return setter(slot::set_syn_connection_limit, limit, uint32_t{0});
}

int32_t QUARVEN_CALL set_global_connection_limit(uint32_t limit) {
    return setter(slot::set_global_connection_limit, limit);
}

int32_t QUARVEN_CALL submit_get_speed_limit_opt(uint32_t* operation_id) {
    return submit(slot::submit_get_speed_limit_opt, operation_id);
}

int32_t QUARVEN_CALL query_get_speed_limit_result(uint32_t operation_id, uint32_t* value1,
                                                  uint32_t* value2, uint32_t* value3,
                                                  uint32_t* value4) {
    return read_values(operation_id, value1, value2, value3, value4);
}

// Network

int32_t QUARVEN_CALL set_listen_port(uint16_t port1, uint16_t port2) {
    return setter(slot::set_listen_port, port1, port2);
}

int32_t QUARVEN_CALL set_dht_switch(uint32_t value) {
    return setter(slot::set_dht_switch, value);
}

int32_t QUARVEN_CALL set_upnp_switch(uint32_t value) {
    return setter(slot::set_upnp_switch, value);
}

int32_t QUARVEN_CALL set_channel_switch(uint32_t value1, uint32_t value2) {
    return setter(slot::set_channel_switch, value1, value2);
}

int32_t QUARVEN_CALL forbid_pipes(uint8_t flag1, uint8_t flag2, uint32_t value) {
    return setter(slot::forbid_pipes, flag1, flag2, value);
}

int32_t QUARVEN_CALL notify_current_lan_user_count(uint32_t count) {
    return setter(slot::notify_current_lan_user_count, count);
}

int32_t QUARVEN_CALL submit_get_listen_port_opt(uint32_t* operation_id) {
    return submit(slot::submit_get_listen_port_opt, operation_id);
}

int32_t QUARVEN_CALL query_listen_port_result(uint32_t operation_id, uint16_t* port1,
                                              uint16_t* port2) {
    return read_values(operation_id, port1, port2);
}

int32_t QUARVEN_CALL submit_get_default_listen_port_opt(uint32_t* operation_id) {
    return submit(slot::submit_get_default_listen_port_opt, operation_id);
}

int32_t QUARVEN_CALL query_default_listen_port_result(uint32_t operation_id, uint16_t* port1,
                                                      uint16_t* port2) {
    return read_values(operation_id, port1, port2);
}

// Storage

int32_t QUARVEN_CALL set_zv_file_system_bufsize(uint32_t size) {
    return setter(slot::set_zv_file_system_bufsize, size);
}

int32_t QUARVEN_CALL set_zv_file_system_flush_bufsize(uint32_t size) {
    return setter(slot::set_zv_file_system_flush_bufsize, size);
}

int32_t QUARVEN_CALL write_to_cid_store(const char* s1, uint32_t s1_len, const char* s2,
                                        uint32_t s2_len, uint64_t value, const char* s3,
                                        uint32_t s3_len, uint8_t flag) {
    return setter(slot::write_to_cid_store, required(s1, s1_len), required(s2, s2_len), value,
                  required(s3, s3_len), flag);
}

int32_t QUARVEN_CALL delete_from_cid_store(const char* s1, uint32_t s1_len, const char* s2,
                                           uint32_t s2_len, const char* s3, uint32_t s3_len,
                                           uint32_t value) {
    if (!s1 && !s2 && !s3) return QUARVEN_NULL_ARGUMENT;
    return setter(slot::delete_from_cid_store, optional_if_empty(s1, s1_len),
                  optional_if_empty(s2, s2_len), optional_if_empty(s3, s3_len), value);
}

// Other applications

int32_t QUARVEN_CALL set_over_story_application(uint32_t value1, uint32_t value2, uint32_t value3) {
    return setter(slot::set_over_story_application, value1, value2, value3);
}

int32_t QUARVEN_CALL add_process_to_protected_process_list(const wchar_t** names, uint32_t count,
                                                           uint32_t value) {
    return setter(slot::add_process_to_protected_process_list, required_list(names, count), value);
}

int32_t QUARVEN_CALL remove_process_from_proteced_process_list(const wchar_t** names,
                                                               uint32_t count, uint32_t value) {
    return setter(slot::remove_process_from_proteced_process_list, required_list(names, count),
                  value);
}
