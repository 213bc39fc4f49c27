#pragma once

#include <windows.h>

// Polls a condition. The limit only keeps a failing test from hanging: it measures nothing.
template <class Condition>
[[nodiscard]] bool wait_until(Condition holds) {
    const ULONGLONG deadline = GetTickCount64() + 60'000;
    while (!holds()) {
        if (GetTickCount64() > deadline) return false;
        Sleep(1);
    }
    return true;
}
