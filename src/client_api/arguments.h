// The host's arguments on their way into a request. An integer goes as it is. What comes by pointer
// is wrapped in an object that knows whether it is valid() and can build its value(), so a shape
// can check every argument before it touches any, and build them where an exception is caught.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "serialization/values.h"

namespace quarven {

// The pointers that an export cannot do without.
using required_pointers = std::initializer_list<const void*>;

inline bool any_null(required_pointers pointers) {
    return std::ranges::find(pointers, nullptr) != pointers.end();
}

bool is_valid(std::integral auto) {
    return true;
}

template <class Argument>
auto is_valid(const Argument& argument) -> decltype(argument.valid()) {
    return argument.valid();
}

template <std::integral Integer>
const Integer& value_of(const Integer& integer) {
    return integer;
}

template <class Argument>
auto value_of(const Argument& argument) -> decltype(argument.value()) {
    return argument.value();
}

// Texts

template <class Char>
struct text_argument {
    const Char* text;
    size_t length;
    bool acceptable;

    bool valid() const { return acceptable; }
    std::basic_string<Char> value() const {
        return text ? std::basic_string<Char>(text, length) : std::basic_string<Char>();
    }
};

template <class Char>
text_argument<Char> required(const Char* text, uint32_t length) {
    return {text, length, text != nullptr};
}

template <class Char>
text_argument<Char> non_empty(const Char* text, uint32_t length) {
    return {text, length, text && length != 0};
}

// Null is an empty text, whatever the length.
template <class Char>
text_argument<Char> optional(const Char* text, uint32_t length) {
    return {text, length, true};
}

// Null is an empty text if the length says so too.
template <class Char>
text_argument<Char> optional_if_empty(const Char* text, uint32_t length) {
    return {text, length, text || length == 0};
}

inline text_argument<char> required(const char* terminated) {
    return required(terminated, terminated ? std::char_traits<char>::length(terminated) : 0);
}

inline text_argument<char> optional(const char* terminated) {
    return required(terminated ? terminated : "");
}

// An array of NUL-terminated texts, none of them null.
template <class Char>
struct text_list {
    const Char* const* texts;
    uint32_t count;

    bool valid() const {
        if (!texts) return count == 0;
        for (uint32_t i = 0; i < count; ++i) {
            if (!texts[i]) return false;
        }
        return true;
    }
    std::vector<std::basic_string<Char>> value() const { return {texts, texts + count}; }
};

template <class Char>
text_list<Char> required_list(const Char* const* texts, uint32_t count) {
    return {texts, count};
}

// Records and arrays. Neither is copied: they are encoded from the caller's memory.

template <class Record>
struct record_argument {
    const Record* record;

    bool valid() const { return record != nullptr; }
    const Record& value() const { return *record; }
};

template <class Record>
record_argument<Record> required_record(const Record* record) {
    return {record};
}

// Where several type codes share a record, Tagged says which one is meant.
template <class Tagged>
struct tagged_request {
    const info_set_request* request;

    bool valid() const { return request != nullptr; }
    Tagged value() const { return {*request}; }
};

inline bool names_a_proxy(const proxy_record* proxy) {
    return proxy && proxy->kind != 0;
}

// "No proxy" is all zeros, whatever else the caller's record holds.
inline record_argument<proxy_record> optional_proxy(const proxy_record* proxy) {
    static constexpr proxy_record none{};
    return {names_a_proxy(proxy) ? proxy : &none};
}

template <class Item>
struct array_argument {
    uint32_t count;
    const Item* items;
    bool acceptable;

    bool valid() const { return acceptable; }
    param_buffer<Item> value() const { return {count, items}; }
};

// Null is refused even with a count of 0.
template <class Item>
array_argument<Item> required_array(uint32_t count, const Item* items) {
    return {count, items, items != nullptr};
}

// Null is an empty array, whatever the count.
template <class Item>
array_argument<Item> optional_array(uint32_t count, const Item* items) {
    return {items ? count : 0, items, true};
}

}  // namespace quarven
