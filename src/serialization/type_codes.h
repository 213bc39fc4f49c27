#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "serialization/values.h"

namespace quarven {

using WQParameterType = uint16_t;

template <class... Types>
struct type_list {};

// The value that each type code stands for: a type's place in this list is its code.
using wq_value_types = type_list<uint8_t,                             // 0
                                 uint16_t,                            // 1
                                 uint32_t,                            // 2, also int32_t
                                 param_buffer<uint32_t>,              // 3
                                 uint64_t,                            // 4
                                 std::string,                         // 5
                                 proxy_record,                        // 6
                                 no_value,                            // 7
                                 no_value,                            // 8
                                 no_value,                            // 9
                                 url_info,                            // 10
                                 p2sp_task_info,                      // 11
                                 seed_file_entry,                     // 12
                                 seed_tracker_entry,                  // 13
                                 param_buffer<seed_tracker_entry>,    // 14
                                 seed_file_info,                      // 15
                                 bt_data_file_entry,                  // 16
                                 bt_data_file_list,                   // 17
                                 bt_file_id,                          // 18
                                 bt_task_info,                        // 19
                                 no_value,                            // 20
                                 no_value,                            // 21
                                 ed2k_link_info,                      // 22
                                 slot_block,                          // 23
                                 emule_task_info,                     // 24
                                 no_value,                            // 25
                                 emule_server_list,                   // 26
                                 emule_server_record,                 // 27
                                 acc_cdn_list,                        // 28
                                 blocks_buffer,                       // 29
                                 resource_count_list,                 // 30
                                 u32_u64_list,                        // 31
                                 std::wstring,                        // 32
                                 param_buffer<seed_tracker_entry_u>,  // 33
                                 server_resource_record,              // 34
                                 emule_info_set_request,              // 35
                                 p2sp_info_set_request,               // 36
                                 emule_task_result_info_set,          // 37
                                 p2sp_task_result_info_set,           // 38
                                 global_info_set_request,             // 39
                                 global_result_info_set,              // 40
                                 bt_info_set_request,                 // 41
                                 bt_task_result_info_set,             // 42
                                 std::vector<std::string>,            // 43
                                 std::vector<std::wstring>>;          // 44

inline constexpr WQParameterType wq_type_count = 45;

// A type that is in no row, and derives from none, does not compile.
template <class T, class... Types>
consteval WQParameterType place_of(type_list<Types...>) {
    static_assert(sizeof...(Types) == wq_type_count);
    constexpr bool matches[] = {std::is_convertible_v<const T*, const Types*>...};
    WQParameterType code = 0;
    while (!matches[code]) ++code;
    return code;
}

template <class T>
inline constexpr WQParameterType wq_type_of = place_of<T>(wq_value_types());
template <>
inline constexpr WQParameterType wq_type_of<int32_t> = wq_type_of<uint32_t>;

}  // namespace quarven
