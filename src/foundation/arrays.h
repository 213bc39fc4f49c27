// The arrays that plain C records point at. All are freed alike, whatever their element type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace quarven {

// Whether an array of that many elements can exist in a 32-bit process.
template <class T>
constexpr bool array_size_fits(size_t count) {
    return count <= INT32_MAX / sizeof(T);
}

// A zero-filled array, not null even when empty. Throws std::bad_alloc.
template <class T>
T* allocate_array(size_t count) {
    static_assert(std::is_trivially_copyable_v<T>);
    void* memory = array_size_fits<T>(count) ? std::calloc(count ? count : 1, sizeof(T)) : nullptr;
    if (!memory) throw std::bad_alloc();
    return static_cast<T*>(memory);
}

inline void free_array(void* array) {
    std::free(array);
}

struct array_deleter {
    void operator()(void* array) const { free_array(array); }
};

template <class T>
using unique_array = std::unique_ptr<T[], array_deleter>;

}  // namespace quarven
