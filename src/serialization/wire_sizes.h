#pragma once

#include <cstdint>

#include "serialization/values.h"

namespace quarven {

// The fewest bytes that one element of a list takes on the wire, which bounds how many of them a
// given number of bytes can hold. Unless listed, an element is sent whole.
template <class Element>
inline constexpr uint32_t least_wire_size = sizeof(Element);

template <>
inline constexpr uint32_t least_wire_size<seed_tracker_entry> = 8;
template <>
inline constexpr uint32_t least_wire_size<seed_tracker_entry_u> = 8;
template <>
inline constexpr uint32_t least_wire_size<seed_file_entry> = 20;
template <>
inline constexpr uint32_t least_wire_size<bt_data_file_entry> = 12;
template <>
inline constexpr uint32_t least_wire_size<bt_set_file_entry> = 104;
template <>
inline constexpr uint32_t least_wire_size<emule_server_record> = 52;
template <>
inline constexpr uint32_t least_wire_size<text_slot> = 4;
// In an acc_cdn_list; an info set sends the record whole.
inline constexpr uint32_t least_listed_acc_cdn_size = 6;

}  // namespace quarven
