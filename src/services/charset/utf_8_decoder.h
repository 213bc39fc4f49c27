#pragma once

#include <bit>
#include <cstdint>

namespace quarven {

// The byte's leading 1 bits: 0 for ASCII, 1 for a continuation byte, up to 8.
constexpr int32_t utf8_sequence_length(uint8_t byte) {
    return std::countl_one(byte);
}

constexpr bool is_utf8_continuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

class character_iterator {
public:
    virtual ~character_iterator() = default;

    virtual bool is_valid() const = 0;
    virtual void first() = 0;
    // Steps over one character and answers its length in bytes. Only while at_end is false.
    virtual int32_t next() = 0;
    virtual bool at_end() const = 0;
    virtual int32_t char_count() const = 0;
    // Converts to the system code page and answers the bytes written: 0 for invalid text.
    virtual int32_t to_acp(char* destination, int32_t capacity) const = 0;
};

// A lenient walk over a text that it does not own. It checks only that each lead byte has its
// continuation bytes, and stops at a NUL.
class utf_8_decoder : public character_iterator {
public:
    utf_8_decoder(const char* buf, int32_t len) : buf_(buf), len_(len) {}

    bool is_valid() const override { return count_characters() >= 0; }
    void first() override;
    int32_t next() override;
    bool at_end() const override { return pos_ >= len_ || index_ >= count_; }
    // This and first throw std::runtime_error for invalid text.
    int32_t char_count() const override;
    // Throws std::logic_error for a capacity of 0, std::runtime_error when a conversion fails.
    int32_t to_acp(char* destination, int32_t capacity) const override;

private:
    int32_t length_at(int32_t pos) const;
    bool is_whole_at(int32_t pos) const;
    int32_t count_characters() const;  // -1 for invalid text.

    const char* buf_;
    int32_t len_;
    int32_t pos_ = 0;
    int32_t index_ = 0;
    int32_t count_ = 0;
};

}  // namespace quarven
