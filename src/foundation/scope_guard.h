#pragma once

#include <utility>

namespace quarven {

// Runs an action when the scope ends, by return or by exception, unless it was dismissed.
template <class Action>
class [[nodiscard]] scope_guard {
public:
    explicit scope_guard(Action action) : action_(std::move(action)) {}
    ~scope_guard() {
        if (armed_) action_();
    }
    scope_guard(const scope_guard&) = delete;
    scope_guard& operator=(const scope_guard&) = delete;

    void dismiss() { armed_ = false; }

private:
    Action action_;
    bool armed_ = true;
};

}  // namespace quarven
