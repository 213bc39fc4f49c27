#include <string>

#include "client_api/posting.h"
#include "client_api/queries.h"
#include "client_api/results.h"
#include "foundation/scope_guard.h"
#include "foundation/text_conversion.h"

using namespace quarven;

namespace {

template <class Char, class Tracker>
int32_t create_bt_task(slot target, const Char* s1, uint32_t s1_len, const Char* s2,
                       uint32_t s2_len, uint32_t count, const uint32_t* items,
                       uint32_t tracker_count, const Tracker* trackers, uint32_t* task_id) {
    return task_creator(target, task_id, required(s1, s1_len), required(s2, s2_len),
                        required_array(count, items), required_array(tracker_count, trackers));
}

bool is_well_formed(const bt_info_set_request* request) {
    return request && request->size == sizeof *request && (request->entries || request->count == 0);
}

// A submit that opens the reimport, and closes it again unless the request is queued.
int32_t start_reimport(slot target, uint32_t* operation_id, const auto&... texts) {
    if (!operation_id) return QUARVEN_NULL_ARGUMENT;
    const auto open = [&](const wq_parameter_list& list) {
        // Under the lock, the reimport closed here cannot be one that another thread has opened.
        const scoped_lock lock(&global_lock());
        if (!reimport_ticket().open()) return QUARVEN_REIMPORT_OPEN;
        scope_guard opened([] { reimport_ticket().close(); });
        const int32_t status = post_operation(target, list, *operation_id);
        if (status == QUARVEN_OK) opened.dismiss();
        return status;
    };
    return with_request(open, texts...);
}

int32_t read_path_as_ansi(uint32_t operation_id, char* path, int32_t* path_len) {
    const auto copy = [&](const std::wstring& stored) {
        return copy_if_fits(wide_to_ansi(stored), path, path_len);
    };
    return result_reader<std::wstring>(operation_id, {path, path_len}, copy);
}

}  // namespace

// Creation

int32_t QUARVEN_CALL create_new_bt_task(const char* s1, uint32_t s1_len, const char* s2,
                                        uint32_t s2_len, uint32_t count, const uint32_t* items,
                                        uint32_t tracker_count, const seed_tracker_entry* trackers,
                                        uint32_t* task_id) {
    return create_bt_task(slot::create_new_bt_task, s1, s1_len, s2, s2_len, count, items,
                          tracker_count, trackers, task_id);
}

int32_t QUARVEN_CALL create_new_bt_task_u(const wchar_t* s1, uint32_t s1_len, const wchar_t* s2,
                                          uint32_t s2_len, uint32_t count, const uint32_t* items,
                                          uint32_t tracker_count,
                                          const seed_tracker_entry_u* trackers, uint32_t* task_id) {
    return create_bt_task(slot::create_new_bt_task_u, s1, s1_len, s2, s2_len, count, items,
                          tracker_count, trackers, task_id);
}

int32_t QUARVEN_CALL create_continued_bt_task(const char* s1, uint32_t s1_len, const char* s2,
                                              uint32_t s2_len, uint32_t count,
                                              const uint32_t* items, uint32_t tracker_count,
                                              const seed_tracker_entry* trackers,
                                              uint32_t* task_id) {
    return create_bt_task(slot::create_continued_bt_task, s1, s1_len, s2, s2_len, count, items,
                          tracker_count, trackers, task_id);
}

int32_t QUARVEN_CALL create_continued_bt_task_u(const wchar_t* s1, uint32_t s1_len,
                                                const wchar_t* s2, uint32_t s2_len, uint32_t count,
                                                const uint32_t* items, uint32_t tracker_count,
                                                const seed_tracker_entry_u* trackers,
                                                uint32_t* task_id) {
    return create_bt_task(slot::create_continued_bt_task_u, s1, s1_len, s2, s2_len, count, items,
                          tracker_count, trackers, task_id);
}

int32_t QUARVEN_CALL create_upload_bt_task(const char* s1, uint32_t s1_len, const char* s2,
                                           uint32_t s2_len, uint32_t count, const uint32_t* items,
                                           uint32_t tracker_count,
                                           const seed_tracker_entry* trackers, uint32_t* task_id) {
    return create_bt_task(slot::create_upload_bt_task, s1, s1_len, s2, s2_len, count, items,
                          tracker_count, trackers, task_id);
}

int32_t QUARVEN_CALL create_upload_bt_task_u(const wchar_t* s1, uint32_t s1_len, const wchar_t* s2,
                                             uint32_t s2_len, uint32_t count, const uint32_t* items,
                                             uint32_t tracker_count,
                                             const seed_tracker_entry_u* trackers,
                                             uint32_t* task_id) {
    return create_bt_task(slot::create_upload_bt_task_u, s1, s1_len, s2, s2_len, count, items,
                          tracker_count, trackers, task_id);
}

int32_t QUARVEN_CALL create_magnet_task(const char* s1, uint32_t s1_len, const char* s2,
                                        uint32_t s2_len, const char* s3, uint32_t s3_len,
                                        uint32_t* task_id) {
    return task_creator(slot::create_magnet_task, task_id, optional_if_empty(s1, s1_len),
                        optional_if_empty(s2, s2_len), optional_if_empty(s3, s3_len));
}

int32_t QUARVEN_CALL create_magnet_task_u(const wchar_t* s1, uint32_t s1_len, const wchar_t* s2,
                                          uint32_t s2_len, const wchar_t* s3, uint32_t s3_len,
                                          uint32_t* task_id) {
    return task_creator(slot::create_magnet_task_u, task_id, optional_if_empty(s1, s1_len),
                        optional_if_empty(s2, s2_len), optional_if_empty(s3, s3_len));
}

// Settings

int32_t QUARVEN_CALL set_bt_task_stat_para(uint32_t task_id, uint32_t s1_len, const char* s1,
                                           uint32_t s2_len, const char* s2, uint32_t s3_len,
                                           const char* s3, uint32_t value) {
    return setter(slot::set_bt_task_stat_para, task_id, required(s1, s1_len), required(s2, s2_len),
                  required(s3, s3_len), value);
}

int32_t QUARVEN_CALL set_bt_task_stat_para_u(uint32_t task_id, uint32_t s1_len, const wchar_t* s1,
                                             uint32_t s2_len, const wchar_t* s2, uint32_t s3_len,
                                             const wchar_t* s3, uint32_t value) {
    return setter(slot::set_bt_task_stat_para_u, task_id, required(s1, s1_len),
                  required(s2, s2_len), required(s3, s3_len), value);
}

int32_t QUARVEN_CALL reset_bt_task_need_download_file(uint32_t task_id, uint32_t count,
                                                      const uint32_t* file_indexes) {
    const auto trim_and_post = [&](const wq_parameter_list& list) {
        task_manager::get_instance().reset_need_download_files(task_id, count, file_indexes);
        return post(slot::reset_bt_task_need_download_file, list);
    };
    return with_request(trim_and_post, task_id, required_array(count, file_indexes));
}

int32_t QUARVEN_CALL set_bt_file_download_order(uint32_t task_id, uint32_t count,
                                                const uint32_t* file_indexes) {
    return setter(slot::set_bt_file_download_order, task_id, optional_array(count, file_indexes));
}

int32_t QUARVEN_CALL set_dap_priority_list(uint32_t task_id, uint32_t count,
                                           const uint32_t* items) {
    return setter(slot::set_dap_priority_list, task_id, optional_array(count, items));
}

// Files

int32_t QUARVEN_CALL notify_hub_bt_moved(const char* s1, uint32_t s1_len, const char* s2,
                                         uint32_t s2_len, const char* s3, uint32_t s3_len) {
    return setter(slot::notify_hub_bt_moved, required(s1, s1_len), required(s2, s2_len),
                  required(s3, s3_len));
}

int32_t QUARVEN_CALL notify_hub_bt_moved_u(const wchar_t* s1, uint32_t s1_len, const wchar_t* s2,
                                           uint32_t s2_len, const wchar_t* s3, uint32_t s3_len) {
    return setter(slot::notify_hub_bt_moved_u, required(s1, s1_len), required(s2, s2_len),
                  required(s3, s3_len));
}

int32_t QUARVEN_CALL submit_notify_hub_bt_deleted_opt(const char* s1, uint32_t s1_len,
                                                      const char* s2, uint32_t s2_len,
                                                      uint32_t* operation_id) {
    return submit(slot::submit_notify_hub_bt_deleted_opt, operation_id, required(s1, s1_len),
                  required(s2, s2_len));
}

int32_t QUARVEN_CALL submit_notify_hub_bt_deleted_opt_u(const wchar_t* s1, uint32_t s1_len,
                                                        const wchar_t* s2, uint32_t s2_len,
                                                        uint32_t* operation_id) {
    return submit(slot::submit_notify_hub_bt_deleted_opt_u, operation_id, required(s1, s1_len),
                  required(s2, s2_len));
}

int32_t QUARVEN_CALL query_notify_hub_bt_deleted_result(uint32_t operation_id, uint32_t* value) {
    return read_values(operation_id, value);
}

// Cached queries

int32_t QUARVEN_CALL query_bt_task_info(uint32_t task_id, bt_task_info* info) {
    uint32_t update_tick;
    return query_bt_task_info_ex(task_id, info, &update_tick);
}

int32_t QUARVEN_CALL query_bt_task_info_ex(uint32_t task_id, bt_task_info* info,
                                           uint32_t* update_tick) {
    return cached_query(slot::query_bt_task_info, &task_manager::get_bt_task_info, task_id, info,
                        update_tick);
}

int32_t QUARVEN_CALL query_bt_task_info_set(uint32_t task_id, const bt_info_set_request* request,
                                            bt_task_result_info_set** set) {
    if (!is_well_formed(request)) return QUARVEN_NULL_ARGUMENT;
    const auto read = [&](task_manager& tasks) { return tasks.get_bt_task_info_set(task_id, set); };
    return query<task_manager>(slot::query_bt_task_info_set, {set}, read, task_id,
                               required_record(request));
}

int32_t QUARVEN_CALL query_bt_file_info(uint32_t task_id, uint32_t file_index, uint64_t* value1,
                                        uint64_t* value2, uint32_t* value3) {
    const auto read = [&](task_manager& tasks) {
        return tasks.get_bt_file_info(task_id, file_index, value1, value2, value3);
    };
    return query<task_manager>(slot::query_bt_file_info, {value1, value2, value3}, read, task_id,
                               file_index);
}

int32_t QUARVEN_CALL query_bt_p2sp_sub_task_file_indexs(uint32_t task_id, uint32_t* indexes,
                                                        uint32_t* count) {
    const auto read = [&](task_manager& tasks) {
        return tasks.get_bt_sub_task_file_indexs(task_id, indexes, count);
    };
    return query<task_manager>(slot::query_bt_p2sp_sub_task_file_indexs, {indexes}, read, task_id,
                               required_record(count));
}

int32_t QUARVEN_CALL get_magnet_task_status(uint32_t task_id, int32_t* status) {
    return cached_query(slot::get_magnet_task_status, &task_manager::get_magnet_task_status,
                        task_id, status);
}

// Operations

int32_t QUARVEN_CALL submit_get_bt_file_id_opt(uint32_t task_id, uint32_t file_index,
                                               uint32_t* operation_id) {
    return submit(slot::submit_get_bt_file_id_opt, operation_id, task_id, file_index);
}

int32_t QUARVEN_CALL query_get_bt_file_id_result(uint32_t operation_id, bt_file_id* id) {
    return read_values(operation_id, id);
}

int32_t QUARVEN_CALL submit_get_max_bt_temp_filesize_opt(uint32_t task_id, uint32_t* operation_id) {
    return submit(slot::submit_get_max_bt_temp_filesize_opt, operation_id, task_id);
}

int32_t QUARVEN_CALL query_get_max_bt_temp_filesize_result(uint32_t operation_id, uint64_t* size) {
    return read_values(operation_id, size);
}

// Reimport

int32_t QUARVEN_CALL submit_start_bt_reimport_task_opt(const char* s1, uint32_t s1_len,
                                                       const char* s2, uint32_t s2_len,
                                                       const char* s3, uint32_t s3_len,
                                                       uint32_t* operation_id) {
    return start_reimport(slot::submit_start_bt_reimport_task_opt, operation_id,
                          required(s1, s1_len), required(s2, s2_len), required(s3, s3_len));
}

int32_t QUARVEN_CALL submit_start_bt_reimport_task_opt_u(const wchar_t* s1, uint32_t s1_len,
                                                         const wchar_t* s2, uint32_t s2_len,
                                                         const wchar_t* s3, uint32_t s3_len,
                                                         uint32_t* operation_id) {
    return start_reimport(slot::submit_start_bt_reimport_task_opt_u, operation_id,
                          required(s1, s1_len), required(s2, s2_len), required(s3, s3_len));
}

int32_t QUARVEN_CALL query_start_bt_reimport_task_result(uint32_t operation_id, uint32_t* value) {
    return read_values(operation_id, value);
}

int32_t QUARVEN_CALL query_bt_reimport_progress(uint32_t* progress) {
    if (!progress) return QUARVEN_NULL_ARGUMENT;
    return posting([&] {
        const uint32_t number = reimport_ticket().current();
        if (number == 0) return QUARVEN_NO_REIMPORT;
        const int32_t status = query_ticket(slot::query_bt_reimport_progress, number,
                                            {state_key::reimport_progress, progress});
        return status == QUARVEN_OK && *progress == UINT32_MAX ? QUARVEN_NO_REIMPORT : status;
    });
}

int32_t QUARVEN_CALL close_bt_reimport_task() {
    return posting([] {
        return close_ticket(slot::close_bt_reimport_task, reimport_ticket(),
                            state_key::reimport_progress);
    });
}

int32_t QUARVEN_CALL submit_get_torrent_file_path_opt(uint32_t value, uint32_t* operation_id) {
    return submit(slot::submit_get_torrent_file_path_opt, operation_id, value);
}

int32_t QUARVEN_CALL query_get_torrent_file_path_result(uint32_t operation_id, char* path,
                                                        int32_t* path_len) {
    return read_path_as_ansi(operation_id, path, path_len);
}

int32_t QUARVEN_CALL query_get_torrent_file_path_result_u(uint32_t operation_id, wchar_t* path,
                                                          int32_t* path_len) {
    return read_text(operation_id, path, path_len);
}

int32_t QUARVEN_CALL submit_get_bt_reimport_root_path_opt(uint32_t value, uint32_t* operation_id) {
    return submit(slot::submit_get_bt_reimport_root_path_opt, operation_id, value);
}

int32_t QUARVEN_CALL query_get_bt_reimport_root_path_result(uint32_t operation_id, char* path,
                                                            int32_t* path_len) {
    return read_path_as_ansi(operation_id, path, path_len);
}

int32_t QUARVEN_CALL query_get_bt_reimport_root_path_result_u(uint32_t operation_id, wchar_t* path,
                                                              int32_t* path_len) {
    return read_text(operation_id, path, path_len);
}
