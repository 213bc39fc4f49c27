#include "serialization/info_sets.h"

#include <algorithm>
#include <new>
#include <utility>

#include "foundation/arrays.h"
#include "serialization/owned.h"

namespace quarven {
namespace {

template <class Element, class Count>
Element* copy_of(const Element* elements, Count count) {
    if (count < 1 || !elements) return nullptr;
    Element* const copy = allocate_array<Element>(count);
    std::copy_n(elements, count, copy);
    return copy;
}

// Each deep_copy first takes the fields without the source's pointers, so that the copy can be
// freed wherever an allocation fails.

void deep_copy(global_result_info_set& copy, const global_result_info_set& source) {
    copy = source;
}

template <class TaskSet>
void deep_copy(TaskSet& copy, const TaskSet& source) {
    copy = source;
    copy.blob = nullptr, copy.pairs = nullptr, copy.cdn_records = nullptr, copy.ranges = nullptr;
    copy.blob = copy_of(source.blob, source.blob_len);
    copy.pairs = copy_of(source.pairs, source.pair_count);
    copy.cdn_records = copy_of(source.cdn_records, source.cdn_count);
    copy.ranges = copy_of(source.ranges, source.range_count);
}

void deep_copy(bt_set_file_entry& copy, const bt_set_file_entry& source) {
    copy = source;
    copy.pairs = nullptr, copy.cdn_records = nullptr;
    copy.pairs = copy_of(source.pairs, source.pair_count);
    copy.cdn_records = copy_of(source.cdn_records, source.cdn_count);
}

void deep_copy(bt_task_result_info_set& copy, const bt_task_result_info_set& source) {
    copy = source;
    copy.indexes = nullptr, copy.files = nullptr, copy.ranges = nullptr;
    copy.indexes = copy_of(source.indexes, source.index_count);
    copy.ranges = copy_of(source.ranges, source.range_count);
    if (source.file_count == 0) return;
    copy.files = allocate_array<bt_set_file_entry*>(source.file_count);
    for (uint32_t i = 0; i < source.file_count; ++i) {
        copy.files[i] = allocate_array<bt_set_file_entry>(1);
        deep_copy(*copy.files[i], *source.files[i]);
    }
}

}  // namespace

template <info_set Set>
Set* clone_info_set(const Set* source) try {
    unique_array<Set> set(allocate_array<Set>(1));
    init_info_set(set.get());
    copy_info_set(set.get(), source);
    return set.release();
} catch (const std::bad_alloc&) {
    return nullptr;
}

template <info_set Set>
void copy_info_set(Set* destination, const Set* source) {
    if (!destination || !source || destination == source) return;
    owned<Set> copy;
    deep_copy(static_cast<Set&>(copy), *source);
    std::swap<Set>(*destination, copy);
}

template <info_set Set>
void free_info_set(Set* set) {
    if (set) free_arrays(*set);
    free_array(set);
}

template emule_task_result_info_set* clone_info_set(const emule_task_result_info_set*);
template void copy_info_set(emule_task_result_info_set*, const emule_task_result_info_set*);
template void free_info_set(emule_task_result_info_set*);

template p2sp_task_result_info_set* clone_info_set(const p2sp_task_result_info_set*);
template void copy_info_set(p2sp_task_result_info_set*, const p2sp_task_result_info_set*);
template void free_info_set(p2sp_task_result_info_set*);

template global_result_info_set* clone_info_set(const global_result_info_set*);
template void copy_info_set(global_result_info_set*, const global_result_info_set*);
template void free_info_set(global_result_info_set*);

template bt_task_result_info_set* clone_info_set(const bt_task_result_info_set*);
template void copy_info_set(bt_task_result_info_set*, const bt_task_result_info_set*);
template void free_info_set(bt_task_result_info_set*);

}  // namespace quarven
