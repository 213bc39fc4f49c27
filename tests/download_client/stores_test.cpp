// The operation store, the global values and the tickets.
#include <gtest/gtest.h>

#include "download_client/stores/download_lib_state_manager.h"
#include "download_client/stores/operation_manager.h"
#include "download_client/stores/results.h"
#include "download_client/ticket.h"
#include "serialization/info_sets.h"

namespace quarven {
namespace {

// Builds an answer of one concrete result type, because these tests look at nothing but the
// status. The pointer is moved on into the store, so the caller keeps no access to it.
std::unique_ptr<operation_result> result_with(int32_t status) {
    auto result = std::make_unique<on_playing_result>();
    result->status = status;
    return result;
}

// The lambda sees a stored answer. For an id without one, the code that comes back is the store's
// own.
int32_t status_of(const operation_manager& store, uint32_t id) {
    return store.get_result(id, [](const operation_result& result) { return result.status; });
}

TEST(OperationStore, AnOperationIsAnsweredOnceAndReadUntilErased) {
    operation_manager store;
    ASSERT_EQ(store.new_operation_id(), 1u);
    ASSERT_EQ(store.new_operation_id(), 2u);
    EXPECT_EQ(status_of(store, 1), QUARVEN_NO_ANSWER_YET);

    // The first answer wins: 8 is refused and 7 stays. Reading twice shows that a read does not
    // use the answer up.
    EXPECT_TRUE(store.set_result(1, result_with(7)));
    EXPECT_FALSE(store.set_result(1, result_with(8)));
    EXPECT_EQ(status_of(store, 1), 7);
    EXPECT_EQ(status_of(store, 1), 7);

    // Erasing 99, which was not issued, must do no harm. A late answer to the erased id 1 is
    // refused, and the id is not handed out again: the next one is 3.
    store.erase_operation(1);
    store.erase_operation(99);
    EXPECT_FALSE(store.set_result(1, result_with(9)));
    EXPECT_EQ(status_of(store, 1), QUARVEN_UNKNOWN_OPERATION);
    EXPECT_EQ(status_of(store, 2), QUARVEN_NO_ANSWER_YET);
    EXPECT_EQ(store.new_operation_id(), 3u);
}

TEST(OperationStore, CountsFromOneAgainAfterARestart) {
    operation_manager& store = operation_manager::get_instance();
    const uint32_t id = store.new_operation_id();
    store.set_result(id, result_with(7));
    operation_manager::release_instance();
    // The reference taken before the release is still used, so releasing has to empty the object
    // and leave it in place. This check must come before the next id is issued, as the old id may
    // itself have been 1.
    EXPECT_EQ(status_of(store, id), QUARVEN_UNKNOWN_OPERATION);
    EXPECT_EQ(store.new_operation_id(), 1u);
    EXPECT_EQ(status_of(store, 1), QUARVEN_NO_ANSWER_YET);
}

TEST(OperationStore, APayloadIsFoundByItsExactShape) {
    const get_listen_port_result ports;
    // Number and types must both match. One uint32_t has the same size as two uint16_t and still
    // gets null.
    EXPECT_EQ((payload_of<uint16_t, uint16_t>(ports)), &ports.payload);
    EXPECT_EQ(payload_of<uint16_t>(ports), nullptr);
    EXPECT_EQ(payload_of<uint32_t>(ports), nullptr);
    EXPECT_EQ(payload_of<>(ports), nullptr);
}

TEST(GlobalValues, AKeyKeepsItsLastValueUntilCleared) {
    download_lib_state_manager state;
    uint32_t narrow = 0;
    uint64_t wide = 0;
    state.set_value(state_key::net_type, 1);
    state.set_value(state_key::net_type, 2);
    // This value needs more than 32 bits; cut to its low half it would read back as 6.
    state.set_value64(state_key::flow_rate_1, 0x500000006);
    state.clear_value(state_key::dht_status);
    EXPECT_TRUE(state.get_value(state_key::net_type, &narrow));
    EXPECT_TRUE(state.get_value64(state_key::flow_rate_1, &wide));

    state.clear_value(state_key::net_type);
    state.clear_value(state_key::flow_rate_1);
    // A failed read leaves the output as it was, so narrow still holds 2 from the read before the
    // clearing.
    EXPECT_FALSE(state.get_value(state_key::net_type, &narrow));
    EXPECT_FALSE(state.get_value64(state_key::flow_rate_1, &wide));
    EXPECT_EQ(narrow, 2u);
    EXPECT_EQ(wide, 0x500000006u);
}

TEST(GlobalValues, TheInfoSetIsTheLastAnswerStampedWhenStored) {
    download_lib_state_manager state;
    const uint32_t before = GetTickCount();
    global_result_info_set answer{};
    // A stamp from just before the test. If it were kept, copy->tick - before would be 0xFFFFFFFF
    // and fail the comparison below, which is unsigned so that it also holds when the tick count
    // wraps.
    answer.tick = before - 1;
    for (const uint64_t value : {1, 2}) {
        answer.value_56 = value;
        state.set_global_info_set(answer);
    }
    global_result_info_set* copy = nullptr;
    ASSERT_TRUE(state.get_global_info_set(&copy));
    EXPECT_EQ(uint64_t{copy->value_56}, 2u);
    EXPECT_LE(copy->tick - before, GetTickCount() - before);
    // The getter hands out a copy that belongs to the caller.
    free_info_set(copy);
}

TEST(GlobalValues, NothingSurvivesARestart) {
    auto& state = download_lib_state_manager::get_instance();
    state.set_value(state_key::net_type, 1);
    state.set_value64(state_key::flow_rate_1, 1);
    state.set_global_info_set({});
    download_lib_state_manager::release_instance();
    uint32_t narrow;
    uint64_t wide;
    global_result_info_set* set;
    EXPECT_FALSE(state.get_value(state_key::net_type, &narrow));
    EXPECT_FALSE(state.get_value64(state_key::flow_rate_1, &wide));
    EXPECT_FALSE(state.get_global_info_set(&set));
}

TEST(Ticket, AnAnswerCountsOnlyForTheActivityItWasAskedAbout) {
    ticket activity;
    // Reports whether the callback ran during the call, which is how a ticket accepts or drops an
    // answer.
    const auto accepts = [&](uint32_t number) {
        bool ran = false;
        activity.if_current(number, [&] { ran = true; });
        return ran;
    };
    ASSERT_TRUE(activity.open());
    const uint32_t first = activity.current();
    // Opening an open ticket is refused and keeps its number, so answers to the first activity
    // still count.
    EXPECT_FALSE(activity.open());
    EXPECT_TRUE(accepts(first));

    activity.close();
    EXPECT_EQ(activity.current(), 0u);
    EXPECT_FALSE(accepts(first));

    ASSERT_TRUE(activity.open());
    EXPECT_FALSE(accepts(first));
    // Reopening takes the next number, and so an answer that is still under way from the first
    // activity no longer matches.
    EXPECT_TRUE(accepts(first + 1));
}

}  // namespace
}  // namespace quarven
