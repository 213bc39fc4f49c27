#include "serialization/owned.h"

#include "foundation/arrays.h"

namespace quarven {
namespace {

void free_task_set_arrays(auto& set) {
    free_array(set.blob);
    free_array(set.pairs);
    free_array(set.cdn_records);
    free_array(set.ranges);
}

}  // namespace

void free_arrays(blocks_buffer& buffer) {
    if (buffer.count != 0) free_array(buffer.blocks);
}

void free_arrays(seed_file_info& info) {
    free_array(info.files);
    free_array(info.trackers);
}

void free_arrays(bt_data_file_list& list) {
    free_array(list.entries);
}

void free_arrays(bt_info_set_request& request) {
    for (int32_t i = 0; request.entries && i < request.count; ++i) free_array(request.entries[i]);
    free_array(request.entries);
}

void free_arrays(emule_task_result_info_set& set) {
    free_task_set_arrays(set);
}

void free_arrays(p2sp_task_result_info_set& set) {
    free_task_set_arrays(set);
}

void free_arrays(bt_task_result_info_set& set) {
    for (uint32_t i = 0; set.files && i < set.file_count; ++i) {
        bt_set_file_entry* const file = set.files[i];
        if (!file) continue;
        free_array(file->pairs);
        free_array(file->cdn_records);
        free_array(file);
    }
    free_array(set.files);
    free_array(set.indexes);
    free_array(set.ranges);
}

}  // namespace quarven
