// The result reader shape, and the readers that several exports share.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include "client_api/arguments.h"
#include "download_client/stores/operation_manager.h"
#include "foundation/exception_barrier.h"

namespace quarven {

// Answers read(result), which runs under the store's lock, once the operation has a result.
int32_t with_result(uint32_t operation_id, required_pointers outputs, const auto& read) {
    if (any_null(outputs)) return QUARVEN_NULL_ARGUMENT;
    return exception_barrier(
        [&] { return operation_manager::get_instance().get_result(operation_id, read); });
}

// Answers copy(fields...) for a result that has these fields and succeeded.
template <class... Fields>
int32_t read_payload(const operation_result& result, const auto& copy) {
    const auto* payload = payload_of<Fields...>(result);
    if (!payload) return QUARVEN_UNKNOWN_OPERATION;
    return result.status == QUARVEN_OK ? std::apply(copy, *payload) : result.status;
}

template <class... Fields>
int32_t result_reader(uint32_t operation_id, required_pointers outputs, const auto& copy) {
    return with_result(operation_id, outputs, [&](const operation_result& result) {
        return read_payload<Fields...>(result, copy);
    });
}

// Copying a text or an array out. No terminator is written.

// The capacity counts as the type it was declared with, so nothing fits a negative one.
bool fits(const auto& sequence, std::integral auto capacity) {
    return std::cmp_less_equal(sequence.size(), capacity);
}

void copy_out(const auto& sequence, auto* buffer) {
    static_assert(sizeof sequence[0] == sizeof *buffer);
    if (!sequence.empty()) std::memcpy(buffer, sequence.data(), sequence.size() * sizeof *buffer);
}

void copy_out(const auto& sequence, auto* buffer, auto* length) {
    *length = sequence.size();
    copy_out(sequence, buffer);
}

int32_t copy_if_fits(const auto& sequence, auto* buffer, auto* length) {
    if (!fits(sequence, *length)) return QUARVEN_BUFFER_TOO_SMALL;
    copy_out(sequence, buffer, length);
    return QUARVEN_OK;
}

// The shared readers

// Integers or records, one to each output.
template <class... Fields>
int32_t read_values(uint32_t operation_id, Fields*... outputs) {
    return result_reader<Fields...>(operation_id, {outputs...}, [&](const Fields&... fields) {
        ((*outputs = fields), ...);
        return QUARVEN_OK;
    });
}

// A stored byte, or the low byte of a stored flag.
inline int32_t read_byte(uint32_t operation_id, uint8_t* output) {
    const auto copy = [&](auto field) {
        *output = static_cast<uint8_t>(field);
        return QUARVEN_OK;
    };
    return with_result(operation_id, {output}, [&](const operation_result& result) {
        return payload_of<uint8_t>(result) ? read_payload<uint8_t>(result, copy)
                                           : read_payload<int32_t>(result, copy);
    });
}

template <class Sequence>
int32_t read_sequence(uint32_t operation_id, auto* buffer, auto* length) {
    return result_reader<Sequence>(operation_id, {buffer, length}, [&](const Sequence& sequence) {
        return copy_if_fits(sequence, buffer, length);
    });
}

template <class Char>
int32_t read_text(uint32_t operation_id, Char* buffer, auto* length) {
    return read_sequence<std::basic_string<Char>>(operation_id, buffer, length);
}

// Writes both texts or neither.
template <class Length>
int32_t read_two_texts(uint32_t operation_id, char* s1, Length* s1_len, char* s2, Length* s2_len) {
    const auto copy = [&](const std::string& text1, const std::string& text2) {
        if (!fits(text1, *s1_len) || !fits(text2, *s2_len)) return QUARVEN_BUFFER_TOO_SMALL;
        copy_out(text1, s1, s1_len);
        copy_out(text2, s2, s2_len);
        return QUARVEN_OK;
    };
    return result_reader<std::string, std::string>(operation_id, {s1, s1_len, s2, s2_len}, copy);
}

}  // namespace quarven
