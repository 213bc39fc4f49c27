/*
 * Tests a bounded queue at its limits: full, empty, wrapping round, two threads waiting on each
 * other, and a wait ended by an event. A timeout of 0 makes a call give its verdict at once, while
 * INFINITE makes it depend on being woken.
 */
#include "download_client/zv_queue.h"

#include <gtest/gtest.h>

#include <thread>

namespace quarven {
namespace {

TEST(Queue, KeepsOrderAroundTheRingAndRefusesWhenFullOrEmpty) {
    zv_queue<int> queue(3);
    int pushed = 0, item = -1;
    for (int expected = 0; expected < 8; ++expected) {
        while (queue.push(pushed, 0)) ++pushed;
        // Each round fills the queue up and takes one item, so three more than were taken have
        // been pushed. After the last round 10 are pushed and 0 to 7 taken, which leaves 8 and 9.
        ASSERT_EQ(pushed, expected + 3);
        ASSERT_TRUE(queue.pop(item, 0));
        EXPECT_EQ(item, expected);
    }
    EXPECT_TRUE(queue.try_pop(item) && queue.try_pop(item));
    EXPECT_FALSE(queue.pop(item, 0));
    EXPECT_EQ(item, 9);
}

// A lost wake-up on either side would leave one of the two waiting for ever.
TEST(Queue, WaitingProducerAndConsumerWakeEachOther) {
    constexpr int count = 2000;
    for (const int capacity : {1, 4}) {
        zv_queue<int> queue(capacity);
        std::thread producer([&] {
            // A push that returns false adds 0, so the same number is tried again.
            for (int i = 0; i < count;) i += queue.push(i, INFINITE);
        });
        for (int expected = 0, item; expected < count;) {
            if (queue.pop(item, INFINITE)) {
                EXPECT_EQ(item, expected++);
            }
        }
        producer.join();
    }
}

TEST(Queue, TheStopEventEndsOnlyAnEmptyWait) {
    // A manual-reset event that is set from the start. The waiting item still comes first; with
    // the queue empty, the event ends the endless wait.
    const unique_handle stop(CreateEventW(nullptr, TRUE, TRUE, nullptr));
    zv_queue<int> queue(2);
    int item = 0;
    ASSERT_TRUE(queue.try_push(7));
    EXPECT_TRUE(queue.pop_unless_stopped(item, stop.get(), INFINITE));
    EXPECT_EQ(item, 7);
    EXPECT_FALSE(queue.pop_unless_stopped(item, stop.get(), INFINITE));
}

}  // namespace
}  // namespace quarven
