#include "download_client/reply_watch.h"

#include <utility>

namespace quarven {
namespace {

constexpr DWORD second_ms = 1000;
constexpr int dead_client_seconds = 5;
// Clearing before every request would slow a stream of them by a quarter.
constexpr uint32_t clearing_period_ms = 100;

}  // namespace

reply_watch::reply_watch(unique_handle event, std::function<bool()> engine_lives)
    : event_(std::move(event)), engine_lives_(std::move(engine_lives)) {}

bool reply_watch::outwait_dead_client() {
    const heard outcome = listen(dead_client_seconds);
    late_reply_possible_ = outcome == heard::silence;
    return outcome != heard::engine_gone;
}

void reply_watch::clear_stale_signal(bool after_another_client) {
    const uint32_t now = GetTickCount();
    if (!after_another_client && cleared_at_ && now - *cleared_at_ < clearing_period_ms) return;
    ResetEvent(event_.get());
    cleared_at_ = now;
}

// A stop request does not end this wait: the answer would then reach the engine's next client.
reply_wait reply_watch::wait_for_reply() {
    heard first = heard::silence;
    while (first == heard::silence) first = listen(1);
    if (first == heard::engine_gone) return reply_wait::engine_gone;
    if (!std::exchange(late_reply_possible_, false)) return reply_wait::replied;

    // If that was the late reply, the engine now takes it for our request and signals again.
    const heard second = listen(1);
    if (second == heard::engine_gone) return reply_wait::engine_gone;
    return second == heard::signal ? reply_wait::overwritten : reply_wait::replied;
}

reply_watch::heard reply_watch::listen(int seconds) const {
    for (int waited = 0; waited < seconds; ++waited) {
        if (WaitForSingleObject(event_.get(), second_ms) == WAIT_OBJECT_0) return heard::signal;
        if (!engine_lives_()) return heard::engine_gone;
    }
    return heard::silence;
}

}  // namespace quarven
