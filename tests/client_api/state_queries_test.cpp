// The queries that answer from the global state values.
#include "client_api/slot_test.h"

namespace {

using StateQueries = slot_test;

struct row {
    export_call query;
    int32_t function;
    first_word reply_starts_with;
    bytes values;

    bytes reply() const {
        return reply_starts_with == first_word::status ? wire(0, values) : values;
    }
};

// All in one test, since two queries that shared a key would each pass alone.
TEST_F(StateQueries, EachKeepsAndClearsItsOwnValues) {
    using enum first_word;
    const row rows[] = {
        {call(query_verify_proxy_result, out), 8, no_status, wire(1)},
        {call(query_current_upload_speed, out, out), 32, status, wire(2, 3)},
        {call(query_dht_status, out), 38, status, wire(4)},
        {call(query_upnp_status, out), 39, status, wire(5)},
        {call(query_net_type, out), 40, no_status, wire(6)},
        {call(query_network_status, out), 54, status, wire(7)},
        {call(query_flow_rate_info, out, out, out, out), 223, status,
         wire(big, big + 1, big + 2, big + 3)},
        {call(get_flow_bytes, out, out, out, out_tick), 287, status,
         wire(big + 4, big + 5, big + 6)},
        {call(query_bt_reimport_progress, out), 119, no_status, wire(8)},
        {call(query_emule_status, out, out, out), 150, no_status, wire(9, 10, 11)},
    };
    ASSERT_EQ(submit_start_bt_reimport_task_opt("", 0, "", 0, "", 0, &operation), 0);
    sent();

    const uint32_t earliest = fresh_tick();
    for (const row& each : rows) {
        SCOPED_TRACE(each.function);
        engine.answer(each.function, each.reply());
        engine.stall(each.function);
        each.query.expect_null_checks();
        EXPECT_EQ(each.query(), each.query.untouched(QUARVEN_NO_ANSWER_YET));
        engine.resume();
        EXPECT_EQ(sent(), (requests{{each.function, {}}}));
    }

    for (const row& each : rows) {
        SCOPED_TRACE(each.function);
        const outcome cleared = each.query.untouched(QUARVEN_NO_ANSWER_YET);
        EXPECT_EQ(refreshed(each.query, each.function, one_byte_short(each.reply())), cleared);
        for (const row& other : rows) {
            if (&other == &each) continue;
            EXPECT_EQ(other.query(), ok(other.values)) << other.function;
            other.query.expect_tick_since(earliest);
            settle();
        }
        if (each.reply_starts_with == status) {
            EXPECT_EQ(refreshed(each.query, each.function, each.reply()), ok(each.values));
            EXPECT_EQ(refreshed(each.query, each.function, wire(9, each.values)), cleared);
        }
        EXPECT_EQ(refreshed(each.query, each.function, each.reply()), ok(each.values));
    }
}

}  // namespace
