// The wire form of each record of fixed size.
#pragma once

#include "serialization/field_forms.h"
#include "serialization/values.h"

namespace quarven::wire {

void fields(auto& io, proxy_record& r) {
    io.record(r.kind, counted(r.text1_len, r.text1), r.value_264, counted(r.text2_len, r.text2),
              counted(r.text3_len, r.text3));
}

void fields(auto& io, url_info& r) {
    io.record(counted(r.scheme_len, r.scheme), counted(r.user_len, r.user),
              counted(r.password_len, r.password), counted(r.host_len, r.host), r.port,
              counted(r.path_len, r.path));
}

// value_16 is not carried.
void fields(auto& io, p2sp_task_info& r) {
    io.record(r.value_0, r.value_4, r.value_8, r.value_12, r.value_20, r.value_24, r.value_28,
              r.value_36, r.value_44, r.value_52, counted(r.text_len, r.text), r.value_1084,
              r.value_1088);
}

void fields(auto& io, server_resource_record& r) {
    io.record(r.value_0, r.value_4, counted(r.text1_len, r.text1), counted(r.text2_len, r.text2),
              counted(r.text3_len, r.text3), r.value_3092, r.value_3096,
              counted(r.text4_len, r.text4), r.value_3360, r.value_3361);
}

void fields(auto& io, seed_file_entry& r) {
    io.record(r.size, counted(r.dir_len, r.dir), counted(r.name_len, r.name));
}

void fields(auto& io, seed_tracker_entry& r) {
    io.record(counted(r.len, r.url));
}

void fields(auto& io, seed_tracker_entry_u& r) {
    io.record(counted(r.len, r.url));
}

void fields(auto& io, bt_data_file_entry& r) {
    io.record(counted(r.dir_len, r.dir), counted(r.name_len, r.name));
}

void fields(auto& io, bt_file_id& r) {
    io.record(counted(r.id1_len, r.id1), counted(r.id2_len, r.id2));
}

void fields(auto& io, bt_task_info& r) {
    io.record(r.value_0, r.value_4, r.value_8, r.value_12, r.value_20, r.value_28, r.value_32,
              r.value_36, r.value_40, r.value_44);
}

void fields(auto& io, ed2k_link_info& r) {
    io.record(r.file_size, terminated(r.file_name), r.md4);
}

void fields(auto& io, emule_task_info& r) {
    io.record(r.value_0, terminated(r.text1), terminated(r.text2), r.value_2056, r.value_2072,
              r.value_2076, r.value_2084, r.value_2092, r.value_2096, r.value_2100, r.value_2104,
              r.value_2108, r.value_2112, r.value_2116, r.value_2120, r.value_2128);
}

// A list of servers frames them together, not one by one.
inline constexpr auto server_fields = [](auto& io, emule_server_record& r) {
    io(r.value_0, terminated(r.text1), terminated(r.text2), terminated(r.text3), r.value_408,
       r.value_412, r.value_416, r.value_420, r.value_424, r.value_428, r.value_432, r.value_436,
       r.value_440);
};

void fields(auto& io, emule_server_record& r) {
    io.framed([&](auto& body) { server_fields(body, r); });
}

void fields(auto& io, info_set_request& r) {
    io.record(r.value_0, r.value_4);
}

}  // namespace quarven::wire
