// Expected bytes in one line: wire(7, "abc", u16(80), record(big)). The C++ type picks the form: an
// int is a u32, a text has its byte count in front, and bytes go in as they are.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "standin/bytes.h"

using standin::bytes;
using u8 = uint8_t;
using u16 = uint16_t;

// Its bytes all differ, so that a lost or swapped half shows.
inline constexpr uint64_t big = 0x8877665544332211;

template <std::integral Integer>
void append(bytes& to, Integer value) {
    to.raw({reinterpret_cast<const char*>(&value), sizeof value});
}
inline void append(bytes& to, std::string_view text) {
    to.str(text);
}
inline void append(bytes& to, std::wstring_view text) {
    to.wstr(text);
}
inline void append(bytes& to, const bytes& more) {
    to.raw(more);
}

template <class... Values>
bytes wire(Values... values) {
    bytes all;
    (append(all, values), ...);
    return all;
}

template <class... Values>
bytes record(Values... values) {
    return bytes().record(wire(values...));
}

inline bytes raw(std::string_view text) {
    return bytes().raw(text);
}

inline bytes ztext(std::string_view text) {
    return bytes().ztext(text);
}

// A text in a record's fixed array.
inline bytes padded(std::string_view text, size_t size) {
    return raw(text).zeros(size - text.size());
}

// The u32 values first to last.
inline bytes counting(uint32_t first, uint32_t last) {
    bytes all;
    while (first <= last) all.u32(first++);
    return all;
}

inline bytes repeated(const bytes& item, size_t count) {
    bytes all;
    while (count--) all.raw(item);
    return all;
}

inline bytes memory(const void* start, size_t size) {
    return raw({static_cast<const char*>(start), size});
}
