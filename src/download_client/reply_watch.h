#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "foundation/handles.h"

namespace quarven {

enum class reply_wait {
    replied,      // The section holds the answer to the request.
    overwritten,  // A dead client's answer replaced the request before the engine read it.
    engine_gone,
};

// Watches the reply event of one connection, and tells this client's replies from those that were
// meant for another; channel.h has the rules. Every call needs the access mutex.
class reply_watch {
public:
    reply_watch(unique_handle event, std::function<bool()> engine_lives);

    // Waits until the engine has left the section, as far as that can be known. False when the
    // engine is gone.
    bool outwait_dead_client();
    // Just before a request is written.
    void clear_stale_signal(bool after_another_client);
    // After it is sent. Waits for as long as the engine lives.
    reply_wait wait_for_reply();

private:
    enum class heard { signal, silence, engine_gone };

    heard listen(int seconds) const;

    unique_handle event_;
    std::function<bool()> engine_lives_;
    std::optional<uint32_t> cleared_at_;
    bool late_reply_possible_ = false;
};

}  // namespace quarven
