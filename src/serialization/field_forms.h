// The ways in which texts and arrays go over the wire. Every capacity and count is checked here, in
// both directions, and a count that is refused is not stored: a half-decoded value is safe to free.
#pragma once

#include <algorithm>
#include <span>

#include "foundation/arrays.h"
#include "foundation/numbers.h"
#include "serialization/field_io.h"
#include "serialization/wire_sizes.h"

namespace quarven::wire {

inline void require_capacity(uint32_t count, uint32_t capacity) {
    if (count <= capacity) return;
    throw WQException("count [" + to_string_u32(count) + "] is greater than capacity[" +
                      to_string_u32(capacity) + "]");
}

// Signed counts below 1 mean no elements.
template <class Count>
uint32_t elements_in(Count count) {
    return count > 0 ? static_cast<uint32_t>(count) : 0;
}

// A count that must not exceed the capacity.
template <class Count>
auto at_most(uint32_t capacity, Count& count) {
    return [capacity, &count]<class Io>(Io& io) {
        Count checked = count;
        io(checked);
        require_capacity(elements_in(checked), capacity);
        if constexpr (Io::reading) count = checked;
        return elements_in(checked);
    };
}

// The count of units in use, then those units.
template <class Unit, size_t Capacity>
auto counted(uint32_t& length, Unit (&text)[Capacity]) {
    return [&](auto& io) {
        constexpr uint32_t unit_size = std::is_same_v<Unit, wchar_t> ? 2 : 1;
        io.bytes(text, at_most(Capacity, length)(io) * unit_size);
    };
}

// The length with the terminator, then the text and the terminator.
template <size_t Capacity>
auto terminated(char (&text)[Capacity]) {
    return [&]<class Io>(Io& io) {
        uint32_t size = Io::reading ? 0 : std::find(text, text + Capacity, '\0') - text + 1;
        io.bytes(text, at_most(Capacity, size)(io));
        // The sender may have left the terminator out.
        if (Io::reading && std::find(text, text + size, '\0') == text + size) {
            text[std::min<size_t>(size, Capacity - 1)] = '\0';
        }
    };
}

// Reads the count of an array that is about to be allocated.
template <class Element, class Count = uint32_t>
Count read_count(reader& io) {
    Count count;
    io(count);
    require_capacity(elements_in(count), io.remain() / least_wire_size<Element>);
    if (!array_size_fits<Element>(elements_in(count))) throw WQException("array is too large");
    return count;
}

// An element as its own fields() lists it.
inline constexpr auto as_listed = [](auto& io, auto& element) { io(element); };

// What the reader makes of the pointer to an array without elements.
enum class when_empty { null, allocated, untouched };

// The count, then the elements, for which the reader allocates an array that the value owns.
template <when_empty Empty = when_empty::null, class Count, class Element,
          class Each = decltype(as_listed)>
auto owned_array(Count& count, Element*& elements, Each each = as_listed) {
    return [&count, &elements, each]<class Io>(Io& io) {
        if constexpr (Io::reading) {
            const Count wanted = read_count<Element, Count>(io);
            if (wanted > 0 || Empty == when_empty::allocated) {
                elements = allocate_array<Element>(elements_in(wanted));
            } else if (Empty == when_empty::null) {
                elements = nullptr;
            }
            count = wanted;
        } else {
            io(count);
        }
        for (Element& element : std::span(elements, elements_in(count))) each(io, element);
    };
}

// The count, then the elements, in the owner's array; count holds its capacity before decoding.
template <class Count, class Element, class Each = decltype(as_listed)>
auto given_array(Count& count, Element* elements, Each each = as_listed) {
    return [&count, elements, each](auto& io) {
        const uint32_t used = at_most(elements_in(count), count)(io);
        for (Element& element : std::span(elements, used)) each(io, element);
    };
}

// An array of pointers to elements. The writer leaves null ones out; the reader allocates each.
template <class Count, class Element>
auto pointer_array(Count& count, Element**& pointers) {
    return [&]<class Io>(Io& io) {
        if constexpr (Io::reading) {
            const Count wanted = read_count<Element, Count>(io);
            pointers = wanted < 1 ? nullptr : allocate_array<Element*>(wanted);
            count = wanted;
            for (Element*& element : std::span(pointers, elements_in(wanted))) {
                element = allocate_array<Element>(1);
                io(*element);
            }
        } else {
            const std::span all(pointers, pointers ? elements_in(count) : 0);
            Count present =
                count < 1 ? count : all.size() - std::count(all.begin(), all.end(), nullptr);
            io(present);
            for (Element* element : all) {
                if (element) io(*element);
            }
        }
    };
}

}  // namespace quarven::wire
