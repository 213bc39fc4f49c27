#pragma once

#include <cstdint>
#include <string>

#include "serialization/wq_exception.h"

namespace quarven {

inline constexpr uint32_t STREAM_IN = 0;   // Writes into its buffer.
inline constexpr uint32_t STREAM_OUT = 1;  // Reads out of it.

// A cursor over somebody else's buffer. Integers are little-endian, at any alignment. Going past
// the end, or the wrong way, throws WQException.
class wq_stream {
public:
    wq_stream(uint8_t* buffer, uint32_t size, uint32_t type);

    uint8_t* cur() const { return cur_; }
    uint32_t remain() const { return remain_; }
    uint32_t bytes_written() const;

    void write_u8(const void* value) { write_fixed(value, 1); }
    void write_u16(const void* value) { write_fixed(value, 2); }
    void write_u32(const void* value) { write_fixed(value, 4); }
    void write_u64(const void* value) { write_fixed(value, 8); }
    void read_u8(void* value) { read_fixed(value, 1); }
    void read_u16(void* value) { read_fixed(value, 2); }
    void read_u32(void* value) { read_fixed(value, 4); }
    void read_u64(void* value) { read_fixed(value, 8); }

    // A u32 count of bytes, then the bytes or the UTF-16 units; no terminator.
    void write_string(const std::string& text);
    void write_tstring(const std::wstring& text);
    void read_string(std::string& text);
    void read_tstring(std::wstring& text);

    // No count in front.
    void write_bytes(const void* bytes, uint32_t n);
    void read_bytes(void* bytes, uint32_t n);
    // In either direction; the skipped bytes stay as they are.
    void skip(uint32_t n);
    // Throws unless this is a writing stream.
    void require_writing() const;

private:
    void write_fixed(const void* value, uint32_t size);
    void read_fixed(void* value, uint32_t size);
    void write_length(const char* what, uint32_t length);
    uint32_t read_length(const char* what);
    void require_reading() const;
    void require_room(const char* what, uint32_t n, const char* ending) const;
    // Steps over n bytes, which must be there, and answers where they begin.
    uint8_t* take(uint32_t n);

    uint8_t* begin_;
    uint8_t* cur_;
    uint32_t remain_;
    uint32_t type_;
};

}  // namespace quarven
