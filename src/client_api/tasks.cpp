#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "client_api/posting.h"
#include "client_api/queries.h"
#include "client_api/results.h"
#include "download_client/unique_name.h"

using namespace quarven;

namespace {

// The block is too large for a request, so it travels in a mapping that the request names. The
// request also owns the mapping, which thus ends with it whether it is run or dropped.
int32_t post_addition_info(uint32_t task_id, const void* info, const void* extra,
                           uint32_t extra_len) {
    constexpr uint32_t info_size = QUARVEN_ADDITION_INFO_SIZE;
    if (extra_len > UINT32_MAX - info_size) return QUARVEN_MAPPING_FAILED;
    const uint32_t size = info_size + extra_len;
    const std::string name = make_unique_name();
    auto mapping = file_mapping::create(name, size);
    if (!mapping) return QUARVEN_MAPPING_FAILED;

    std::memcpy(mapping->data(), info, info_size);
    if (extra) std::memcpy(mapping->data() + info_size, extra, extra_len);

    const auto handle = reinterpret_cast<uint32_t>(mapping->handle());
    const auto view = reinterpret_cast<uint32_t>(mapping->data());
    const auto list = wq_parameter_list::of(task_id, size, name, handle, view);
    return post(slot::set_addition_info, list, 0, std::move(mapping));
}

}  // namespace

int32_t QUARVEN_CALL start_task(uint32_t task_id) {
    return setter(slot::start_task, task_id);
}

int32_t QUARVEN_CALL stop_task(uint32_t task_id) {
    return setter(slot::stop_task, task_id);
}

int32_t QUARVEN_CALL delete_task(uint32_t task_id) {
    return setter(slot::delete_task, task_id);
}

int32_t QUARVEN_CALL notify_del_uncomp_task(const char* s1, uint32_t s1_len, const char* s2,
                                            uint32_t s2_len, uint32_t value1, const char* s3,
                                            uint32_t s3_len, uint64_t size, uint32_t value2) {
    return setter(slot::notify_del_uncomp_task, required(s1, s1_len), optional(s2, s2_len), value1,
                  required(s3, s3_len), size, value2);
}

// Settings

int32_t QUARVEN_CALL set_task_type(uint32_t task_id, uint32_t type) {
    return setter(slot::set_task_type, task_id, type);
}

int32_t QUARVEN_CALL set_complete_file_name(uint32_t task_id, const char* name, uint32_t name_len) {
    return setter(slot::set_complete_file_name, task_id, required(name, name_len));
}

int32_t QUARVEN_CALL set_user_agent(uint32_t task_id, const char* agent, uint32_t agent_len) {
    return setter(slot::set_user_agent, task_id, required(agent, agent_len));
}

int32_t QUARVEN_CALL set_dispatch_strategy(uint32_t task_id, uint32_t value) {
    return setter(slot::set_dispatch_strategy, task_id, value);
}

int32_t QUARVEN_CALL set_proxy_info(uint32_t task_id, uint32_t value, const proxy_record* proxy) {
    return setter(slot::set_proxy_info, task_id, value, optional_proxy(proxy));
}

int32_t QUARVEN_CALL set_addition_info(uint32_t task_id, const void* info, const void* extra,
                                       uint32_t extra_len) {
    if (!info) return QUARVEN_NULL_ARGUMENT;
    return posting([&] { return post_addition_info(task_id, info, extra, extra ? extra_len : 0); });
}

int32_t QUARVEN_CALL query_downloaded_blocks(uint32_t task_id, blocks_buffer** blocks) {
    return cached_query(slot::query_downloaded_blocks, &task_manager::get_downloaded_blocks,
                        task_id, blocks);
}

int32_t QUARVEN_CALL release_blocks_info(blocks_buffer* blocks) {
    if (blocks && blocks->count != 0) free_array(blocks->blocks);
    free_array(blocks);
    return QUARVEN_OK;
}

int32_t QUARVEN_CALL get_task_channel_data(uint32_t task_id, uint64_t* value1, uint64_t* value2,
                                           uint64_t* value3, uint64_t* value4, uint64_t* value5) {
    uint32_t tick;
    return get_task_channel_data_ex(task_id, value1, value2, value3, value4, value5, &tick);
}

int32_t QUARVEN_CALL get_task_channel_data_ex(uint32_t task_id, uint64_t* value1, uint64_t* value2,
                                              uint64_t* value3, uint64_t* value4, uint64_t* value5,
                                              uint32_t* tick) {
    const std::array values{value1, value2, value3, value4, value5};
    const auto read = [&](task_manager& tasks) {
        return tasks.get_task_channel_data(task_id, values, tick);
    };
    return query<task_manager>(slot::get_task_channel_data,
                               {value1, value2, value3, value4, value5, tick}, read, task_id);
}

int32_t QUARVEN_CALL get_task_res_stat_data(uint32_t task_id, uint32_t* value1, uint32_t* value2,
                                            uint32_t* value3, uint32_t* value4, uint32_t* value5,
                                            uint32_t* value6, uint32_t* value7) {
    const std::array values{value1, value2, value3, value4, value5, value6, value7};
    const auto read = [&](task_manager& tasks) {
        return tasks.get_task_res_stat_data(task_id, values);
    };
    return query<task_manager>(slot::get_task_res_stat_data,
                               {value1, value2, value3, value4, value5, value6, value7}, read,
                               task_id);
}

// Operations

int32_t QUARVEN_CALL submit_get_is_support_dispatch_strategy_opt(uint32_t task_id, uint32_t value,
                                                                 uint32_t* operation_id) {
    return submit(slot::submit_get_is_support_dispatch_strategy_opt, operation_id, task_id, value);
}

int32_t QUARVEN_CALL query_get_is_support_dispatch_strategy_result(uint32_t operation_id,
                                                                   int32_t* supported) {
    return read_values(operation_id, supported);
}

int32_t QUARVEN_CALL submit_get_failure_detail_opt(uint32_t task_id, uint32_t* operation_id) {
    return submit(slot::submit_get_failure_detail_opt, operation_id, task_id);
}

int32_t QUARVEN_CALL query_get_failure_detail_result(uint32_t operation_id, uint32_t* detail) {
    return read_values(operation_id, detail);
}

int32_t QUARVEN_CALL submit_get_rmt_task_status_opt(uint32_t task_id, uint32_t value,
                                                    uint32_t* operation_id) {
    return submit(slot::submit_get_rmt_task_status_opt, operation_id, task_id, value);
}

int32_t QUARVEN_CALL query_get_rmt_task_status_result(uint32_t operation_id, uint8_t* status) {
    return read_byte(operation_id, status);
}
