#include "client_api/slot_test.h"

namespace {

std::string row_name(int32_t function) {
    return "the row of engine function " + std::to_string(function);
}

void QUARVEN_CALL agree_to_restart(uint32_t, uint32_t, uint8_t* answer) {
    if (answer) *answer = 1;
}

}  // namespace

bytes one_byte_short(const bytes& reply) {
    return raw(reply.data().substr(0, reply.size() - 1));
}

bytes with_status(int32_t status, const bytes& reply) {
    return wire(status, raw(reply.data().substr(4)));
}

uint32_t fresh_tick() {
    const uint32_t start = GetTickCount();
    EXPECT_TRUE(wait_until([&] { return GetTickCount() != start; }));
    return GetTickCount();
}

void slot_test::SetUp() {
    dll_test::SetUp();
    task = a_task(task_kind::p2sp);
}

void slot_test::expect_sent(const export_call& post, const request& expected) {
    SCOPED_TRACE(row_name(expected.function));
    post.expect_null_checks();
    EXPECT_EQ(post().status, 0);
    EXPECT_EQ(sent(), requests{expected});
}

void slot_test::expect_refused(const export_call& post) {
    EXPECT_EQ(post(), post.untouched(-11));
    EXPECT_EQ(sent(), requests{});
}

void slot_test::expect_created(const export_call& create, const request& expected, task_kind kind) {
    SCOPED_TRACE(row_name(expected.function));
    const uint32_t next_id = task + 1;
    engine.answer(expected.function, wire(0, 9000 + next_id));
    expect_sent(create, expected);
    EXPECT_EQ(task, next_id);
    expect_sent(call(stop_task, task), {17, wire(9000 + next_id)});

    // A task has the cache of its own kind alone.
    const std::pair<task_kind, export_call> queries[] = {
        {task_kind::p2sp, call(query_p2sp_task_info, task, out)},
        {task_kind::bt, call(query_bt_task_info, task, out)},
        {task_kind::emule, call(query_emule_task_info, task, out)},
        {task_kind::magnet, call(get_magnet_task_status, task, out)},
    };
    for (const auto& [owner, query] : queries)
        EXPECT_EQ(query().status, owner == kind ? QUARVEN_NO_ANSWER_YET : -12);
    sent();
}

void slot_test::expect_query(const export_call& submit, const request& expected, const bytes& reply,
                             const export_call& read, const bytes& outputs, query_rules rules) {
    SCOPED_TRACE(row_name(expected.function));
    answered(submit, expected.function, one_byte_short(reply));
    EXPECT_EQ(read(), read.untouched(rules.failure_status));
    if (rules.reply_starts_with == first_word::status) {
        answered(submit, expected.function, with_status(9, reply));
        EXPECT_EQ(read(), read.untouched(9));
    }

    const uint32_t next_id = operation + 1;
    engine.answer(expected.function, reply);
    expect_sent(submit, expected);
    EXPECT_EQ(operation, next_id);
    read.expect_null_checks();
    EXPECT_EQ(read(), ok(outputs));
    EXPECT_EQ(read(), ok(outputs)) << "read again";
    EXPECT_EQ(release_opt_result(operation), 0);
    EXPECT_EQ(read(), read.untouched(QUARVEN_UNKNOWN_OPERATION));
}

void slot_test::answered(const export_call& submit, int32_t function, const bytes& reply) {
    engine.answer(function, reply);
    EXPECT_EQ(submit().status, 0);
    sent();
}

void slot_test::expect_cached(const export_call& query, const requests& expected,
                              const bytes& reply, const bytes& outputs,
                              const std::optional<outcome>& before) {
    const int32_t function = expected.back().function;
    SCOPED_TRACE(row_name(function));
    const outcome empty = before.value_or(query.untouched(QUARVEN_NO_ANSWER_YET));
    engine.answer(function, one_byte_short(reply));
    query.expect_null_checks();
    EXPECT_EQ(query(), empty);
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(refreshed(query, function, with_status(9, reply)), empty);

    const uint32_t earliest = fresh_tick();
    EXPECT_EQ(refreshed(query, function, reply), ok(outputs));
    query.expect_tick_since(earliest);
    EXPECT_EQ(refreshed(query, function, with_status(9, reply)), ok(outputs));
}

outcome slot_test::refreshed(const export_call& query, int32_t function, const bytes& reply) {
    engine.answer(function, reply);
    query();
    settle();
    const outcome answer = query();
    sent();
    return answer;
}

outcome slot_test::held(const export_call& query, int32_t function) {
    engine.stall(function);
    const outcome answer = query();
    engine.resume();
    sent();
    return answer;
}

void slot_test::restart_engine() {
    ASSERT_EQ(register_callback_func(agree_to_restart), 0);
    engine.kill();
    ASSERT_TRUE(engine.wait_and_drop({214, {}}));
    sent();
}
