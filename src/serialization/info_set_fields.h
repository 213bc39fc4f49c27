// The wire form of the four info sets.
#pragma once

#include "serialization/field_forms.h"
#include "serialization/info_sets.h"

namespace quarven::wire {

// An id goes whole, after the count of its bytes in use.
template <size_t Capacity>
auto padded(uint32_t& length, uint8_t (&id)[Capacity]) {
    return [&](auto& io) { io(at_most(Capacity, length), id); };
}

void fields(auto& io, info_set_pair& r) {
    io(r.id, r.value);
}

void fields(auto& io, info_set_pair64& r) {
    io(r.first, r.second);
}

void fields(auto& io, acc_cdn_record& r) {
    io(r.value, padded(r.data_len, r.data));
}

void fields(auto& io, bt_set_file_entry& r) {
    io(r.value_0, r.value_4, r.value_8, r.value_16, r.value_20, r.value_24, r.value_32,
       owned_array(r.pair_count, r.pairs), r.value_44, owned_array(r.cdn_count, r.cdn_records),
       r.value_56, padded(r.id1_len, r.id1), padded(r.id2_len, r.id2));
}

// What follows the fields that every set begins with.
void own_fields(auto& io, global_result_info_set& r) {
    io(r.value_40, r.value_48, r.value_56);
}

void own_fields(auto& io, emule_task_result_info_set& r) {
    io(padded(r.id1_len, r.id1), padded(r.id2_len, r.id2), owned_array(r.blob_len, r.blob),
       r.value_96, r.value_100, r.value_104, r.value_108, r.value_112, r.value_116, r.value_120,
       r.value_124, r.value_128, r.value_132, r.value_136, r.value_140, r.value_144,
       owned_array(r.pair_count, r.pairs), r.value_156, owned_array(r.cdn_count, r.cdn_records),
       r.value_168, r.value_176, r.value_184, r.value_192, owned_array(r.range_count, r.ranges),
       r.value_204, r.value_208);
}

void own_fields(auto& io, p2sp_task_result_info_set& r) {
    io(padded(r.id1_len, r.id1), padded(r.id2_len, r.id2), owned_array(r.blob_len, r.blob),
       r.value_96, r.value_100, r.value_104, r.value_108, r.value_112, r.value_116, r.value_120,
       r.value_124, r.value_128, r.value_132, r.value_136, r.value_140, r.value_144, r.value_148,
       owned_array(r.pair_count, r.pairs), r.value_160, owned_array(r.cdn_count, r.cdn_records),
       r.value_172, r.value_180, r.value_188, owned_array(r.range_count, r.ranges), r.value_204,
       r.value_208);
}

void own_fields(auto& io, bt_task_result_info_set& r) {
    io(owned_array(r.index_count, r.indexes), pointer_array(r.file_count, r.files), r.value_56,
       r.value_60, r.value_64, r.value_68, r.value_72, r.value_76, r.value_80, r.value_84,
       r.value_88, r.value_92, r.value_96, r.value_100, r.value_104, r.value_108, r.value_116,
       owned_array(r.range_count, r.ranges), r.value_132, r.value_136);
}

// An empty record is a fresh set. A size word below the set's own size ends the reading there.
template <class Io, info_set Set>
void fields(Io& io, Set& r) {
    if (Io::reading && std::is_same_v<Set, bt_task_result_info_set>) init_info_set(&r);
    io.framed([&](Io& body) {
        if (Io::reading && body.remain() == 0) return init_info_set(&r);
        body(r.size);
        if (Io::reading && r.size < info_set_size<Set>) return;
        body(r.tick, r.value_8, r.value_16, r.value_20, r.value_24, r.value_28, r.value_32);
        own_fields(body, r);
    });
}

}  // namespace quarven::wire
