// Counters and measurements, of the engine and of one task.
#include "client_api/slot_test.h"

namespace {

using Statistics = slot_test;

TEST_F(Statistics, OfTheEngine) {
    expect_sent(call(start_speed_test), {243, {}});
    expect_sent(call(clear_upload_data_bytes, 1), {253, wire(u8(1))});
    expect_query(call(submit_get_score_and_level_opt, &operation), {248, {}}, wire(0, 1, 2, 3),
                 reader(query_score_and_level_result, out, out, out), wire(1, 2, 3),
                 fails_with_minus_1);
    expect_query(call(submit_get_speed_test_result_opt, &operation), {244, {}}, wire(0, 1, 2, 3),
                 reader(query_speed_test_result, out, out, out), wire(1, 2, 3), fails_with_minus_1);
    expect_query(call(submit_get_upload_data_bytes_opt, 1, &operation), {250, wire(u8(1))},
                 wire(0, big), reader(query_get_upload_data_bytes_result, out), wire(big),
                 fails_with_minus_1);
    expect_query(call(submit_get_download_data_bytes_opt, 1, &operation), {268, wire(u8(1))},
                 wire(0, big), reader(query_get_download_data_bytes_result, out), wire(big),
                 fails_with_minus_1);
}

TEST_F(Statistics, OfATaskAreZerosUntilAnswered) {
    const bytes channels = wire(big, big + 1, big + 2, big + 3, big + 4);
    for (const task_kind kind : {task_kind::p2sp, task_kind::bt, task_kind::emule}) {
        expect_cached(call(get_task_channel_data, a_task(kind), out, out, out, out, out),
                      {{245, wire(engine_task)}}, wire(0, channels), channels, ok(padded("", 40)));
        expect_cached(
            call(get_task_channel_data_ex, a_task(kind), out, out, out, out, out, out_tick),
            {{245, wire(engine_task)}}, wire(0, channels), channels, ok(padded("", 40)));
        expect_cached(call(get_task_res_stat_data, a_task(kind), out, out, out, out, out, out, out),
                      {{246, wire(engine_task)}}, wire(0, counting(1, 7)), counting(1, 7),
                      ok(padded("", 28)));
    }
    const export_call of_magnet =
        call(get_task_channel_data, a_task(task_kind::magnet), out, out, out, out, out);
    EXPECT_EQ(refreshed(of_magnet, 245, wire(0, channels)), of_magnet.untouched(-12));
}

TEST_F(Statistics, DownloadedBlocksAreHandedOutAsCopies) {
    blocks_buffer *none = nullptr, *two = nullptr, *one = nullptr;
    const bytes blocks = wire(big, big + 1, big + 2, big + 3);
    engine.fail(235);
    expect_sent(call(query_downloaded_blocks, task, &none), {235, wire(engine_task)});
    for (const auto& [reply, copy] :
         {std::pair{record(2, blocks), &two}, {record(1, big + 4, big + 5), &one}}) {
        engine.answer(235, wire(0, reply));
        ASSERT_EQ(query_downloaded_blocks(task, copy), 0);
        release_blocks_info(*copy);
        settle();
        ASSERT_EQ(query_downloaded_blocks(task, copy), 0);
    }

    EXPECT_EQ(memory(none, 8), wire(0, 0));
    EXPECT_EQ(memory(two->blocks, two->count * 16), blocks);
    EXPECT_EQ(memory(one->blocks, one->count * 16), wire(big + 4, big + 5));
    for (blocks_buffer* copy : {none, two, one}) EXPECT_EQ(release_blocks_info(copy), 0);
    EXPECT_EQ(release_blocks_info(nullptr), 0);
}

}  // namespace
