// Making, copying and freeing the four info sets. A null set is accepted everywhere.
#pragma once

#include <cstdint>

#include "quarven_client.h"

namespace quarven {

// What a set's size word says.
template <class Set>
inline constexpr uint32_t info_set_size = 0;
template <>
inline constexpr uint32_t info_set_size<emule_task_result_info_set> = 212;
template <>
inline constexpr uint32_t info_set_size<p2sp_task_result_info_set> = 212;
template <>
inline constexpr uint32_t info_set_size<global_result_info_set> = 64;
template <>
inline constexpr uint32_t info_set_size<bt_task_result_info_set> = 140;

template <class Set>
concept info_set = info_set_size<Set>
!= 0;

// Zeroes the set, without freeing anything, and writes its size.
template <info_set Set>
void init_info_set(Set* set) {
    if (!set) return;
    *set = {};
    set->size = info_set_size<Set>;
}

// A new set, a deep copy of the source if there is one; null when memory runs out.
template <info_set Set>
Set* clone_info_set(const Set* source);

// Replaces the destination and its arrays by a deep copy. When memory runs out it throws
// std::bad_alloc and leaves the destination as it was.
template <info_set Set>
void copy_info_set(Set* destination, const Set* source);

// Frees a set that clone_info_set made, with its arrays.
template <info_set Set>
void free_info_set(Set* set);

// The same four operations, by the name of each set.
inline constexpr auto init_task_result_info_set = [](auto* emule_or_p2sp) {
    init_info_set(emule_or_p2sp);
};
inline constexpr auto init_global_result_info_set = init_info_set<global_result_info_set>;
inline constexpr auto init_bt_task_result_info_set = init_info_set<bt_task_result_info_set>;

inline constexpr auto clone_emule_task_result_info_set = clone_info_set<emule_task_result_info_set>;
inline constexpr auto clone_p2sp_task_result_info_set = clone_info_set<p2sp_task_result_info_set>;
inline constexpr auto clone_global_result_info_set = clone_info_set<global_result_info_set>;
inline constexpr auto clone_bt_task_result_info_set = clone_info_set<bt_task_result_info_set>;

inline constexpr auto copy_emule_task_result_info_set = copy_info_set<emule_task_result_info_set>;
inline constexpr auto copy_p2sp_task_result_info_set = copy_info_set<p2sp_task_result_info_set>;
inline constexpr auto copy_global_result_info_set = copy_info_set<global_result_info_set>;
inline constexpr auto copy_bt_task_result_info_set = copy_info_set<bt_task_result_info_set>;

inline constexpr auto free_emule_task_result_info_set = free_info_set<emule_task_result_info_set>;
inline constexpr auto free_p2sp_task_result_info_set = free_info_set<p2sp_task_result_info_set>;
inline constexpr auto free_global_result_info_set = free_info_set<global_result_info_set>;
inline constexpr auto free_bt_task_result_info_set = free_info_set<bt_task_result_info_set>;

}  // namespace quarven
