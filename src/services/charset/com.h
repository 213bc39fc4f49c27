#pragma once

#include <objbase.h>

#include <utility>

namespace quarven {

// Keeps the thread inside COM for a scope. A thread that the host has already put into another kind
// of apartment stays there.
class com_apartment {
public:
    com_apartment() : entered_(SUCCEEDED(CoInitialize(nullptr))) {}
    ~com_apartment() {
        if (entered_) CoUninitialize();
    }
    com_apartment(const com_apartment&) = delete;
    com_apartment& operator=(const com_apartment&) = delete;

private:
    bool entered_;
};

// Owns one reference to an interface.
template <class Interface>
class com_ptr {
public:
    com_ptr() = default;
    ~com_ptr() { release(); }
    com_ptr(const com_ptr&) = delete;
    com_ptr& operator=(const com_ptr&) = delete;

    Interface* get() const { return pointer_; }

    // Where a COM call may store the reference it hands over.
    void** put_void() {
        release();
        return reinterpret_cast<void**>(&pointer_);
    }

    void release() {
        if (pointer_) std::exchange(pointer_, nullptr)->Release();
    }

private:
    Interface* pointer_ = nullptr;
};

}  // namespace quarven
