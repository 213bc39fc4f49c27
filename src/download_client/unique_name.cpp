#include "download_client/unique_name.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace quarven {
namespace {

// The clock moves in steps of milliseconds and every thread's rand starts alike, so the time is
// pushed on by 100 ns wherever it would repeat.
uint64_t unrepeated_file_time() {
    static std::atomic<uint64_t> last{0};
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const uint64_t clock = uint64_t{now.dwHighDateTime} << 32 | now.dwLowDateTime;
    for (uint64_t previous = last;;) {
        const uint64_t time = std::max(clock, previous + 1);
        if (last.compare_exchange_weak(previous, time)) return time;
    }
}

}  // namespace

std::string make_unique_name() {
    return std::to_string(unrepeated_file_time()) + "_" + std::to_string(std::rand());
}

}  // namespace quarven
