#pragma once

#include <cstdint>

#include "quarven_client/status.h"

namespace quarven {

class job;

// How one slot is served: the steps, and the engine function they call.
struct handler {
    // Most answers open with a status of their own, which is 0 when the values behind it are good.
    enum class reply_status { kept, ignored, absent };

    void (*serve)(job&) = nullptr;
    int32_t function = 0;
    reply_status status = reply_status::kept;
    int32_t failure_status = QUARVEN_ENGINE_CALL_FAILED;  // Stands in when no answer came.
    bool has_preface = false;

    // Any answer is a success, whatever its status says.
    constexpr handler ignoring_status() const {
        return {serve, function, reply_status::ignored, failure_status, has_preface};
    }
    // The answer is the values alone.
    constexpr handler without_status() const {
        return {serve, function, reply_status::absent, failure_status, has_preface};
    }
    constexpr handler failing_with(int32_t failure) const {
        return {serve, function, status, failure, has_preface};
    }
    // The engine expects function 23 for the task right before this query.
    constexpr handler with_preface() const {
        return {serve, function, status, failure_status, true};
    }
};

}  // namespace quarven
