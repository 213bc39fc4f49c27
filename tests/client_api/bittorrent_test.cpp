// BitTorrent and magnet tasks, and the reimport.
#include "client_api/slot_test.h"

namespace {

class Bittorrent : public slot_test {
protected:
    void SetUp() override {
        slot_test::SetUp();
        task = a_task(task_kind::bt);
    }

    const uint32_t files[3]{7, 9, 11};
};

TEST_F(Bittorrent, Creations) {
    const seed_tracker_entry trackers[]{{1, "t-"}, {2, "uu-"}};
    for (const auto& [create, function] : {std::pair{&create_new_bt_task, 101},
                                           {&create_continued_bt_task, 102},
                                           {&create_upload_bt_task, 103}}) {
        expect_created(call(create, "a-", 1, "bb-", 2, 3, files, 2, trackers, &task),
                       {function, wire("a", "bb", 3, 7, 9, 11, 2, record("t"), record("uu"))},
                       task_kind::bt);
    }
    // The length of a wide tracker alone counts characters.
    const seed_tracker_entry_u wide_trackers[]{{2, L"tu-"}};
    for (const auto& [create, function] : {std::pair{&create_new_bt_task_u, 282},
                                           {&create_continued_bt_task_u, 283},
                                           {&create_upload_bt_task_u, 274}}) {
        expect_created(call(create, L"a-", 1, L"bb-", 2, 2, files, 1, wide_trackers, &task),
                       {function, wire(L"a", L"bb", 2, 7, 9, 1, record(2, u16('t'), u16('u')))},
                       task_kind::bt);
    }
    // The arrays are required even when they are empty.
    expect_created(call(create_new_bt_task, "a-", 0, "bb-", 0, 0, files, 0, trackers, &task),
                   {101, wire("", "", 0, 0)}, task_kind::bt);
}

TEST_F(Bittorrent, MagnetTasks) {
    expect_created(call(create_magnet_task, "a-", 1, "bb-", 2, "ccc-", 3, &task),
                   {232, wire("a", "bb", "ccc")}, task_kind::magnet);
    expect_created(call(create_magnet_task, nullptr, 0, nullptr, 0, nullptr, 0, &task),
                   {232, wire("", "", "")}, task_kind::magnet);
    expect_created(call(create_magnet_task_u, L"a-", 1, L"bb-", 2, L"ccc-", 3, &task),
                   {281, wire(L"a", L"bb", L"ccc")}, task_kind::magnet);
    expect_created(call(create_magnet_task_u, nullptr, 0, nullptr, 0, nullptr, 0, &task),
                   {281, wire(L"", L"", L"")}, task_kind::magnet);

    const export_call status = call(get_magnet_task_status, a_task(task_kind::magnet), out);
    expect_cached(status, {{233, wire(engine_task)}}, wire(0, 7), wire(7));
    EXPECT_EQ(refreshed(status, 233, wire(0, -1)), status.untouched(QUARVEN_NO_ANSWER_YET));
}

TEST_F(Bittorrent, Commands) {
    expect_sent(call(set_bt_task_stat_para, task, 1, "a-", 0, "-", 3, "ccc-", 7),
                {104, wire(engine_task, "a", "", "ccc", 7)});
    expect_sent(call(set_bt_task_stat_para_u, task, 1, L"a-", 2, L"bb-", 3, L"ccc-", 7),
                {275, wire(engine_task, L"a", L"bb", L"ccc", 7)});
    expect_sent(call(reset_bt_task_need_download_file, task, 2, files),
                {105, wire(engine_task, 2, 7, 9)});
    expect_sent(call(set_bt_file_download_order, task, 2, optional(files)),
                {106, wire(engine_task, 2, 7, 9)});
    expect_sent(call(set_bt_file_download_order, task, 5, nullptr), {106, wire(engine_task, 0)});
    expect_sent(call(set_dap_priority_list, task, 2, optional(files)),
                {121, wire(engine_task, 2, 7, 9)});
    expect_sent(call(set_dap_priority_list, task, 5, nullptr), {121, wire(engine_task, 0)});
    expect_sent(call(notify_hub_bt_moved, "a-", 1, "bb-", 2, "ccc-", 3),
                {111, wire("a", "bb", "ccc")});
    expect_sent(call(notify_hub_bt_moved_u, L"a-", 1, L"bb-", 2, L"ccc-", 3),
                {277, wire(L"a", L"bb", L"ccc")});
}

TEST_F(Bittorrent, Queries) {
    const export_call deleted = reader(query_notify_hub_bt_deleted_result, out);
    expect_query(call(submit_notify_hub_bt_deleted_opt, "a-", 1, "bb-", 2, &operation),
                 {110, wire("a", "bb")}, wire(7), deleted, wire(7), no_status);
    expect_query(call(submit_notify_hub_bt_deleted_opt_u, L"a-", 1, L"bb-", 2, &operation),
                 {276, wire(L"a", L"bb")}, wire(7), deleted, wire(7), no_status);
    expect_query(call(submit_get_bt_file_id_opt, task, 7, &operation), {112, wire(engine_task, 7)},
                 wire(0, record("abc", "de")), reader(query_get_bt_file_id_result, out),
                 wire(3, padded("abc", 20), 2, padded("de", 20)));
    expect_query(call(submit_get_max_bt_temp_filesize_opt, task, &operation),
                 {259, wire(engine_task)}, wire(0, big),
                 reader(query_get_max_bt_temp_filesize_result, out), wire(big));
}

TEST_F(Bittorrent, TaskInfo) {
    const bytes info = wire(1, 2, 3, big, big + 1, counting(4, 8));
    expect_cached(call(query_bt_task_info, task, out), {{114, wire(engine_task)}},
                  wire(0, record(info)), info);
    expect_cached(call(query_bt_task_info_ex, a_task(task_kind::bt), out, out_tick),
                  {{114, wire(engine_task)}}, wire(0, record(info)), info);
}

TEST_F(Bittorrent, FileInfoIsCachedForEachFile) {
    const auto query = [&](uint32_t file) {
        return call(query_bt_file_info, task, file, out, out, out);
    };
    for (const uint32_t file : files) {
        expect_cached(query(file), {prelude(), {113, wire(engine_task, file)}},
                      wire(0, big, big + file, file), wire(big, big + file, file));
    }
    EXPECT_EQ(held(query(7), 113), ok(big, big + 7, 7));
    EXPECT_EQ(refreshed(query(7), 113, wire(0, big, big, 1)), ok(big, big, 1));
}

TEST_F(Bittorrent, SubTaskIndexesAreAskedForWithTheCallersCount) {
    const auto query = [&](uint32_t count) {
        return call(query_bt_p2sp_sub_task_file_indexs, task, buffer(12), length(count));
    };
    expect_cached(query(3), {{224, wire(engine_task, 3)}}, wire(0, 2, 7, 9, 99),
                  wire(7, 9, dots(4), 2), ok(dots(12), 0));
    EXPECT_EQ(query(1)(), query(1).untouched(-4));
    EXPECT_EQ(query(2)(), ok(7, 9, dots(4), 2));
    EXPECT_EQ(query(0x80000000)(), ok(7, 9, dots(4), 2));
}

TEST_F(Bittorrent, ChoosingFilesDropsTheDataBytesOfTheOthersAtOnce) {
    const auto query = [&](uint32_t file) {
        return call(get_data_bytes_of_resource, task, file, length(1), buffer(12));
    };
    for (const uint32_t file : files) refreshed(query(file), 265, wire(0, record(1, file, big)));
    engine.stall(265);

    EXPECT_EQ(reset_bt_task_need_download_file(task, 0, nullptr), -11);
    EXPECT_EQ(query(11)(), ok(1, 11, big));
    EXPECT_EQ(reset_bt_task_need_download_file(task, 2, files), 0);
    EXPECT_EQ(query(11)().status, QUARVEN_NO_ANSWER_YET);
    EXPECT_EQ(query(9)(), ok(1, 9, big));
    EXPECT_EQ(reset_bt_task_need_download_file(task, 0, files), 0);
    EXPECT_EQ(query(9)().status, QUARVEN_NO_ANSWER_YET);
}

class Reimport : public slot_test {
protected:
    const export_call open =
        call(submit_start_bt_reimport_task_opt, "a-", 1, "bb-", 2, "ccc-", 3, &operation);
    const export_call open_u =
        call(submit_start_bt_reimport_task_opt_u, L"a-", 1, L"bb-", 2, L"ccc-", 3, &operation);
    const export_call progress = call(query_bt_reimport_progress, out);
    const outcome nothing = progress.untouched(QUARVEN_NO_ANSWER_YET);
};

TEST_F(Reimport, IsOpenOneAtATime) {
    const export_call result = reader(query_start_bt_reimport_task_result, out);
    const std::pair<export_call, request> twins[] = {{open, {116, wire("a", "bb", "ccc")}},
                                                     {open_u, {278, wire(L"a", L"bb", L"ccc")}}};
    expect_sent(call(close_bt_reimport_task), {118, {}});
    for (const auto& [submit, expected] : twins) {
        engine.answer(expected.function, wire(7));
        expect_sent(submit, expected);
        EXPECT_EQ(open().status, QUARVEN_REIMPORT_OPEN);
        EXPECT_EQ(open_u().status, QUARVEN_REIMPORT_OPEN);
        submit.expect_null_checks();
        EXPECT_EQ(sent(), requests{});
        result.expect_null_checks();
        EXPECT_EQ(result(), ok(7));
        expect_sent(call(close_bt_reimport_task), {118, {}});

        answered(submit, expected.function, {});
        EXPECT_EQ(result(), result.untouched(QUARVEN_ENGINE_CALL_FAILED));
        expect_sent(call(close_bt_reimport_task), {118, {}});
    }
    EXPECT_EQ(operation, 4u);
}

TEST_F(Reimport, HasProgressOnlyWhileItIsOpen) {
    progress.expect_null_checks();
    EXPECT_EQ(progress(), progress.untouched(-1));
    EXPECT_EQ(sent(), requests{});

    EXPECT_EQ(open(), ok());
    EXPECT_EQ(refreshed(progress, 119, wire(0xFFFFFFFF)), (outcome{-1, wire(0xFFFFFFFF)}));
    EXPECT_EQ(refreshed(progress, 119, wire(50)), ok(50));
    EXPECT_EQ(close_bt_reimport_task(), 0);
    EXPECT_EQ(progress(), progress.untouched(-1));
    EXPECT_EQ(open(), ok());
    EXPECT_EQ(held(progress, 119), nothing);
}

TEST_F(Reimport, DropsTheLateProgressOfAnEarlierOne) {
    engine.answer(119, wire(50));
    engine.stall(119);
    EXPECT_EQ(open(), ok());
    EXPECT_EQ(progress(), nothing);
    ASSERT_TRUE(engine.wait_until_stalled());
    EXPECT_EQ(close_bt_reimport_task(), 0);
    EXPECT_EQ(open_u(), ok());
    engine.resume();
    settle();
    EXPECT_EQ(held(progress, 119), nothing);
}

TEST_F(Reimport, IsClosedByAFailedPostButNotByARestart) {
    const std::string huge(1 << 20, 'x');
    EXPECT_EQ(submit_start_bt_reimport_task_opt(huge.data(), huge.size(), "", 0, "", 0, &operation),
              QUARVEN_POST_FAILED);
    EXPECT_EQ(reader(query_start_bt_reimport_task_result, out)().status, QUARVEN_UNKNOWN_OPERATION);
    // A text that cannot even be built must not leave it open either.
    EXPECT_EQ(submit_start_bt_reimport_task_opt("", 0xFFFFFFFF, "", 0, "", 0, &operation),
              QUARVEN_POST_FAILED);

    EXPECT_EQ(open(), ok());
    EXPECT_EQ(refreshed(progress, 119, wire(50)), ok(50));
    restart_engine();
    EXPECT_EQ(open().status, QUARVEN_REIMPORT_OPEN);
    EXPECT_EQ(held(progress, 119), nothing);
}

}  // namespace
