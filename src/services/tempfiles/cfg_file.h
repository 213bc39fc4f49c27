#pragma once

#include <cstdint>
#include <string>

#include "foundation/file_ex.h"

namespace quarven {

// A file loaded whole into the caller's buffer and read from there. Failures throw file_exception.
class cfg_file {
public:
    static constexpr uint32_t READ_BUFFER_LEN = 2048;  // The most that one read may ask for.

    cfg_file(const std::string& path, bool create_new, bool read_only, uint32_t buffer_len);

    // False when the file fills the buffer, and so may be longer.
    bool load(uint8_t* buffer);
    void set_buffer_len(uint32_t buffer_len) { buffer_len_ = buffer_len; }

    void set_pos(uint32_t pos) { pos_ = pos; }
    void read(void* destination, uint32_t length);

private:
    file_ex file_;
    uint8_t* buffer_ = nullptr;
    uint32_t pos_ = 0;
    uint32_t end_ = 0;
    uint32_t buffer_len_;
};

}  // namespace quarven
