#include "standin/simulation.h"

#include <windows.h>

#include <algorithm>

namespace standin {
namespace {

namespace function {
constexpr int32_t start_task = 16;
constexpr int32_t stop_task = 17;
constexpr int32_t delete_task = 19;
constexpr int32_t p2sp_task_info = 74;
constexpr int32_t origin_readbytes = 76;
constexpr int32_t bt_task_info = 114;
constexpr int32_t emule_task_info = 145;
constexpr int32_t magnet_task_status = 233;
constexpr int32_t creations[] = {60, 61, 62, 101, 102, 103, 127, 129, 232, 274, 281, 282, 283};
}  // namespace function

constexpr uint64_t task_duration_ms = 1500;
constexpr uint64_t mebibyte = 1 << 20;

bytes success() {
    return bytes().u32(0);
}

// In each record the first two u64 are the size and the bytes received, and the rest is empty. That
// is this engine's own choice: the library gives those fields no meaning.
bytes p2sp_task_info(uint64_t size, uint64_t received) {
    return bytes().zeros(6 * 4).u64(size).u64(received).u64(0).u32(0).str("").u32(0).u64(0);
}

bytes bt_task_info(uint64_t size, uint64_t received) {
    return bytes().zeros(3 * 4).u64(size).u64(received).zeros(5 * 4);
}

bytes emule_task_info(uint64_t size, uint64_t received) {
    return bytes().u64(size).ztext("").ztext("").zeros(16 + 4).u64(received).zeros(8 + 28 + 8 + 4);
}

}  // namespace

reply simulation::answer(const request& asked) try {
    return {payload_for(asked)};
} catch (const std::out_of_range&) {  // No such task, or a request too short to name one.
    return {.payload = {}, .status_word = -1};
}

bytes simulation::payload_for(const request& asked) {
    if (std::ranges::count(function::creations, asked.function)) return create_task();

    const auto task_id = [&] { return byte_reader(asked.payload).u32(); };
    const auto named = [&]() -> task& { return tasks_.at(task_id()); };
    const auto info = [&](auto make_record) {
        return success().record(make_record(named().size(), named().received()));
    };
    switch (asked.function) {
    case function::start_task:
        named().start();
        return success();
    case function::stop_task:
        named().stop();
        return success();
    case function::delete_task:
        tasks_.erase(task_id());
        return success();
    case function::p2sp_task_info:
        return info(p2sp_task_info);
    case function::bt_task_info:
        return info(bt_task_info);
    case function::emule_task_info:
        return info(emule_task_info);
    case function::magnet_task_status:  // In percent.
        return success().u32(100 * named().received() / named().size());
    case function::origin_readbytes:
        return success().u64(named().received());
    default:
        return success();
    }
}

bytes simulation::create_task() {
    const uint32_t id = ++last_id_;
    tasks_.emplace(id, task((1 + id % 8) * 32 * mebibyte));
    return success().u32(id);
}

void simulation::task::start() {
    if (!started_at_) started_at_ = GetTickCount64();
}

void simulation::task::stop() {
    earlier_runs_ms_ = running_ms();
    started_at_.reset();
}

uint64_t simulation::task::received() const {
    return size_ * std::min(running_ms(), task_duration_ms) / task_duration_ms;
}

uint64_t simulation::task::running_ms() const {
    return earlier_runs_ms_ + (started_at_ ? GetTickCount64() - *started_at_ : 0);
}

}  // namespace standin
