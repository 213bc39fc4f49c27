#include "client_api/slot_test.h"

namespace {

using P2sp = slot_test;

TEST_F(P2sp, CreationsSendTheClientTaskIdLast) {
    const auto created = [&](const export_call& create, int32_t function, const bytes& texts) {
        expect_created(create, {function, wire(texts, task + 1)}, task_kind::p2sp);
    };
    const argument b = optional("bb-"), c = optional("ccc-");
    created(call(create_new_task, "a-", 1, b, 2, c, 3, "d-", 1, optional("ee-"), 2, &task), 60,
            wire("a", "bb", "ccc", "d", "ee"));
    created(call(create_new_task, "a-", 1, nullptr, 2, nullptr, 3, "d-", 1, nullptr, 2, &task), 60,
            wire("a", "", "", "d", ""));
    created(call(create_predownload_task, "a-", 1, b, 2, &task), 61, wire("a", "bb", ""));
    created(call(create_predownload_task, "a-", 1, nullptr, 2, &task), 61, wire("a", "", ""));
    created(call(create_continued_task, "a-", 1, b, 2, c, 3, "d-", 1, "ee-", 2, &task), 62,
            wire("a", "bb", "ccc", "d", "ee"));
    created(call(create_continued_task, "a-", 1, nullptr, 2, nullptr, 3, "d-", 1, "ee-", 2, &task),
            62, wire("a", "", "", "d", "ee"));
}

TEST_F(P2sp, Commands) {
    expect_sent(call(set_res_use_strategy, task, 1), {65, wire(engine_task, 1)});
    expect_sent(call(set_report_strategy, task, 1), {66, wire(engine_task, 1)});
    expect_sent(call(set_stat_ref_url, task, "a-", 1), {68, wire(engine_task, "a")});
    expect_sent(call(fix_pre_download_parameter, task, optional("a-"), 1, optional("bb-"), 2, 7,
                     optional("ccc-"), 3),
                {69, wire(engine_task, "a", "bb", 7, "ccc")});
    expect_sent(call(fix_pre_download_parameter, task, nullptr, 1, nullptr, 2, 7, nullptr, 3),
                {69, wire(engine_task, "", "", 7, "")});
    expect_sent(call(set_special_url_mark, task), {70, wire(engine_task, 0, 4, 1)});
    expect_sent(call(set_original_url_thread_num, task, 1), {71, wire(engine_task, 1, 0)});
    expect_sent(call(start_predownload_task, task), {73, wire(engine_task)});
    expect_sent(call(set_cookie, task, "a-", 1), {85, wire(engine_task, "a")});
    expect_sent(call(set_ref_send_strategy, task, 1, 2), {89, wire(engine_task, 1, 2)});
    expect_sent(call(set_file_name, task, "a-", 1), {90, wire(engine_task, "a")});
    expect_sent(call(set_task_hub_type, task, 1), {92, wire(engine_task, 1)});
    expect_sent(call(set_beyond_global_speed_limit, task, 1), {99, wire(engine_task, 1)});
    expect_sent(call(set_original_resource_retry_strategy, task, 1, 2),
                {14, wire(engine_task, 0, 1, 2)});
    expect_sent(call(set_origin_request_header, task, "a-", 1), {286, wire(engine_task, "a")});

    const bytes cid = counting(1, 5);
    expect_sent(call(set_res_query_cid, task, cid.data().data()), {67, wire(engine_task, 20, cid)});
    expect_sent(call(set_res_query_cid_with_size, task, cid.data().data(), big),
                {302, wire(engine_task, 20, cid, big)});

    const server_resource_record server{5, 6, 1, "a-", 2, "bb-", 0, "-", 7, 8, 3, "ccc-", 9, 10};
    expect_sent(
        call(add_server_resource_extendable, task, 4, &server),
        {288, wire(engine_task, 4, record(5, 6, "a", "bb", "", 7, 8, "ccc", u8(9), u8(10)))});
}

TEST_F(P2sp, FileNotices) {
    expect_sent(call(delete_tempfile, "a-", 1), {64, wire("a")});
    expect_sent(call(notify_hub_deleted, "a-", 1), {78, wire("a")});
    expect_refused(call(notify_hub_deleted, "a-", 0));
    expect_sent(call(notify_hub_moved, "a-", 1, "bb-", 2), {79, wire("a", "bb")});
    expect_refused(call(notify_hub_moved, "a-", 0, "bb-", 2));
    expect_refused(call(notify_hub_moved, "a-", 1, "bb-", 0));
    expect_sent(call(update_datafile, "a-", 1, "bb-", 2, optional("ccc-"), 3),
                {82, wire("a", "bb", "ccc")});
    expect_sent(call(update_datafile, "a-", 1, "bb-", 2, nullptr, 3), {82, wire("a", "bb", "")});
}

TEST_F(P2sp, TaskInfo) {
    const requests asked{prelude(), {74, wire(engine_task)}};
    const bytes reply =
        wire(0, record(counting(1, 6), big, big + 1, big + 2, 7, "abc", 8, big + 3));
    // The answer has no value for offset 16.
    const bytes info =
        wire(1, 2, 3, 4, 0, 5, 6, big, big + 1, big + 2, 7, 3, padded("abc", 1024), 8, big + 3);
    expect_cached(call(query_p2sp_task_info, task, out), asked, reply, info);
    // The outcome of the first request does not matter.
    engine.fail(23);
    expect_cached(call(query_p2sp_task_info_ex, a_task(task_kind::p2sp), out, out_tick), asked,
                  reply, info);
}

TEST_F(P2sp, Queries) {
    expect_query(call(submit_get_origin_readbytes_opt, task, &operation), {76, wire(engine_task)},
                 wire(0, big), reader(query_get_origin_readbytes_result, out), wire(big));
    expect_query(call(submit_get_part_cid_opt, task, 99, &operation), {77, wire(engine_task)},
                 wire(0, "abc"), reader(query_get_part_cid_result, buffer(4), length(4)),
                 wire(raw("abc."), 3));
    expect_query(call(submit_get_url_str_opt, "a-", 1, 7, 8, &operation), {81, wire("a", 7, 8)},
                 wire(0, "abc", "de"),
                 reader(query_get_url_str_result, buffer(4), length(4), buffer(4), length(4)),
                 wire(raw("abc."), 3, raw("de.."), 2));
    expect_query(call(submit_get_task_gcid_opt, task, 7, &operation), {84, wire(engine_task, 7)},
                 wire(0, "abc"), reader(query_get_task_gcid_result, buffer(4), length(4)),
                 wire(raw("abc."), 3));
    expect_query(call(submit_get_dspider_ctrl_flag_opt, task, &operation), {88, wire(engine_task)},
                 wire(0, 0x1234), reader(query_get_dspider_ctrl_flag_result, out), wire(u8(0x34)));
    expect_query(call(submit_get_res_hub_info_opt, task, 7, 8, &operation),
                 {285, wire(engine_task, 7, 8)}, wire(5, 1, "abc", "de", big),
                 reader(query_get_res_hub_info_result, out, buffer(4), 4, buffer(4), 4, out),
                 wire(1, raw("abc.de.."), big), no_status);
    expect_query(call(submit_get_p2sp_task_index_info_opt, task, 7, 8, &operation),
                 {291, wire(engine_task, 7, 8)}, wire(0, "abc", "de", big),
                 reader(query_get_p2sp_task_index_info_result, buffer(4), 4, buffer(4), 4, out),
                 wire(raw("abc.de.."), big));
}

}  // namespace
