// Little-endian values as they cross the channel. Shares no code with the library's codecs, so that
// a mistake in one shows up against the other.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace standin {

// Built by chaining: bytes().u32(7).str("abc").record(bytes().u64(1)).
class bytes {
public:
    bytes& u8(uint8_t value) { return integer(value, 1); }
    bytes& u16(uint16_t value) { return integer(value, 2); }
    bytes& u32(uint32_t value) { return integer(value, 4); }
    bytes& u64(uint64_t value) { return integer(value, 8); }
    bytes& zeros(size_t count) { return raw(std::string(count, '\0')); }

    // The bytes alone, with no count.
    bytes& raw(const bytes& more) { return raw(more.data_); }
    bytes& raw(std::string_view more) {
        data_ += more;
        return *this;
    }

    // A count of bytes, then the bytes.
    bytes& str(std::string_view text) { return u32(text.size()).raw(text); }
    bytes& record(const bytes& body) { return str(body.data_); }
    bytes& wstr(std::wstring_view text) {
        u32(2 * text.size());
        for (const wchar_t unit : text) u16(unit);
        return *this;
    }
    // As str, with a terminator that is counted too.
    bytes& ztext(std::string_view text) { return u32(text.size() + 1).raw(text).u8(0); }

    const std::string& data() const { return data_; }
    uint32_t size() const { return data_.size(); }
    bool operator==(const bytes&) const = default;

private:
    bytes& integer(uint64_t value, int width) {
        for (int i = 0; i < width; ++i) data_ += static_cast<char>(value >> 8 * i);
        return *this;
    }

    std::string data_;
};

// Reads from bytes that outlive it. Reading past their end throws std::out_of_range.
class byte_reader {
public:
    explicit byte_reader(const bytes& source) : rest_(source.data()) {}

    uint32_t u32() {
        uint32_t value = 0;
        take(4).copy(reinterpret_cast<char*>(&value), 4);
        return value;
    }
    std::string str() { return std::string(take(u32())); }
    bytes record() { return bytes().raw(take(u32())); }

private:
    std::string_view take(size_t count) {
        if (count > rest_.size()) throw std::out_of_range("too few bytes");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::string_view rest_;
};

}  // namespace standin
