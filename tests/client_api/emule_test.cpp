// eMule tasks, servers, reimports and switches.
#include "client_api/slot_test.h"

namespace {

using Emule = slot_test;

const bytes server_reply = wire(1, ztext("a"), ztext("bb"), ztext("ccc"), counting(2, 10));
const bytes server =
    wire(1, padded("a", 128), padded("bb", 20), padded("ccc", 256), counting(2, 10));

TEST_F(Emule, CreationsAndCommands) {
    const argument b = optional("bb-"), e = optional("ee-");
    expect_sent(call(set_emule_task_stat_para, task, 1, optional("a-"), 2, b, 7),
                {132, wire(engine_task, "a", "bb", 7)});
    expect_sent(call(set_emule_task_stat_para, task, 1, nullptr, 2, nullptr, 7),
                {132, wire(engine_task, "", "", 7)});
    expect_sent(call(delete_emule_temp_files, "a-", 1, "bb-", 2, "ccc-", 3, "d-", 1),
                {136, wire("a", "bb", "ccc", "d")});
    for (const auto& [create, function] :
         {std::pair{&create_new_emule_task, 127}, {&create_continued_emule_task, 129}}) {
        expect_created(call(create, "a-", 1, b, 2, "ccc-", 3, "d-", 1, e, 2, &task),
                       {function, wire("a", "bb", "ccc", "d", "ee")}, task_kind::emule);
        expect_created(call(create, "a-", 1, nullptr, 2, "ccc-", 3, "d-", 1, nullptr, 2, &task),
                       {function, wire("a", "", "ccc", "d", "")}, task_kind::emule);
    }
}

TEST_F(Emule, Switches) {
    expect_sent(call(set_emule_crypt_option, 1), {149, wire(1)});
    expect_sent(call(set_compress_enable, 1), {168, wire(1)});
    expect_sent(call(set_secureident_option, 1), {169, wire(1)});
    expect_sent(call(set_crypt_option, 1), {170, wire(1)});
    expect_sent(call(set_kad_enable, 1), {171, wire(1)});
    expect_sent(call(set_ed2k_enable, 1), {172, wire(1)});
    expect_sent(call(set_emule_kad_port, 4672), {173, wire(u16(4672))});
    expect_sent(call(set_emule_listen_port, 4662), {174, wire(u16(4662))});
    expect_sent(call(set_nichname, "a"), {175, wire("a")});
    expect_sent(call(set_AICH_enable, 1), {212, wire(1)});
}

TEST_F(Emule, TaskInfo) {
    const requests asked{prelude(), {145, wire(engine_task)}};
    const bytes rest = wire(counting(1, 5), big + 1, big + 2, counting(6, 12), big + 3, 13);
    const bytes reply = wire(0, record(big, ztext("a"), ztext("bb"), rest));
    const bytes info = wire(big, padded("a", 1024), padded("bb", 1024), rest);
    expect_cached(call(query_emule_task_info, a_task(task_kind::emule), out), asked, reply, info);
    expect_cached(call(query_emule_task_info_ex, a_task(task_kind::emule), out, out_tick), asked,
                  reply, info);
}

TEST_F(Emule, Queries) {
    expect_query(call(submit_get_emule_task_cid_opt, task, 7, &operation),
                 {140, wire(engine_task, 7)}, wire(0, "abc"),
                 reader(query_get_emule_task_cid_result, buffer(4), length(4)),
                 wire(raw("abc."), 3));
    expect_query(call(submit_get_emule_task_gcid_opt, task, 7, &operation),
                 {142, wire(engine_task, 7)}, wire(0, "abc"),
                 reader(query_get_emule_task_gcid_result, buffer(4), length(4)),
                 wire(raw("abc."), 3));
    expect_query(call(submit_import_clients_credit_opt, "a-", 1, &operation), {147, wire("a")},
                 wire(7), reader(query_import_clients_credit_result, out), wire(7), no_status);
}

TEST_F(Emule, Servers) {
    expect_sent(call(add_emule_server, optional("a"), 4661, optional("bb")),
                {155, wire("a", u16(4661), "bb")});
    expect_sent(call(add_emule_server, nullptr, 4661, nullptr), {155, wire("", u16(4661), "")});
    expect_sent(call(add_emule_server_byLink, optional("a")), {156, wire("a")});
    expect_sent(call(add_emule_server_byLink, nullptr), {156, wire("")});
    expect_sent(call(delete_emule_server, 1), {157, wire(1)});
    expect_sent(call(connect_emule_server, 1), {159, wire(1)});
    expect_sent(call(stop_emule_server), {160, {}});
    expect_sent(call(set_emule_server_priority, 1, 2), {161, wire(1, 2)});

    expect_query(call(submit_get_emule_server_info_opt, 7, &operation), {152, wire(7)},
                 wire(0, record(server_reply)), reader(query_get_emule_server_info_result, out),
                 server);
    expect_query(call(submit_get_ed2k_server_link_opt, 7, 8, &operation), {153, wire(7, 8)},
                 wire(0, "abc"), reader(query_get_ed2k_server_link_result, buffer(4), length(4)),
                 wire(raw("abc."), 3));
    expect_query(call(submit_get_emule_server_count_opt, &operation), {154, {}}, wire(0, 7),
                 reader(query_get_emule_server_count_result, out), wire(7));
    expect_query(call(submit_fetch_server_connection_info_opt, 7, &operation), {158, wire(7)},
                 wire(0, "abc", 8),
                 reader(query_fetch_server_connection_info_result, buffer(4), length(4), out),
                 wire(raw("abc."), 3, 8));
}

class EmuleServerList : public slot_test {
protected:
    export_call submit(uint32_t capacity) {
        return call(submit_get_emule_server_list_opt, capacity, &operation);
    }
    export_call read(int32_t count) {
        return reader(query_get_emule_server_list_result, buffer(888), length(count));
    }
};

TEST_F(EmuleServerList, HoldsTheRecordsThatCameIfTheCapacityAllows) {
    const bytes two = wire(0, record(2, server_reply, with_status(77, server_reply)));
    const bytes both = wire(server, with_status(77, server), 2);
    expect_query(submit(3), {151, wire(3)}, two, read(3), both);

    answered(submit(2), 151, two);
    EXPECT_EQ(read(2)(), ok(both));
    for (const int32_t count : {1, -1}) EXPECT_EQ(read(count)(), read(count).untouched(-4));
    answered(submit(1), 151, two);
    EXPECT_EQ(read(2)(), read(2).untouched(QUARVEN_ENGINE_CALL_FAILED));
}

TEST_F(EmuleServerList, IsEmptyForACountOf0OrLess) {
    for (const auto& [capacity, count] : {std::pair{0, 0}, {2, -1}, {2, INT32_MIN}}) {
        answered(submit(capacity), 151, wire(0, record(count)));
        EXPECT_EQ(read(2)(), ok(dots(888), 0)) << count;
    }
}

TEST_F(EmuleServerList, AHugeCapacityIsSentAsItIsAndTakesTheFullestAnswer) {
    const bytes smallest = wire(1, 0, 0, 0, counting(2, 10));
    const int32_t most = (1048528 - 12) / smallest.size();
    std::vector<emule_server_record> room(most);
    engine.answer(151, wire(0, record(most, repeated(smallest, most))));
    // 444 times the first wraps round to 104.
    for (const uint32_t capacity : {9673350u, 0xFFFFFFFFu}) {
        expect_sent(submit(capacity), {151, wire(capacity)});
        EXPECT_EQ(reader(query_get_emule_server_list_result, room.data(), length(most))(),
                  ok(most));
    }
}

TEST_F(Emule, ReimportCommands) {
    expect_sent(call(emule_tempfile_reimport, "a", optional("bb"), optional("ccc")),
                {163, wire("a", "bb", "ccc")});
    expect_sent(call(emule_tempfile_reimport, "a", nullptr, nullptr), {163, wire("a", "", "")});
    expect_sent(call(erase_emule_tempfile_reimport_result, "a"), {167, wire("a")});
}

TEST_F(Emule, TheEnginesCodeDecidesTheReimportState) {
    const export_call submit = call(submit_get_emule_tempfile_reimport_result_opt, "a", &operation);
    const export_call read = reader(query_emule_tempfile_reimport_result, out, out);
    expect_query(submit, {164, wire("a")}, wire(1, 2, big), read, wire(2, big), no_status);

    const struct {
        int32_t code, state, status, state_read;
    } cases[] = {{0, 5, 0, 0}, {1, 0, 0, 1}, {1, 1, 0, -1}, {3, 1, 3, 1}, {-3, 0, -3, 0}};
    for (const auto& each : cases) {
        answered(submit, 164, wire(each.code, each.state, big));
        EXPECT_EQ(read(), (outcome{each.status, wire(each.state_read, big)})) << &each - cases;
    }
}

TEST_F(Emule, TheReimportLinkAndNameSucceedWith1AndFailWith0) {
    const auto check = [&](const export_call& submit, const request& expected, const bytes& values,
                           const export_call& read, const bytes& outputs) {
        expect_query(submit, expected, wire(1, values), read, outputs);
        answered(submit, expected.function, wire(0, values));
        EXPECT_EQ(read(), read.untouched(1));
    };
    check(call(submit_get_reimport_ed2k_link_opt, "a", 7, &operation), {165, wire("a", 7)},
          wire("abc", 99), reader(query_get_reimport_ed2k_link_result, buffer(4), length(4)),
          wire(raw("abc."), 3));
    check(call(submit_get_reimport_file_name_opt, "a", 7, 8, &operation), {166, wire("a", 7, 8)},
          wire("abc", "de", 98, 99),
          reader(query_get_reimport_file_name_result, buffer(4), length(4), buffer(4), length(4)),
          wire(raw("abc."), 3, raw("de.."), 2));
}

}  // namespace
