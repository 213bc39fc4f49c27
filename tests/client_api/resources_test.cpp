// A task's sources: servers, peers and CDNs.
#include "client_api/slot_test.h"

namespace {

using Resources = slot_test;

TEST_F(Resources, ServersAndPeers) {
    expect_sent(call(re_query_task_resource_info, task), {303, wire(engine_task)});
    expect_sent(
        call(add_server_resource, task, "a-", 1, optional("bb-"), 2, optional("ccc-"), 3, 7),
        {219, wire(engine_task, "a", "bb", "ccc", 7)});
    expect_sent(call(add_server_resource, task, "a-", 1, nullptr, 2, nullptr, 3, 7),
                {219, wire(engine_task, "a", "", "", 7)});
    expect_sent(
        call(add_server_resource_ex, task, "a-", 1, optional("bb-"), 2, optional("ccc-"), 3, 7, 8),
        {260, wire(engine_task, "a", "bb", "ccc", 7, 8)});
    expect_sent(call(add_server_resource_ex, task, "a-", 1, nullptr, 2, nullptr, 3, 7, 8),
                {260, wire(engine_task, "a", "", "", 7, 8)});
    expect_sent(call(remove_server_resource_ex, task, "a-", 1, 7, 8),
                {261, wire(engine_task, "a", 7, 8)});

    const bytes peer = wire(engine_task, 3, "a", "bb", u16(4), u16(5), 6, 7, 8, u8(9), u8(10));
    expect_sent(call(add_peer_resource, task, 3, "a-", 1, "bb-", 2, 4, 5, 6, 7, 8, 9, 10),
                {249, peer});
    expect_sent(
        call(add_no_gcid_peer_resource, task, 3, "a-", 1, "bb-", 2, 4, 5, 6, 7, 8, 9, 10, big),
        {269, wire(peer, big)});
    expect_sent(call(discard_peer_resource, task, 7, "a-", 1), {257, wire(engine_task, 7, "a")});
    expect_refused(call(discard_peer_resource, task, 7, "a-", 0));
    expect_sent(call(discard_no_gcid_peer_resource, task, 7, big, "a-", 1),
                {270, wire(engine_task, 7, big, "a")});
    expect_refused(call(discard_no_gcid_peer_resource, task, 7, big, "a-", 0));
    expect_sent(call(add_resources, task, 1, 2), {263, wire(engine_task, 1, 2)});
    expect_sent(call(discard_resources, task, 1, 2), {264, wire(engine_task, 1, 2)});
}

TEST_F(Resources, CidStore) {
    expect_sent(call(write_to_cid_store, "a-", 1, "bb-", 2, big, "ccc-", 3, 7),
                {251, wire("a", "bb", big, "ccc", u8(7))});
    expect_sent(call(delete_from_cid_store, "a-", 1, "bb-", 2, "ccc-", 3, 7),
                {252, wire("a", "bb", "ccc", 7)});
    expect_refused(call(delete_from_cid_store, nullptr, 0, nullptr, 0, nullptr, 0, 7));
    expect_sent(call(delete_from_cid_store, nullptr, 0, "-", 0, nullptr, 0, 7),
                {252, wire("", "", "", 7)});
    expect_sent(call(delete_from_cid_store, "a-", 1, nullptr, 0, nullptr, 0, 7),
                {252, wire("a", "", "", 7)});
}

TEST_F(Resources, Dcdn) {
    expect_sent(call(set_dcdn_quota, L"a-", 1, big, 7), {295, wire(L"a", big, 7)});
    expect_refused(call(set_dcdn_quota, L"a-", 0, big, 7));
    expect_sent(call(delete_dcdn_task, "a-", 1), {310, wire("a")});

    const char* texts[] = {"x", "", "yz", nullptr};
    expect_sent(call(add_dcdn_task, "a-", 1, "bb-", 2, big, 7, texts, 2, texts + 2, 1),
                {309, wire("a", "bb", big, 7, record(2, "x", ""), record(1, "yz"))});
    expect_sent(call(add_dcdn_task, "a-", 1, "bb-", 2, big, 7, nullptr, 0, nullptr, 0),
                {309, wire("a", "bb", big, 7, record(0), record(0))});
    expect_refused(call(add_dcdn_task, "a-", 1, "bb-", 2, big, 7, texts, 4, texts, 1));
    expect_refused(call(add_dcdn_task, "a-", 1, "bb-", 2, big, 7, texts, 1, texts, 4));
}

TEST_F(Resources, Acceleration) {
    expect_sent(call(add_member_cdn_resources, task, 7), {222, wire(engine_task, 7)});
    expect_sent(call(discard_member_cdn_resource, task), {230, wire(engine_task)});
    expect_sent(call(accelerate_task, task, "a-", 1), {216, wire(engine_task, "a")});
    expect_sent(call(accelerate_task, task, "a-", 0), {216, wire(engine_task, "")});
    expect_query(call(submit_can_accelerate_task_opt, task, &operation), {217, wire(engine_task)},
                 wire(7), reader(query_can_accelerate_task_result, out), wire(7), no_status);
    expect_query(call(submit_get_acc_cdn_resource_count_opt, task, 7, &operation),
                 {220, wire(engine_task, 7)}, wire(9, 1, -2),
                 reader(query_get_acc_cdn_resource_count_result, out, out), wire(1, -2), no_status);
}

TEST_F(Resources, CountsHoldUpTo24Entries) {
    const export_call submit = call(submit_get_count_of_resource, task, 7, &operation);
    const export_call read = reader(query_get_count_of_resource, length(25), buffer(200), out);
    expect_query(submit, {262, wire(engine_task, 7)}, wire(0, record(24, counting(1, 48)), -5),
                 read, wire(24, counting(1, 48), dots(8), -5));
    answered(submit, 262, wire(0, record(25, counting(1, 50)), -5));
    EXPECT_EQ(read(), read.untouched(QUARVEN_ENGINE_CALL_FAILED));

    answered(submit, 262, wire(0, record(2, 1, 2, 3, 4), -5));
    const auto with_room = [&](uint32_t count) {
        return reader(query_get_count_of_resource, length(count), buffer(16), out)();
    };
    EXPECT_EQ(with_room(1), (outcome{-4, wire(1, dots(20))}));
    EXPECT_EQ(with_room(2), ok(2, 1, 2, 3, 4, -5));
    EXPECT_EQ(with_room(0x80000000), ok(2, 1, 2, 3, 4, -5));
}

TEST_F(Resources, DataBytesAreCachedForEachResourceWithUpTo24Entries) {
    const auto query = [&](uint32_t resource, uint32_t count) {
        return call(get_data_bytes_of_resource, task, resource, length(count), buffer(12 * count));
    };
    const bytes two = wire(1, big, 2, big + 1), full = repeated(wire(3, big), 24);
    expect_cached(query(7, 3), {{265, wire(engine_task, 7)}}, wire(0, record(2, two)),
                  wire(2, two, dots(12)));
    EXPECT_EQ(refreshed(query(8, 25), 265, wire(0, record(25, full, 3, big))).status,
              QUARVEN_NO_ANSWER_YET);
    EXPECT_EQ(refreshed(query(8, 24), 265, wire(0, record(24, full))), ok(24, full));

    engine.fail(265);
    EXPECT_EQ(query(7, 2)(), ok(2, two));
    EXPECT_EQ(query(7, 1)(), query(7, 1).untouched(-27));
}

class CdnInfo : public slot_test {
protected:
    export_call submit(uint32_t capacity) {
        return call(submit_get_acc_cdn_info_opt, task, 7, capacity, &operation);
    }

    const bytes two_records = wire(0, record(2, "abc", u16(1), "", u16(2)), -5);
    acc_cdn_record records[3]{};
    acc_cdn_list list{3, records};
    const export_call read = reader(query_get_acc_cdn_info_result, &list, out);
};

TEST_F(CdnInfo, HoldsTheRecordsThatCameIfTheCapacityAllows) {
    expect_refused(submit(0));
    EXPECT_EQ(operation, 0u);
    expect_query(submit(3), {221, wire(engine_task, 7, 3)}, two_records, read, wire(-5));
    EXPECT_EQ(list.count, 2u);
    EXPECT_EQ(memory(records, 52), wire(padded("abc", 20), 3, u16(1), padded("", 20), 0, u16(2)));

    answered(submit(1), 221, two_records);
    EXPECT_EQ(read(), read.untouched(QUARVEN_ENGINE_CALL_FAILED));
}

TEST_F(CdnInfo, TheReaderChecksTheCountAndThenTheArray) {
    answered(submit(2), 221, two_records);
    list = {1, nullptr};
    EXPECT_EQ(read(), read.untouched(-4));
    EXPECT_EQ(list.count, 1u);
    list = {0x80000000, nullptr};
    EXPECT_EQ(read(), read.untouched(-11));
    EXPECT_EQ(list.count, 0x80000000);

    answered(submit(2), 221, wire(0, record(0), -5));
    EXPECT_EQ(read(), ok(-5));
    EXPECT_EQ(list.count, 0u);
}

TEST_F(CdnInfo, AHugeCapacityIsSentAsItIsAndTakesTheFullestAnswer) {
    const uint32_t most = (1048528 - 16) / 6;
    std::vector<acc_cdn_record> room(most);
    engine.answer(221, wire(0, record(most, repeated(wire("", u16(1)), most)), -5));
    // 26 times the first wraps round to 4.
    for (const uint32_t capacity : {165191050u, 0xFFFFFFFFu}) {
        expect_sent(submit(capacity), {221, wire(engine_task, 7, capacity)});
        list = {most, room.data()};
        EXPECT_EQ(read(), ok(-5));
        EXPECT_EQ(list.count, most);
    }
}

class CdnGcid : public slot_test {
protected:
    export_call submit(uint32_t id) {
        return call(submit_get_acc_cdn_res_count_and_gcid_opt, id, 7, 8, &operation);
    }
    export_call read(uint32_t room) {
        return reader(query_get_acc_cdn_res_count_and_gcid_result, out, out, buffer(4),
                      length(room));
    }
};

TEST_F(CdnGcid, IsAskedForOnlyAfterTheCountsCameWithStatus0) {
    const request counts{220, wire(engine_task, 7)}, gcid{284, wire(engine_task, 7, 8)};
    const outcome failed = read(4).untouched(QUARVEN_ENGINE_CALL_FAILED);
    const struct {
        bytes first_reply, second_reply;
        requests expected;
        outcome result;
    } cases[] = {
        {wire(0, 1, 2), wire(0, "abc"), {counts, gcid}, ok(1, 2, raw("abc."), 3)},
        {wire(0, 1, 2), wire(9, "abc"), {counts, gcid}, ok(1, 2, dots(4), 4)},
        {wire(0, 1, 2), wire(0), {counts, gcid}, failed},
        {wire(9, 1, 2), wire(0, "abc"), {counts}, read(4).untouched(9)},
        {wire(0, 1), wire(0, "abc"), {counts}, failed},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        engine.answer(220, each.first_reply);
        engine.answer(284, each.second_reply);
        EXPECT_EQ(submit(task)(), ok());
        EXPECT_EQ(sent(), each.expected);
        EXPECT_EQ(read(4)(), each.result);
    }

    submit(task).expect_null_checks();
    EXPECT_EQ(submit(unknown_task)(), ok());
    EXPECT_EQ(sent(), requests{});
    EXPECT_EQ(read(4)(), read(4).untouched(-12));
}

TEST_F(CdnGcid, AShortBufferStillGetsTheCountsAndTheNeededLength) {
    engine.answer(220, wire(0, 1, 2));
    answered(submit(task), 284, wire(0, "abc"));
    read(3).expect_null_checks();
    EXPECT_EQ(read(2)(), (outcome{-4, wire(1, 2, dots(4), 3)}));
    EXPECT_EQ(read(3)(), ok(1, 2, raw("abc."), 3));
    EXPECT_EQ(read(0x80000000)(), ok(1, 2, raw("abc."), 3));
}

}  // namespace
