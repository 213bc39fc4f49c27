// The host's identity, the global settings and the proxy verification.
#include "client_api/slot_test.h"

namespace {

using Settings = slot_test;

const proxy_record proxy{1, 1, "a-", 2, 2, "bb-", 3, "ccc-"};
const bytes proxy_sent = record(1, "a", 2, "bb", "ccc");

TEST_F(Settings, Identity) {
    expect_sent(call(register_client), {1, wire(0)});
    expect_sent(call(set_product_version, "a-", 1), {236, wire("a")});
    expect_sent(call(set_product_flag, 1), {237, wire(1)});
    expect_sent(call(set_partner_id, "a-", 1), {238, wire("a")});
    expect_sent(call(set_cur_language, "a-", 1), {5, wire("a")});
    expect_sent(call(set_user_name, "a-", 1), {44, wire("a")});
    expect_sent(call(set_user_id, "a\0b-", 3), {218, wire(3, u8('a'), u8(0), u8('b'))});
    expect_sent(call(set_jmp_key, "a-", 1), {256, wire("a")});
    expect_sent(call(set_jmp_key, nullptr, 0), {256, wire("")});
}

TEST_F(Settings, LimitsAndSwitches) {
    expect_sent(call(set_speed_limit, 1), {9, wire(1)});
    expect_sent(call(cancel_speed_limit), {10, {}});
    expect_sent(call(set_zv_file_system_bufsize, 1), {12, wire(1)});
    expect_sent(call(set_zv_file_system_flush_bufsize, 1), {13, wire(1)});
    expect_sent(call(set_syn_connection_limit, 1), {27, wire(1, 0)});
    expect_sent(call(set_global_connection_limit, 1), {29, wire(1)});
    expect_sent(call(set_upload_speed_limit, 1), {31, wire(3145728, 1)});
    expect_sent(call(set_listen_port, 1, 65535), {35, wire(u16(1), u16(65535))});
    expect_sent(call(set_dht_switch, 1), {36, wire(1)});
    expect_sent(call(set_upnp_switch, 1), {37, wire(1)});
    expect_sent(call(set_speed_limit_mode, 1), {48, wire(1)});
    expect_sent(call(forbid_pipes, 1, 2, 3), {267, wire(u8(1), u8(2), 3)});
    expect_sent(call(set_over_story_application, 1, 2, 3), {304, wire(1, 2, 3)});
    expect_sent(call(notify_current_lan_user_count, 1), {308, wire(1)});
    expect_sent(call(set_channel_switch, 1, 2), {247, wire(1, 2)});
    expect_sent(call(limit_zv_speed, 1, 2, 3), {254, wire(1, 2, 3)});
    expect_sent(call(limit_zv_speed_ex, 1, 2), {255, wire(1, 2)});
}

TEST_F(Settings, Queries) {
    expect_query(call(submit_get_listen_port_opt, &operation), {226, {}}, wire(0, u16(1), u16(2)),
                 reader(query_listen_port_result, out, out), wire(u16(1), u16(2)));
    expect_query(call(submit_get_default_listen_port_opt, &operation), {227, {}},
                 wire(0, u16(1), u16(2)), reader(query_default_listen_port_result, out, out),
                 wire(u16(1), u16(2)));
    expect_query(call(submit_get_speed_limit_opt, &operation), {258, {}}, wire(0, 1, 2, 3, 4),
                 reader(query_get_speed_limit_result, out, out, out, out), wire(3, 4, 1, 2),
                 fails_with_minus_1);
}

TEST_F(Settings, ProtectedProcesses) {
    const wchar_t* names[] = {L"a", L"\u4E2Db", nullptr};
    for (const auto& [change, function] : {std::pair{&add_process_to_protected_process_list, 306},
                                           {&remove_process_from_proteced_process_list, 307}}) {
        expect_sent(call(change, names, 2, 7), {function, wire(record(2, L"a", L"\u4E2Db"), 7)});
        expect_sent(call(change, nullptr, 0, 7), {function, wire(record(0), 7)});
        expect_refused(call(change, names, 3, 7));
    }
}

TEST_F(Settings, AMissingProxyOrOneOfKind0IsSentAsZeros) {
    proxy_record unused = proxy;
    unused.kind = 0;
    const bytes zeros = record(0, "", 0, "", "");
    const std::pair<const proxy_record*, bytes> cases[] = {
        {&proxy, proxy_sent}, {&unused, zeros}, {nullptr, zeros}};
    for (const auto& [given, expected] : cases) {
        expect_sent(call(set_hub_proxy, optional(given)), {3, expected});
        expect_sent(call(set_proxy_info, task, 7, optional(given)),
                    {15, wire(engine_task, 7, expected)});
    }
    // A verification alone sends the record whatever its kind.
    expect_sent(call(asyn_verify_proxy, &unused), {6, record(0, "a", 2, "bb", "ccc")});
}

class Verification : public slot_test {
protected:
    const export_call result = call(query_verify_proxy_result, out);
    const outcome nothing = result.untouched(QUARVEN_NO_ANSWER_YET);
};

TEST_F(Verification, IsOpenOneAtATimeAndForgetsItsAnswerWhenCancelled) {
    expect_sent(call(asyn_verify_proxy, &proxy), {6, proxy_sent});
    EXPECT_EQ(asyn_verify_proxy(&proxy), QUARVEN_VERIFICATION_OPEN);
    EXPECT_EQ(sent(), requests{});
    EXPECT_EQ(refreshed(result, 8, wire(19860508)), ok(4));

    expect_sent(call(cancel_verify_proxy), {7, {}});
    expect_sent(call(asyn_verify_proxy, &proxy), {6, proxy_sent});
    EXPECT_EQ(held(result, 8), nothing);
}

TEST_F(Verification, DoesNotStartWithAnAnswerFromBeforeItWasOpen) {
    EXPECT_EQ(refreshed(result, 8, wire(1)), ok(1));
    settle();
    ASSERT_EQ(asyn_verify_proxy(&proxy), 0);
    EXPECT_EQ(held(result, 8), nothing);
}

TEST_F(Verification, DropsAnAnswerThatComesAfterItWasCancelledOrReplaced) {
    engine.answer(8, wire(1));
    for (const bool replaced : {false, true}) {
        ASSERT_EQ(asyn_verify_proxy(&proxy), 0);
        engine.stall(8);
        EXPECT_EQ(result(), nothing);
        ASSERT_TRUE(engine.wait_until_stalled());
        EXPECT_EQ(cancel_verify_proxy(), 0);
        if (replaced) {
            EXPECT_EQ(asyn_verify_proxy(&proxy), 0);
        }
        engine.resume();
        settle();
        EXPECT_EQ(held(result, 8), nothing) << "replaced: " << replaced;
        EXPECT_EQ(cancel_verify_proxy(), 0);
    }
}

TEST_F(Verification, StaysOpenAfterAFailedPostAndARestart) {
    proxy_record overlong = proxy;
    overlong.text1_len = 257;
    EXPECT_EQ(asyn_verify_proxy(&overlong), QUARVEN_POST_FAILED);
    EXPECT_EQ(asyn_verify_proxy(&proxy), QUARVEN_VERIFICATION_OPEN);
    restart_engine();
    EXPECT_EQ(asyn_verify_proxy(&proxy), QUARVEN_VERIFICATION_OPEN);
}

}  // namespace
