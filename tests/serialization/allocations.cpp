#include "serialization/allocations.h"

#include <cstddef>

long allocations::made, allocations::live, allocations::fail_in;

namespace {

void* counted(void* block) {
    ++allocations::made;
    allocations::live += block != nullptr;
    return block;
}

}  // namespace

extern "C" {

void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void __real_free(void* block);

void* __wrap_malloc(size_t size) {
    return counted(__real_malloc(size));
}

void* __wrap_calloc(size_t count, size_t size) {
    if (allocations::fail_in > 0 && --allocations::fail_in == 0) return nullptr;
    return counted(__real_calloc(count, size));
}

void __wrap_free(void* block) {
    allocations::live -= block != nullptr;
    __real_free(block);
}
}
