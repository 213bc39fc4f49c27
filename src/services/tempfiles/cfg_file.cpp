#include "services/tempfiles/cfg_file.h"

#include <cstring>

namespace quarven {
namespace {

file_ex::open_mode mode_of(bool create_new, bool read_only) {
    if (create_new) return file_ex::create_new;
    return read_only ? file_ex::read_only : file_ex::open_existing;
}

}  // namespace

cfg_file::cfg_file(const std::string& path, bool create_new, bool read_only, uint32_t buffer_len)
    : file_(path, mode_of(create_new, read_only)), buffer_len_(buffer_len) {}

bool cfg_file::load(uint8_t* buffer) {
    buffer_ = buffer;
    pos_ = end_ = 0;
    file_.seek(0);
    while (end_ < buffer_len_) {
        const uint32_t count = file_.read(buffer_ + end_, buffer_len_ - end_);
        if (count == 0) return true;
        end_ += count;
    }
    return false;
}

void cfg_file::read(void* destination, uint32_t length) {
    if (length == 0) return;
    if (uint64_t{pos_} + length > end_ || length > READ_BUFFER_LEN) {
        throw file_exception("cfg_file::read, _pos + length > _end or length > READ_BUFFER_LEN");
    }
    std::memcpy(destination, buffer_ + pos_, length);
    pos_ += length;
}

}  // namespace quarven
