// The parameter values that stay inside the library. The rest are the public records.
#pragma once

#include <cstdint>
#include <utility>

#include "foundation/arrays.h"
#include "quarven_client.h"

namespace quarven {

// A counted array: a view of the caller's items, or the owner of those that a decoder allocated.
template <class Item>
struct param_buffer {
    param_buffer() = default;
    param_buffer(uint32_t count, const Item* items)
        : count(count), items(const_cast<Item*>(items)) {}
    param_buffer(param_buffer&& other) noexcept
        : count(other.count), items(other.items), owned(std::exchange(other.owned, false)) {}
    ~param_buffer() {
        if (owned) free_array(items);
    }

    void allocate(uint32_t item_count) {
        items = allocate_array<Item>(item_count);
        count = item_count;
        owned = true;
    }

    uint32_t count = 0;
    Item* items = nullptr;
    bool owned = false;
};

// Lists over their owner's array: count is its capacity before decoding, and the answer's after.
struct resource_count_list {
    uint32_t count;
    resource_count_entry* entries;
};

struct u32_u64_list {
    uint32_t count;
    resource_bytes_entry* entries;
};

struct emule_server_list {
    emule_server_record* records;
    int32_t count;
};

struct text_slot {
    char text[1024];  // NUL-terminated.
};

// *slots points at count text slots.
struct slot_block {
    char** slots;
    uint32_t count;
};

// One record under three type codes.
struct emule_info_set_request : info_set_request {};
struct p2sp_info_set_request : info_set_request {};
struct global_info_set_request : info_set_request {};

// The value of a type code that carries nothing.
struct no_value;

}  // namespace quarven
