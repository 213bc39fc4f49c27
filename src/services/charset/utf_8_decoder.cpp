#include "services/charset/utf_8_decoder.h"

#include <algorithm>
#include <stdexcept>

namespace quarven {

void utf_8_decoder::first() {
    pos_ = 0;
    index_ = 0;
    count_ = char_count();
}

int32_t utf_8_decoder::next() {
    const int32_t length = length_at(pos_);
    if (length > len_ - pos_) return len_ - pos_;
    if (buf_[pos_] == '\0' || !is_whole_at(pos_)) return 1;
    pos_ += length;
    ++index_;
    return length;
}

int32_t utf_8_decoder::char_count() const {
    const int32_t count = count_characters();
    if (count < 0) throw std::runtime_error("not utf-8");
    return count;
}

int32_t utf_8_decoder::length_at(int32_t pos) const {
    return std::max(utf8_sequence_length(buf_[pos]), 1);
}

bool utf_8_decoder::is_whole_at(int32_t pos) const {
    const int32_t length = length_at(pos);
    return length <= len_ - pos &&
           std::all_of(buf_ + pos + 1, buf_ + pos + length, is_utf8_continuation);
}

int32_t utf_8_decoder::count_characters() const {
    int32_t count = 0;
    for (int32_t pos = 0; pos < len_ && buf_[pos] != '\0'; pos += length_at(pos), ++count) {
        if (!is_whole_at(pos)) return -1;
    }
    return count;
}

}  // namespace quarven
