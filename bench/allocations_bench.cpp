// Counts what one post allocates, by standing between the DLL and the C runtime's malloc.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "quarven_client.h"
#include "running_library.h"

namespace quarven::bench {
namespace {

using allocator = void* (*)(size_t);

thread_local int64_t allocations = 0;  // The worker's are not the post's.

void* counting_malloc(size_t size) {
    ++allocations;
    return std::malloc(size);
}

// The entry of the DLL's import table through which it calls malloc, or null.
allocator* malloc_import() {
    auto* const base = reinterpret_cast<char*>(GetModuleHandleA("quarven_client.dll"));
    const auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    const auto* headers = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const auto& table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
    auto* const entries = reinterpret_cast<allocator*>(base + table.VirtualAddress);
    const void* const wanted =
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("msvcrt.dll"), "malloc"));
    for (size_t i = 0; i < table.Size / sizeof(allocator); ++i) {
        if (reinterpret_cast<void*>(entries[i]) == wanted) return entries + i;
    }
    return nullptr;
}

void count_allocations(benchmark::State& state, int32_t (*post)(uint32_t task)) {
    const running_library& library = running_library::get();
    allocator* const import = malloc_import();
    DWORD protection;
    if (!import || !VirtualProtect(import, sizeof *import, PAGE_READWRITE, &protection)) {
        return state.SkipWithError("cannot watch the DLL's malloc");
    }
    const allocator original = std::exchange(*import, counting_malloc);
    allocations = 0;
    for (auto _ : state) expect_ok(post(library.tasks().front()));
    state.counters["allocations"] = {static_cast<double>(allocations),
                                     benchmark::Counter::kAvgIterations};
    *import = original;
    library.settle();
}

int32_t post_number(uint32_t) {
    return set_speed_limit(4096);
}

int32_t post_text(uint32_t task) {
    static const std::string cookie(4096, 'c');
    return set_cookie(task, cookie.data(), cookie.size());
}

// Each needs its list, its call_info and the copy of its bytes; a text needs its string too.
[[maybe_unused]] const benchmark::internal::Benchmark* const registered[] = {
    benchmark::RegisterBenchmark("a post of a number", count_allocations, post_number)
        ->Iterations(100),
    benchmark::RegisterBenchmark("a post of a text", count_allocations, post_text)->Iterations(100),
};

}  // namespace
}  // namespace quarven::bench
