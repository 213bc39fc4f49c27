#pragma once

#include <windows.h>

#include <cstdint>

#include "quarven_client.h"

namespace quarven {

// Decides whether a lost engine is restarted. Only the host can agree, and it is asked only when
// more than 15 seconds have passed since the previous decision, asked or not. So an engine that
// stays gone, or dies again at once, costs the host a single question.
class restart_policy {
public:
    using millisecond_clock = DWORD(WINAPI*)();

    explicit restart_policy(millisecond_clock clock = GetTickCount) : clock_(clock) {}

    // The one that every link uses: its time stamp outlives restarts and workers.
    static restart_policy& instance() {
        static restart_policy policy;
        return policy;
    }

    bool should_restart(host_callback callback) {
        const uint32_t now = clock_();
        const uint32_t elapsed = now - last_test_;  // Right across the clock's wrap too.
        last_test_ = now;
        uint8_t answer = 0;
        if (elapsed > quiet_period_ms && callback)
            callback(QUARVEN_CALLBACK_ENGINE_LOST, 0, &answer);
        return answer != 0;
    }

private:
    static constexpr uint32_t quiet_period_ms = 15000;

    millisecond_clock clock_;
    uint32_t last_test_ = 0;
};

}  // namespace quarven
