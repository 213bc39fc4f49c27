#pragma once

#include "serialization/info_sets.h"
#include "serialization/values.h"

namespace quarven {

// Each frees the arrays that a decoder or a copy gave a record, also to one left half filled.
void free_arrays(blocks_buffer& buffer);
void free_arrays(seed_file_info& info);
void free_arrays(bt_data_file_list& list);
void free_arrays(bt_info_set_request& request);
void free_arrays(emule_task_result_info_set& set);
void free_arrays(p2sp_task_result_info_set& set);
void free_arrays(bt_task_result_info_set& set);
inline void free_arrays(global_result_info_set&) {}

// A public record, which as plain C has no destructor, that starts empty and frees its arrays.
template <class Record>
struct owned : Record {
    owned() : Record() {
        if constexpr (info_set<Record>) init_info_set<Record>(this);
    }
    ~owned() { free_arrays(*this); }
    owned(const owned&) = delete;
    owned& operator=(const owned&) = delete;
};

}  // namespace quarven
