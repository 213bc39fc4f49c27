// The commands and queries for a task of any kind, and those for playing it.
#include "client_api/slot_test.h"

namespace {

using Tasks = slot_test;
using Playback = slot_test;

TEST_F(Tasks, Commands) {
    expect_sent(call(start_task, task), {16, wire(engine_task)});
    expect_sent(call(stop_task, task), {17, wire(engine_task)});
    expect_sent(call(set_task_type, task, 1), {20, wire(engine_task, 1)});
    expect_sent(call(set_dispatch_strategy, task, 1), {34, wire(engine_task, 1)});
    expect_sent(call(set_complete_file_name, task, "a-", 1), {50, wire(engine_task, "a")});
    expect_sent(call(set_user_agent, task, "a-", 1), {273, wire(engine_task, "a")});
    expect_sent(call(delete_task, task), {19, wire(engine_task)});
    expect_sent(call(notify_del_uncomp_task, "a-", 1, optional("bb-"), 2, 7, "ccc-", 3, big, 8),
                {47, wire("a", "bb", 7, "ccc", big, 8)});
    expect_sent(call(notify_del_uncomp_task, "a-", 1, nullptr, 9, 7, "ccc-", 3, big, 8),
                {47, wire("a", "", 7, "ccc", big, 8)});
}

TEST_F(Tasks, Queries) {
    expect_query(call(submit_get_is_support_dispatch_strategy_opt, task, 7, &operation),
                 {33, wire(engine_task, 7)}, wire(0),
                 reader(query_get_is_support_dispatch_strategy_result, out), wire(1));
    expect_query(call(submit_get_rmt_task_status_opt, task, 7, &operation),
                 {266, wire(engine_task, 7)}, wire(9, u8(200)),
                 reader(query_get_rmt_task_status_result, out), wire(u8(200)), no_status);
    expect_query(call(submit_get_failure_detail_opt, task, &operation), {75, wire(engine_task)},
                 wire(0, 7), reader(query_get_failure_detail_result, out), wire(7));
}

TEST_F(Playback, CommandsAndQueries) {
    expect_sent(call(set_need_download_video_file_index, task, 1, 2),
                {289, wire(engine_task, 1, 2)});
    expect_query(call(submit_get_play_port_opt, &operation), {30, {}}, wire(u16(8080)),
                 reader(query_get_play_port_result, out), wire(u16(8080)), no_status);
    expect_query(call(submit_get_play_id_opt, task, &operation), {49, wire(engine_task)},
                 wire(0, big), reader(query_get_play_id_result, out), wire(big));
    expect_query(call(submit_get_head_first_status_opt, task, 7, &operation),
                 {290, wire(engine_task, 7)}, wire(0, u8(200)),
                 reader(query_get_head_first_status_result, out), wire(200));
}

TEST_F(Playback, TheOnPlayingReaderHandsOutTheStatusAsItsValue) {
    const export_call submit = call(submit_on_playing_opt, &operation);
    const export_call read = reader(query_on_playing_result, out);
    expect_sent(submit, {41, {}});
    read.expect_null_checks();
    for (const auto& [reply, status] : {std::pair{wire(0), 0}, {wire(9), 9}, {bytes(), -1}}) {
        answered(submit, 41, reply);
        EXPECT_EQ(read(), ok(status));
    }

    engine.stall(41);
    submit();
    EXPECT_EQ(read(), read.untouched(QUARVEN_NO_ANSWER_YET));
}

}  // namespace
