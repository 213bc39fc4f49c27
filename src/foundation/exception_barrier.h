#pragma once

#include <cstdint>

#include "quarven_client/status.h"

namespace quarven {

// Runs the body of an export. The host is C, so an exception becomes a status here.
template <class Body>
int32_t exception_barrier(Body&& body, int32_t failure = QUARVEN_FAILED) noexcept {
    try {
        return body();
    } catch (...) {
        return failure;
    }
}

}  // namespace quarven
