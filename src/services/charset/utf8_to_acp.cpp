// The two conversions that go through a buffer of fixed size.
#include "services/charset/utf8_to_acp.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

#include "foundation/numbers.h"
#include "services/charset/utf_8_decoder.h"

namespace quarven {
namespace {

constexpr int buffer_capacity = 1024;

void fill_u16(wchar_t* cells, wchar_t value, size_t count) {
    std::fill_n(cells, count, value);
}

// A text on its way from UTF-8 to the system code page. Both steps answer 0 when they fail.
class utf16_buffer {
public:
    utf16_buffer() { fill_u16(units_, 0, buffer_capacity); }

    int read_utf8(const char* text, int len) {
        return count_ = MultiByteToWideChar(CP_UTF8, 0, text, len, units_, buffer_capacity);
    }

    int write_acp(char* destination, int capacity, const char* default_character) const {
        return WideCharToMultiByte(CP_ACP, 0, units_, count_, destination, capacity,
                                   default_character, nullptr);
    }

private:
    wchar_t units_[buffer_capacity];
    int count_ = 0;
};

[[noreturn]] void throw_last_error(const char* message) {
    const DWORD code = GetLastError();
    throw std::runtime_error(message + to_string_u32(code));
}

}  // namespace

void utf8_to_acp_in_place(std::string& text) noexcept {
    utf16_buffer units;
    if (units.read_utf8(text.data(), static_cast<int>(text.size())) == 0) return;
    char bytes[buffer_capacity];
    const int length = units.write_acp(bytes, buffer_capacity, "_");
    try {
        if (length > 0) text.assign(bytes, length);
    } catch (const std::bad_alloc&) {
        // No room for the result: the text stays as it was.
    }
}

int32_t utf_8_decoder::to_acp(char* destination, int32_t capacity) const {
    if (capacity == 0) throw std::logic_error("destination buffer error");
    if (!is_valid()) return 0;
    utf16_buffer units;
    if (units.read_utf8(buf_, len_) == 0) throw_last_error("MultiByteToWideChar call error, code:");
    const int written = units.write_acp(destination, capacity, nullptr);
    if (written == 0) throw_last_error("WideCharToMultiByte call error, code:");
    return written;
}

}  // namespace quarven
