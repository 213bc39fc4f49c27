#include "download_client/restart_policy.h"

#include <gtest/gtest.h>

namespace quarven {
namespace {

DWORD now;
int questions;

DWORD WINAPI fake_clock() {
    return now;
}

template <uint8_t Answer>
void QUARVEN_CALL host(uint32_t code, uint32_t reserved, uint8_t* answer) {
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(reserved, 0u);
    EXPECT_EQ(*answer, 0);
    ++questions;
    *answer = Answer;
}

TEST(RestartPolicy, AsksOnlyMoreThan15SecondsAfterThePreviousDecision) {
    const std::pair<DWORD, bool> decisions[] = {
        {15000, false},       // Measured from the start value 0.
        {30000, false},       // A decision that did not ask still starts the interval again.
        {45001, true},        // One millisecond more than the interval.
        {46000, false},       // The idle loop, a second later.
        {0xFFFFF000, true},   // Shortly before the clock wraps.
        {0xFFFFF400, false},  // last + 15000 has wrapped, now has not.
        {0x00000400, false},  // Two seconds, across the wrap.
        {0xFFFF0000, true},   // Shortly before the next wrap.
        {0x00000010, true},   // A minute, across the wrap.
    };
    restart_policy policy(fake_clock);
    for (const auto& [tick, asked] : decisions) {
        now = tick;
        questions = 0;
        EXPECT_EQ(policy.should_restart(host<0x80>), asked) << tick;
        EXPECT_EQ(questions, asked) << tick;
    }
}

TEST(RestartPolicy, OnlyTheHostCanAgree) {
    restart_policy policy(fake_clock);
    questions = 0;
    now = 20000;
    EXPECT_FALSE(policy.should_restart(host<0>));
    now = 40000;
    EXPECT_FALSE(policy.should_restart(nullptr));
    now = 41000;
    EXPECT_FALSE(policy.should_restart(host<1>));
    EXPECT_EQ(questions, 1);
}

}  // namespace
}  // namespace quarven
