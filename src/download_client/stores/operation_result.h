#pragma once

#include <cstdint>
#include <tuple>

namespace quarven {

// The answer to one asynchronous query. Its payload means something only when the status is 0.
struct operation_result {
    virtual ~operation_result() = default;

    int32_t status = 0;
};

// A payload shape. Readers go by the shape alone, so one reader serves every result that has it.
template <class... Fields>
struct result_of : operation_result {
    using payload_type = std::tuple<Fields...>;

    payload_type payload{};
};

// The payload of a result, or null when it has another shape.
template <class... Fields>
const std::tuple<Fields...>* payload_of(const operation_result& result) {
    const auto* shaped = dynamic_cast<const result_of<Fields...>*>(&result);
    return shaped ? &shaped->payload : nullptr;
}

}  // namespace quarven
