// A value lists its fields once, in a function fields(io, value), and io is either the writer or
// the reader. The writer never changes a value.
#pragma once

#include <cstring>
#include <string>
#include <type_traits>

#include "serialization/wq_stream.h"

namespace quarven::wire {

// Fields of packed records lie at any address, so integers are only ever copied as bytes.
template <bool Reading>
class field_io {
public:
    static constexpr bool reading = Reading;

    explicit field_io(wq_stream& stream) : stream_(stream) {}

    // Integers, byte arrays, strings, values with fields(), and the forms of field_forms.h.
    template <class... Fields>
    void operator()(Fields&&... fields) {
        (transfer(fields), ...);
    }

    void bytes(void* data, uint32_t n) {
        Reading ? stream_.read_bytes(data, n) : stream_.write_bytes(data, n);
    }

    uint32_t remain() const { return stream_.remain(); }

    // A record: a u32 length, then what body(io) transfers. The reader stays inside that length and
    // skips what is left of it, so a newer writer may append fields.
    template <class Body>
    void framed(Body body) {
        uint32_t length = 0;
        if constexpr (Reading) {
            stream_.read_u32(&length);
            wq_stream nested(stream_.cur(), length, STREAM_OUT);
            stream_.skip(length);
            field_io io(nested);
            body(io);
        } else {
            stream_.require_writing();
            uint8_t* const length_word = stream_.cur();
            stream_.skip(sizeof length);
            const uint32_t before = remain();
            body(*this);
            length = before - remain();
            std::memcpy(length_word, &length, sizeof length);
        }
    }

    // A record of plain fields.
    template <class... Fields>
    void record(Fields&&... fields) {
        framed([&](field_io& io) { io(fields...); });
    }

private:
    template <class T>
    void transfer(T& field) {
        if constexpr (std::is_integral_v<T>) {
            integer<sizeof field>(&field);
        } else if constexpr (std::is_array_v<T>) {
            bytes(field, sizeof field);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Reading ? stream_.read_string(field) : stream_.write_string(field);
        } else if constexpr (std::is_same_v<T, std::wstring>) {
            Reading ? stream_.read_tstring(field) : stream_.write_tstring(field);
        } else if constexpr (std::is_invocable_v<T&, field_io&>) {
            field(*this);
        } else {
            fields(*this, field);
        }
    }

    template <size_t Size>
    void integer(void* value) {
        if (Size == 1) Reading ? stream_.read_u8(value) : stream_.write_u8(value);
        if (Size == 2) Reading ? stream_.read_u16(value) : stream_.write_u16(value);
        if (Size == 4) Reading ? stream_.read_u32(value) : stream_.write_u32(value);
        if (Size == 8) Reading ? stream_.read_u64(value) : stream_.write_u64(value);
    }

    wq_stream& stream_;
};

using writer = field_io<false>;
using reader = field_io<true>;

}  // namespace quarven::wire
