// A value's memory, laid out by hand so that it owes nothing to the library's declarations:
// image(2, pointer_to(7, 9)). The parts are those of wire(), and pointers.
#pragma once

#include <cstring>
#include <map>
#include <memory>

#include "support/wire.h"

class image {
public:
    using pointer = std::shared_ptr<const image>;

    template <class... Parts>
    explicit image(const Parts&... parts) {
        (add(parts), ...);
    }

    template <class T = void>
    const T* get() const {
        return reinterpret_cast<const T*>(flat_.data().data());
    }

    // The bytes of a value that has this shape, each pointer replaced by what it points at.
    bytes read(const void* value) const {
        if (!value) return raw("(null)");
        const auto* const start = static_cast<const char*>(value);
        bytes all;
        size_t done = 0;
        for (const auto& [offset, target] : targets_) {
            const void* address;
            std::memcpy(&address, start + offset, sizeof address);
            all.raw(memory(start + done, offset - done)).raw(target->read(address));
            done = offset + sizeof address;
        }
        return all.raw(memory(start + done, flat_.size() - done));
    }
    bytes contents() const { return read(get()); }

private:
    void add(const auto& part) { append(flat_, part); }
    void add(const pointer& target) {
        targets_[flat_.size()] = target;
        flat_.u32(reinterpret_cast<uintptr_t>(target->get()));
    }
    void add(const image& more) {
        for (const auto& [offset, target] : more.targets_) targets_[flat_.size() + offset] = target;
        flat_.raw(more.flat_);
    }

    bytes flat_;
    std::map<size_t, pointer> targets_;  // By offset.
};

image::pointer pointer_to(const auto&... parts) {
    return std::make_shared<const image>(parts...);
}

// A count, and the text in its fixed array.
inline bytes counted(std::string_view text, size_t capacity) {
    return wire(text.size(), padded(text, capacity));
}
