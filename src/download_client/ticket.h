#pragma once

#include <cstdint>

#include "foundation/critical_section.h"

namespace quarven {

// Names an activity of which one runs at a time. A query about it carries the number as its
// context, so that a late answer is not taken for one about the next activity. Tickets are not
// stores: they outlive a restart of the engine.
class ticket {
public:
    // Takes the next number; false when one is open already.
    bool open();
    void close();
    // 0 while none is open.
    uint32_t current() const;

    // Runs the action if that is the current number, which cannot change until the action ends.
    template <class Action>
    void if_current(uint32_t number, Action action) const {
        scoped_lock lock(&lock_);
        if (number == number_) action();
    }

private:
    mutable critical_section lock_;
    uint32_t number_ = 0;
    uint32_t counter_ = 0;
};

// The open proxy verification.
ticket& verification_ticket();
// The open BitTorrent reimport.
ticket& reimport_ticket();

}  // namespace quarven
