// Instruments for a loaded quarven_client.dll. The library has no switch for tests, so they sit in
// its import table, between it and Windows.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace probes {

// Before the library's first use. The probes stay for as long as it is loaded.
void attach(HMODULE library);

// Moves the library's clock on, past the 15 seconds in which the host is not asked again.
void skip_quiet_period();

// Stops the library's clock, so that nothing it does from time to time can hide a fault.
void stop_clock();

// What the library has written to the debug output since the last call.
std::vector<std::string> take_debug_lines();
// Waits for a line that holds the text. It is left to be taken.
[[nodiscard]] bool wait_for_debug_line(const std::string& text);

// Waits until the library has tested that many more times whether the engine lives, as an idle or
// waiting worker does each second.
[[nodiscard]] bool wait_for_liveness_tests(long count);
// How often one of its threads has had to wait for one of its locks.
long lock_waits();

// Makes the call, and runs the action wherever the library allocates inside it: a way to hold an
// export up halfway.
void interrupt_at_allocations(const std::function<void()>& call,
                              const std::function<void()>& action);

// Makes the library run out of memory when it asks malloc for more than that.
void refuse_blocks_above(size_t size);

// The heap blocks that the library has allocated, less those that it has freed.
long live_blocks();
// The open kernel handles of the whole process.
long open_handles();

}  // namespace probes
