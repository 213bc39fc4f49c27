#include <string>
#include <utility>
#include <vector>

#include "client_api/posting.h"
#include "client_api/queries.h"
#include "client_api/results.h"

using namespace quarven;

int32_t QUARVEN_CALL re_query_task_resource_info(uint32_t task_id) {
    return setter(slot::re_query_task_resource_info, task_id);
}

int32_t QUARVEN_CALL add_resources(uint32_t task_id, uint32_t value1, uint32_t value2) {
    return setter(slot::add_resources, task_id, value1, value2);
}

int32_t QUARVEN_CALL discard_resources(uint32_t task_id, uint32_t value1, uint32_t value2) {
    return setter(slot::discard_resources, task_id, value1, value2);
}

int32_t QUARVEN_CALL submit_get_count_of_resource(uint32_t task_id, uint32_t value,
                                                  uint32_t* operation_id) {
    return submit(slot::submit_get_count_of_resource, operation_id, task_id, value);
}

int32_t QUARVEN_CALL query_get_count_of_resource(uint32_t operation_id, uint32_t* count,
                                                 resource_count_entry* entries, int32_t* value) {
    const auto copy = [&](const auto& stored_entries, int32_t stored_value) {
        if (!fits(stored_entries, *count)) return QUARVEN_BUFFER_TOO_SMALL;
        copy_out(stored_entries, entries, count);
        *value = stored_value;
        return QUARVEN_OK;
    };
    return result_reader<std::vector<resource_count_entry>, int32_t>(operation_id,
                                                                     {count, entries, value}, copy);
}

int32_t QUARVEN_CALL get_data_bytes_of_resource(uint32_t task_id, uint32_t resource,
                                                uint32_t* count, resource_bytes_entry* entries) {
    const auto read = [&](task_manager& tasks) {
        return tasks.get_resource_data_bytes(task_id, resource, count, entries);
    };
    return query<task_manager>(slot::get_data_bytes_of_resource, {count, entries}, read, task_id,
                               resource);
}

// Servers

int32_t QUARVEN_CALL add_server_resource(uint32_t task_id, const char* s1, uint32_t s1_len,
                                         const char* s2, uint32_t s2_len, const char* s3,
                                         uint32_t s3_len, uint32_t value) {
    return setter(slot::add_server_resource, task_id, required(s1, s1_len), optional(s2, s2_len),
                  optional(s3, s3_len), value);
}

int32_t QUARVEN_CALL add_server_resource_ex(uint32_t task_id, const char* s1, uint32_t s1_len,
                                            const char* s2, uint32_t s2_len, const char* s3,
                                            uint32_t s3_len, uint32_t value1, uint32_t value2) {
    return setter(slot::add_server_resource_ex, task_id, required(s1, s1_len), optional(s2, s2_len),
                  optional(s3, s3_len), value1, value2);
}

int32_t QUARVEN_CALL remove_server_resource_ex(uint32_t task_id, const char* s, uint32_t s_len,
                                               uint32_t value1, uint32_t value2) {
    return setter(slot::remove_server_resource_ex, task_id, required(s, s_len), value1, value2);
}

// Peers

int32_t QUARVEN_CALL add_peer_resource(uint32_t task_id, uint32_t value, const char* s1,
                                       uint32_t s1_len, const char* s2, uint32_t s2_len,
                                       uint16_t port1, uint16_t port2, uint32_t value3,
                                       uint32_t value4, uint32_t value5, uint8_t flag1,
                                       uint8_t flag2) {
    return setter(slot::add_peer_resource, task_id, value, required(s1, s1_len),
                  required(s2, s2_len), port1, port2, value3, value4, value5, flag1, flag2);
}

int32_t QUARVEN_CALL add_no_gcid_peer_resource(uint32_t task_id, uint32_t value, const char* s1,
                                               uint32_t s1_len, const char* s2, uint32_t s2_len,
                                               uint16_t port1, uint16_t port2, uint32_t value3,
                                               uint32_t value4, uint32_t value5, uint8_t flag1,
                                               uint8_t flag2, uint64_t value6) {
    return setter(slot::add_no_gcid_peer_resource, task_id, value, required(s1, s1_len),
                  required(s2, s2_len), port1, port2, value3, value4, value5, flag1, flag2, value6);
}

int32_t QUARVEN_CALL discard_peer_resource(uint32_t task_id, uint32_t value, const char* s,
                                           uint32_t s_len) {
    return setter(slot::discard_peer_resource, task_id, value, non_empty(s, s_len));
}

int32_t QUARVEN_CALL discard_no_gcid_peer_resource(uint32_t task_id, uint32_t value,
                                                   uint64_t value2, const char* s, uint32_t s_len) {
    return setter(slot::discard_no_gcid_peer_resource, task_id, value, value2, non_empty(s, s_len));
}

// Acceleration and CDNs

int32_t QUARVEN_CALL accelerate_task(uint32_t task_id, const char* s, uint32_t s_len) {
    return setter(slot::accelerate_task, task_id, required(s, s_len));
}

int32_t QUARVEN_CALL add_member_cdn_resources(uint32_t task_id, uint32_t value) {
    return setter(slot::add_member_cdn_resources, task_id, value);
}

int32_t QUARVEN_CALL discard_member_cdn_resource(uint32_t task_id) {
    return setter(slot::discard_member_cdn_resource, task_id);
}

int32_t QUARVEN_CALL submit_can_accelerate_task_opt(uint32_t task_id, uint32_t* operation_id) {
    return submit(slot::submit_can_accelerate_task_opt, operation_id, task_id);
}

int32_t QUARVEN_CALL query_can_accelerate_task_result(uint32_t operation_id, uint32_t* value) {
    return read_values(operation_id, value);
}

int32_t QUARVEN_CALL submit_get_acc_cdn_resource_count_opt(uint32_t task_id, uint32_t value,
                                                           uint32_t* operation_id) {
    return submit(slot::submit_get_acc_cdn_resource_count_opt, operation_id, task_id, value);
}

int32_t QUARVEN_CALL query_get_acc_cdn_resource_count_result(uint32_t operation_id, int32_t* value1,
                                                             int32_t* value2) {
    return read_values(operation_id, value1, value2);
}

int32_t QUARVEN_CALL submit_get_acc_cdn_info_opt(uint32_t task_id, uint32_t value,
                                                 uint32_t capacity, uint32_t* operation_id) {
    if (capacity == 0) return QUARVEN_NULL_ARGUMENT;
    return submit(slot::submit_get_acc_cdn_info_opt, operation_id, task_id, value, capacity);
}

int32_t QUARVEN_CALL query_get_acc_cdn_info_result(uint32_t operation_id, acc_cdn_list* list,
                                                   int32_t* value) {
    const auto copy = [&](const auto& records, int32_t stored_value) {
        if (!fits(records, list->count)) return QUARVEN_BUFFER_TOO_SMALL;
        if (!records.empty() && !list->records) return QUARVEN_NULL_ARGUMENT;
        list->count = records.size();
        copy_out(records, list->records);
        *value = stored_value;
        return QUARVEN_OK;
    };
    return result_reader<std::vector<acc_cdn_record>, int32_t>(operation_id, {list, value}, copy);
}

int32_t QUARVEN_CALL submit_get_acc_cdn_res_count_and_gcid_opt(uint32_t task_id, uint32_t value1,
                                                               uint32_t value2,
                                                               uint32_t* operation_id) {
    return submit(slot::submit_get_acc_cdn_res_count_and_gcid_opt, operation_id, task_id, value1,
                  value2);
}

int32_t QUARVEN_CALL query_get_acc_cdn_res_count_and_gcid_result(uint32_t operation_id,
                                                                 uint32_t* value1, uint32_t* value2,
                                                                 uint8_t* gcid,
                                                                 uint32_t* gcid_len) {
    const auto copy = [&](uint32_t count1, uint32_t count2, const std::string& stored_gcid) {
        *value1 = count1;
        *value2 = count2;
        if (stored_gcid.empty()) return QUARVEN_OK;
        // Unlike the other readers, this one tells the length it needs.
        const uint32_t capacity = std::exchange(*gcid_len, stored_gcid.size());
        if (!fits(stored_gcid, capacity)) return QUARVEN_BUFFER_TOO_SMALL;
        copy_out(stored_gcid, gcid);
        return QUARVEN_OK;
    };
    return result_reader<uint32_t, uint32_t, std::string>(operation_id,
                                                          {value1, value2, gcid, gcid_len}, copy);
}

// DCDN

int32_t QUARVEN_CALL set_dcdn_quota(const wchar_t* s, uint32_t s_len, uint64_t quota,
                                    uint32_t value) {
    return setter(slot::set_dcdn_quota, non_empty(s, s_len), quota, value);
}

int32_t QUARVEN_CALL add_dcdn_task(const char* s1, uint32_t s1_len, const char* s2, uint32_t s2_len,
                                   uint64_t value1, uint32_t value2, const char** list1,
                                   uint32_t count1, const char** list2, uint32_t count2) {
    return setter(slot::add_dcdn_task, required(s1, s1_len), required(s2, s2_len), value1, value2,
                  required_list(list1, count1), required_list(list2, count2));
}

int32_t QUARVEN_CALL delete_dcdn_task(const char* s, uint32_t s_len) {
    return setter(slot::delete_dcdn_task, required(s, s_len));
}
