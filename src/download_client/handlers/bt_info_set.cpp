#include "download_client/handlers/bt_info_set.h"

#include <cstdint>
#include <new>
#include <string>

#include "download_client/handlers/job.h"
#include "download_client/stores/task_manager.h"
#include "download_client/unique_name.h"
#include "foundation/file_mapping.h"
#include "serialization/owned.h"

namespace quarven {
namespace {

constexpr int32_t fill_client_mapping_function = 300;
constexpr int32_t release_engine_mapping_function = 301;

// What every answer opens with. All but the status concern the engine's own mapping.
struct answer {
    static constexpr int32_t delivered = 0;
    static constexpr int32_t in_engine_mapping = 8;
    static constexpr int32_t nothing = -1;

    int32_t status = nothing;
    uint32_t release_token = 0;
    uint32_t size = 0;
    std::string mapping_name;
};

// Estimates the size of the encoded set for that many files.
bool bt_info_set_needs_mapping(uint32_t count, uint32_t* needed) {
    constexpr uint32_t bytes_per_file = 492, other_bytes = 9164, most_by_channel = 1048564;
    *needed = count * bytes_per_file + other_bytes;
    return *needed > most_by_channel;
}

bool decode_set(const file_mapping& mapping, uint32_t size, bt_task_result_info_set& set) {
    auto list = wq_parameter_list::of(set);
    return decode_call_params(list, mapping.data(), size);
}

answer fetch_bt_info_set_by_channel(job& job, bt_task_result_info_set& set) {
    answer got;
    if (!job.call(got.status, got.release_token, got.size, got.mapping_name, set)) return {};
    return got;
}

answer fetch_bt_info_set_by_client_mapping(job& job, const bt_info_set_request& request,
                                           uint32_t size, bt_task_result_info_set& set) {
    const std::string name = make_unique_name();
    const auto mapping = file_mapping::create(name, size);
    if (!mapping) return {};
    job.set_request(job.engine_task_id(), request, size, name);
    answer got;
    if (!job.call_function(fill_client_mapping_function, got.status, got.release_token, got.size,
                           got.mapping_name)) {
        return {};
    }
    if (got.status == answer::delivered && !decode_set(*mapping, size, set)) return {};
    return got;
}

bool read_bt_info_set_from_engine_mapping(const std::string& name, uint32_t size,
                                          bt_task_result_info_set& set) {
    if (size == 0 || name.empty()) return false;
    try {
        const auto mapping = file_mapping::open_read_only(name);
        return mapping && size <= mapping->readable_size() && decode_set(*mapping, size, set);
    } catch (const std::bad_alloc&) {
        return false;  // The engine is owed its release all the same.
    }
}

void cache(const job& job, const bt_task_result_info_set& set) {
    task_manager::get_instance().set_bt_task_info_set(job.client_task_id(), set);
}

void take_from_engine_mapping(job& job, const answer& got) {
    owned<bt_task_result_info_set> set;
    const bool decoded = read_bt_info_set_from_engine_mapping(got.mapping_name, got.size, set);
    if (got.release_token != 0) {
        job.set_request(got.release_token);
        job.call_function(release_engine_mapping_function);
    }
    if (decoded) cache(job, set);
}

}  // namespace

void handle_query_bt_task_info_set(job& job) {
    owned<bt_info_set_request> request;
    if (!job.translate(request)) return;
    owned<bt_task_result_info_set> set;
    uint32_t needed = 0;
    const answer got = bt_info_set_needs_mapping(request.count, &needed)
                           ? fetch_bt_info_set_by_client_mapping(job, request, needed, set)
                           : fetch_bt_info_set_by_channel(job, set);
    if (got.status == answer::delivered) cache(job, set);
    if (got.status == answer::in_engine_mapping) take_from_engine_mapping(job, got);
}

}  // namespace quarven
