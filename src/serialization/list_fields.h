// The wire form of each value that holds a list.
#pragma once

#include <vector>

#include "foundation/scope_guard.h"
#include "serialization/record_fields.h"

namespace quarven::wire {

template <class Item>
void fields(writer& io, param_buffer<Item>& r) {
    io(given_array(r.count, r.items));
}

template <class Item>
void fields(reader& io, param_buffer<Item>& r) {
    r.allocate(read_count<Item>(io));
    for (Item& item : std::span(r.items, r.count)) io(item);
}

// Decoded texts follow those that the vector holds already.
template <class Io, class Text>
void fields(Io& io, std::vector<Text>& texts) {
    io.framed([&](Io& body) {
        auto count = static_cast<uint32_t>(texts.size());
        body(count);
        for (uint32_t i = 0; i < count; ++i) {
            if constexpr (Io::reading) {
                Text text;
                body(text);
                texts.push_back(std::move(text));
            } else {
                body(texts[i]);
            }
        }
    });
}

void fields(auto& io, seed_file_info& r) {
    io.record(r.info_hash, counted(r.title_len, r.title),
              owned_array<when_empty::allocated>(r.file_count, r.files),
              owned_array<when_empty::allocated>(r.tracker_count, r.trackers),
              counted(r.publisher_len, r.publisher), counted(r.publisher_url_len, r.publisher_url));
}

void fields(auto& io, bt_data_file_list& r) {
    io(owned_array<when_empty::allocated>(r.count, r.entries));
}

void fields(auto& io, downloaded_block& r) {
    io(r.first, r.second);
}

void fields(auto& io, blocks_buffer& r) {
    io.record(owned_array<when_empty::untouched>(r.count, r.blocks));
}

void fields(auto& io, resource_count_entry& r) {
    io(r.value_0, r.value_4);
}

void fields(auto& io, resource_count_list& r) {
    io.record(given_array(r.count, r.entries));
}

void fields(auto& io, resource_bytes_entry& r) {
    io(r.value_0, r.value_4);
}

void fields(auto& io, u32_u64_list& r) {
    io.record(given_array(r.count, r.entries));
}

void fields(auto& io, emule_server_list& r) {
    io.record(given_array(r.count, r.records, server_fields));
}

void fields(auto& io, acc_cdn_list& list) {
    io.record(given_array(list.count, list.records, [](auto& body, acc_cdn_record& r) {
        body(counted(r.data_len, r.data), r.value);
    }));
}

void fields(auto& io, bt_info_set_request_entry& r) {
    io(r.value_0, r.value_4, r.value_8);
}

void fields(auto& io, bt_info_set_request& r) {
    io.record(r.size, r.value_4, pointer_array(r.count, r.entries));
}

void fields(auto& io, text_slot& r) {
    io(terminated(r.text));
}

inline void fields(writer& io, slot_block& r) {
    auto* const block = reinterpret_cast<text_slot*>(r.slots ? *r.slots : nullptr);
    uint32_t count = block ? r.count : 0;
    io.record(given_array(count, block));
}

inline void fields(reader& io, slot_block& r) {
    text_slot* block = nullptr;
    // Also after a failure, so that the owner can free what was allocated.
    const scope_guard hand_over([&] { *r.slots = reinterpret_cast<char*>(block); });
    io.record(owned_array(r.count, block));
}

}  // namespace quarven::wire
