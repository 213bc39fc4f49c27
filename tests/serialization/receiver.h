// For the codecs' tests and their fuzzer.
#pragma once

#include <vector>

#include "serialization/owned.h"

namespace quarven {

// A value as its receiver prepares it, and frees it.
template <class T>
struct receiver {
    T value{};
};

template <class T>
requires requires(T& record) {
    free_arrays(record);
}
struct receiver<T> {
    owned<T> value;
};

template <>
struct receiver<no_value> {
    char value;
};

template <>
struct receiver<slot_block> {
    ~receiver() { free_array(block); }

    char* block = nullptr;
    slot_block value{&block, 0};
};

// Room for three elements, on the heap by itself, where a sanitizer sees a write past it.
template <class List, class Element, Element* List::*Array>
struct list_receiver {
    list_receiver() {
        value.count = room.size();
        value.*Array = room.data();
    }

    std::vector<Element> room = std::vector<Element>(3);
    List value;
};

template <>
struct receiver<emule_server_list>
    : list_receiver<emule_server_list, emule_server_record, &emule_server_list::records> {};
template <>
struct receiver<acc_cdn_list>
    : list_receiver<acc_cdn_list, acc_cdn_record, &acc_cdn_list::records> {};
template <>
struct receiver<resource_count_list>
    : list_receiver<resource_count_list, resource_count_entry, &resource_count_list::entries> {};
template <>
struct receiver<u32_u64_list>
    : list_receiver<u32_u64_list, resource_bytes_entry, &u32_u64_list::entries> {};

}  // namespace quarven
