// The five slots that no export posts. This program holds the library itself, so as to post them.
#include "client_api/slot_test.h"
#include "download_client/asyn_handle_thread.h"
#include "download_client/global_lock.h"
#include "download_client/stores/operation_manager.h"
#include "download_client/stores/task_manager.h"
#include "serialization/wq_parameter_list.h"

namespace {

using namespace quarven;

class UnexportedSlots : public slot_test {
protected:
    // Posts under a new `operation`, and gives what the engine received.
    template <std::same_as<uint32_t>... Values>
    requests post(int32_t slot, Values... values) {
        operation = operation_manager::get_instance().new_operation_id();
        {
            const scoped_lock lock(&global_lock());
            EXPECT_TRUE(asyn_handle_thread::instance().post(slot, wq_parameter_list::of(values...),
                                                            operation));
        }
        return sent();
    }

    // Any reader of one u32 reads these slots' results.
    const export_call result = reader(query_get_failure_detail_result, out);
};

TEST_F(UnexportedSlots, Slot49GivesUpATaskWheneverTheEngineAnswers) {
    const struct {
        bytes reply;
        outcome expected;
        int32_t task_status;
    } cases[] = {
        {wire(0), ok(engine_task), -12},
        {wire(9), result.untouched(9), -12},
        {bytes(), result.untouched(QUARVEN_ENGINE_CALL_FAILED), QUARVEN_NO_ANSWER_YET},
    };
    for (const auto& each : cases) {
        task = a_task(task_kind::p2sp);
        engine.answer(297, each.reply);
        EXPECT_EQ(post(49, task), (requests{{297, wire(engine_task)}}));
        EXPECT_EQ(result(), each.expected);
        EXPECT_EQ(held(call(query_p2sp_task_info, task, out), 74).status, each.task_status);
    }
    EXPECT_EQ(post(49, unknown_task), requests{});
    EXPECT_EQ(result().status, -12);
}

TEST_F(UnexportedSlots, Slot50AdoptsATaskOfTheKindThatTheEngineNames) {
    const auto adopt = [&](const bytes& reply) {
        task = task_manager::get_instance().new_task_id();
        engine.answer(60, reply);
        EXPECT_EQ(post(50, 600u, 7u, task), (requests{{60, wire(600, 7)}}));
        return result().status;
    };
    const auto magnet_status = [&] { return held(call(get_magnet_task_status, task, out), 233); };
    EXPECT_EQ(adopt(wire(0, 3)), 0);
    EXPECT_EQ(magnet_status().status, QUARVEN_NO_ANSWER_YET);
    expect_sent(call(start_task, task), {16, wire(600)});
    EXPECT_EQ(adopt(wire(0, 1)), 0);
    EXPECT_EQ(magnet_status().status, -12);
    EXPECT_EQ(held(call(query_bt_task_info, task, out), 114).status, QUARVEN_NO_ANSWER_YET);

    for (const bytes& refusal : {wire(9, 3), wire(0)}) {
        EXPECT_EQ(adopt(refusal), QUARVEN_ENGINE_CALL_FAILED);
        EXPECT_EQ(magnet_status().status, -12);
    }

    // A kind that does not exist binds nothing.
    adopt(wire(0, 4));
    EXPECT_EQ(start_task(task), 0);
    EXPECT_EQ(sent(), requests{});
}

TEST_F(UnexportedSlots, ARequestThatDoesNotDecodeStaysUnanswered) {
    for (const int32_t slot : {49, 50}) {
        EXPECT_EQ(post(slot), requests{});
        EXPECT_EQ(result().status, QUARVEN_NO_ANSWER_YET);
    }
}

TEST_F(UnexportedSlots, Slot58ForwardsWhateverWasPosted) {
    EXPECT_EQ(post(58, 1u, 2u, 3u), (requests{{305, wire(1, 2, 3)}}));
}

TEST_F(UnexportedSlots, Slots71And72EachSetSomeOfTheChannelValues) {
    const export_call values = call(get_task_channel_data, task, out, out, out, out, out);
    refreshed(values, 245, wire(0, repeated(wire(big), 5)));
    engine.fail(245);

    engine.answer(239, wire(0, big + 2, big + 3));
    EXPECT_EQ(post(71, task), (requests{{239, wire(engine_task)}}));
    EXPECT_EQ(held(values, 245), ok(big, big + 2, big + 3, big, big));
    engine.answer(240, wire(0, big + 1));
    EXPECT_EQ(post(72, task), (requests{{240, wire(engine_task)}}));
    EXPECT_EQ(held(values, 245), ok(big + 1, big + 2, big + 3, big, big));
}

}  // namespace
