// The linker sends the program's calls of malloc, calloc and free here.
#include "serialization/heap_watch.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

namespace {

struct {
    bool watching = false;
    int allocations = 0;
    int arrays_made = 0;
    int arrays_allowed = INT_MAX;
    std::array<void*, 128> alive{};
} heap;

}  // namespace

extern "C" {

void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void __real_free(void* block);

void* __wrap_malloc(size_t size) {
    ++heap.allocations;
    return __real_malloc(size);
}

void* __wrap_calloc(size_t count, size_t size) {
    if (!heap.watching) return __real_calloc(count, size);
    ++heap.allocations;
    if (heap.arrays_made++ >= heap.arrays_allowed) return nullptr;
    const auto place = std::ranges::find(heap.alive, nullptr);
    if (place == heap.alive.end()) std::abort();
    return *place = __real_calloc(count, size);
}

void __wrap_free(void* block) {
    std::ranges::replace(heap.alive, block, nullptr);
    __real_free(block);
}
}

heap_watch::heap_watch() {
    // The runtime allocates its own state at the first exception.
    try {
        throw 0;
    } catch (int) {
    }
    heap = {.watching = true};
}

heap_watch::~heap_watch() {
    heap.watching = false;
}

int heap_watch::allocations() const {
    return heap.allocations;
}

int heap_watch::arrays_made() const {
    return heap.arrays_made;
}

int heap_watch::arrays_alive() const {
    return heap.alive.size() - std::ranges::count(heap.alive, nullptr);
}

void heap_watch::allow_arrays(int count) {
    heap.arrays_allowed = heap.arrays_made + count;
}
