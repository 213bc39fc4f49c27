#include "serialization/wq_stream.h"

#include <cstring>

#include "foundation/numbers.h"

namespace quarven {

wq_stream::wq_stream(uint8_t* buffer, uint32_t size, uint32_t type)
    : begin_(buffer), cur_(buffer), remain_(size), type_(type) {
    if (!buffer) throw WQException("buffer ptr is NULL");
}

uint32_t wq_stream::bytes_written() const {
    if (type_ != STREAM_IN)
        throw WQException("stream type is not STREAM_IN, can't get bytes written!");
    return static_cast<uint32_t>(cur_ - begin_);
}

void wq_stream::write_string(const std::string& text) {
    const auto length = static_cast<uint32_t>(text.size());
    write_length("string length ", length);
    write_bytes(text.data(), length);
}

void wq_stream::write_tstring(const std::wstring& text) {
    write_length("tstring length ", static_cast<uint32_t>(2 * text.size()));
    for (const wchar_t unit : text) write_u16(&unit);
}

void wq_stream::read_string(std::string& text) {
    const uint32_t length = read_length("string length ");
    text.assign(reinterpret_cast<const char*>(take(length)), length);
}

void wq_stream::read_tstring(std::wstring& text) {
    const uint32_t length = read_length("tstring length ");
    if (length % 2 != 0) {
        throw WQException("tstring length [" + to_string_u32(length) + "] is odd, it's illegal!");
    }
    text.assign(length / 2, L'\0');
    for (wchar_t& unit : text) read_u16(&unit);
}

void wq_stream::write_bytes(const void* bytes, uint32_t n) {
    require_writing();
    require_room("copy bytes count", n, " in write.");
    if (n > 0) std::memcpy(take(n), bytes, n);
}

void wq_stream::read_bytes(void* bytes, uint32_t n) {
    require_reading();
    require_room("copy bytes count", n, " in read.");
    if (n > 0) std::memcpy(bytes, take(n), n);
}

void wq_stream::skip(uint32_t n) {
    require_room("len ", n, "");
    take(n);
}

void wq_stream::write_fixed(const void* value, uint32_t size) {
    require_writing();
    if (remain_ < size) throw WQException("buffer is insufficient to write!");
    std::memcpy(take(size), value, size);
}

void wq_stream::read_fixed(void* value, uint32_t size) {
    require_reading();
    if (remain_ < size) throw WQException("buffer is insufficient to read!");
    std::memcpy(value, take(size), size);
}

void wq_stream::write_length(const char* what, uint32_t length) {
    write_u32(&length);
    require_room(what, length, " in write! it's illegal!");
}

uint32_t wq_stream::read_length(const char* what) {
    uint32_t length;
    read_u32(&length);
    require_room(what, length, " in read! it's illegal!");
    return length;
}

void wq_stream::require_writing() const {
    if (type_ != STREAM_IN) throw WQException("stream type is not STREAM_IN, can't to write!");
}

void wq_stream::require_reading() const {
    if (type_ != STREAM_OUT) throw WQException("stream type is not STREAM_OUT, can't to read!");
}

void wq_stream::require_room(const char* what, uint32_t n, const char* ending) const {
    if (n <= remain_) return;
    throw WQException(std::string(what) + "[" + to_string_u32(n) +
                      "] is greater than remain size[" + to_string_u32(remain_) + "]" + ending);
}

uint8_t* wq_stream::take(uint32_t n) {
    remain_ -= n;
    return std::exchange(cur_, cur_ + n);
}

}  // namespace quarven
