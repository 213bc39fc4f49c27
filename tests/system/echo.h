// A query whose answer shows whose it is: the engine is scripted to send the request's text back.
#pragma once

#include <cstdint>
#include <string>

#include "quarven_client.h"
#include "standin/exchange.h"

namespace echo {

inline constexpr int32_t function = 81;

inline standin::reply respond(const standin::request& asked) {
    return {standin::bytes().u32(0).str(standin::byte_reader(asked.payload).str()).str("")};
}

inline int32_t submit(const std::string& text, uint32_t& operation) {
    return submit_get_url_str_opt(text.data(), text.size(), 0, 0, &operation);
}

inline int32_t read(uint32_t operation, std::string& text) {
    char first[64], second[1];
    uint32_t first_length = sizeof first, second_length = sizeof second;
    const int32_t status =
        query_get_url_str_result(operation, first, &first_length, second, &second_length);
    if (status == 0) text.assign(first, first_length);
    return status;
}

// Submits that many at once, and counts those that come back with their own text.
int count_own_answers(int queries);

}  // namespace echo
