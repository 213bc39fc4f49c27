// What the queue, the worker and the encoding add to the exchanges that the channel demands.
#include <cstring>

#include "comparison.h"
#include "download_client/channel.h"
#include "quarven_client.h"
#include "running_library.h"

namespace quarven::bench {
namespace {

constexpr int stream_length = 2000;
constexpr uint32_t speed_limit = 4096;
constexpr int32_t set_speed_limit_function = 9;

void setters(benchmark::State& state) {
    const running_library& library = running_library::get();
    while (state.KeepRunningBatch(stream_length)) {
        // Settling is one exchange too.
        for (int i = 1; i < stream_length; ++i) expect_ok(set_speed_limit(speed_limit));
        library.settle();
    }
}

// A second client of the same engine, sending the same request with no library in between.
void bare_exchanges(benchmark::State& state) {
    const auto open = [](auto open_object, DWORD access, const wchar_t* prefix) {
        const std::wstring name = prefix + std::to_wstring(running_library::get().engine_id());
        return unique_handle(open_object(access, FALSE, name.c_str()));
    };
    const auto mutex = open(OpenMutexW, MUTEX_ALL_ACCESS, channel::access_mutex_prefix);
    const auto request = open(OpenEventW, EVENT_ALL_ACCESS, channel::request_event_prefix);
    const auto reply = open(OpenEventW, EVENT_ALL_ACCESS, channel::reply_event_prefix);
    const auto mapping = open(OpenFileMappingW, FILE_MAP_WRITE, channel::section_prefix);
    const unique_view view(MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, 0));
    if (!mutex || !request || !reply || !view) return state.SkipWithError("found no channel");

    auto& section = *static_cast<channel::section*>(view.get());
    for (auto _ : state) {
        WaitForSingleObject(mutex.get(), INFINITE);
        std::memcpy(section.payload, &speed_limit, sizeof speed_limit);
        section.length = sizeof speed_limit;
        section.function_or_status = set_speed_limit_function;
        SetEvent(request.get());
        WaitForSingleObject(reply.get(), INFINITE);
        ReleaseMutex(mutex.get());
    }
}

const compare stream({
    .what = {"a stream of setters, from post to answered", setters},
    .against = {"the bare exchange", bare_exchanges},
    .at_most = 1.10,
    .iterations = stream_length,
});

}  // namespace
}  // namespace quarven::bench
