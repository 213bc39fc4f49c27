// What the result readers do with a buffer that is just large enough or too small, and with the
// result of another query.
#include "client_api/slot_test.h"

namespace {

enum class lengths { are_signed, are_unsigned };
using enum lengths;

constexpr uint32_t negative_or_huge = 0x80000000;

class Readers : public slot_test {
protected:
    // `operation` holds the text "abc", and the reader's further outputs follow its length.
    template <class Reader, class... Outputs>
    void expect_text_rule(Reader read, lengths kind, const bytes& further = {}, Outputs... more) {
        const auto with = [&](uint32_t room) {
            return reader(read, buffer(4), length(room), more...);
        };
        const outcome copied = ok(raw("abc."), 3, further);
        EXPECT_EQ(with(3)(), copied);
        EXPECT_EQ(with(2)(), with(2).untouched(-4));
        const export_call odd = with(negative_or_huge);
        EXPECT_EQ(odd(), kind == are_signed ? odd.untouched(-4) : copied);
    }

    // `operation` holds "abc" and "de", and neither is written unless both fit.
    void expect_pair_rule(const std::function<export_call(uint32_t, uint32_t)>& with, lengths kind,
                          const outcome& copied) {
        EXPECT_EQ(with(3, 2)(), copied);
        for (const export_call& too_small : {with(2, 4), with(4, 1)})
            EXPECT_EQ(too_small(), too_small.untouched(-4));
        for (const export_call& odd : {with(negative_or_huge, 4), with(4, negative_or_huge)})
            EXPECT_EQ(odd(), kind == are_signed ? odd.untouched(-4) : copied);
    }
};

TEST_F(Readers, OfOneText) {
    answered(call(submit_get_part_cid_opt, task, 0, &operation), 77, wire(0, "abc"));
    expect_text_rule(query_get_part_cid_result, are_unsigned);
    expect_text_rule(query_get_task_gcid_result, are_unsigned);
    expect_text_rule(query_get_ed2k_server_link_result, are_unsigned);

    answered(call(submit_get_emule_task_cid_opt, task, 0, &operation), 140, wire(0, "abc"));
    expect_text_rule(query_get_emule_task_cid_result, are_signed);
    expect_text_rule(query_get_emule_task_gcid_result, are_signed);
    expect_text_rule(query_get_reimport_ed2k_link_result, are_signed);

    answered(call(submit_fetch_server_connection_info_opt, 0, &operation), 158, wire(0, "abc", 8));
    expect_text_rule(query_fetch_server_connection_info_result, are_signed, wire(8), out);

    answered(call(submit_get_torrent_file_path_opt, 0, &operation), 279, wire(0, L"abc"));
    expect_text_rule(query_get_torrent_file_path_result, are_signed);
    answered(call(submit_get_bt_reimport_root_path_opt, 0, &operation), 280, wire(0, L"abc"));
    expect_text_rule(query_get_bt_reimport_root_path_result, are_signed);
}

TEST_F(Readers, OfTwoTextsWithLengths) {
    const auto calls_of = [&](auto read) {
        return [this, read](uint32_t first, uint32_t second) {
            return reader(read, buffer(4), length(first), buffer(4), length(second));
        };
    };
    const outcome copied = ok(raw("abc."), 3, raw("de.."), 2);
    answered(call(submit_get_url_str_opt, "", 0, 0, 0, &operation), 81, wire(0, "abc", "de"));
    expect_pair_rule(calls_of(query_get_url_str_result), are_unsigned, copied);
    answered(call(submit_get_reimport_file_name_opt, "", 0, 0, &operation), 166,
             wire(1, "abc", "de", 0, 0));
    expect_pair_rule(calls_of(query_get_reimport_file_name_result), are_signed, copied);
}

TEST_F(Readers, OfTwoTextsWithCapacities) {
    const auto hub = [&](uint32_t first, uint32_t second) {
        return reader(query_get_res_hub_info_result, out, buffer(4), first, buffer(4), second, out);
    };
    const auto index = [&](uint32_t first, uint32_t second) {
        return reader(query_get_p2sp_task_index_info_result, buffer(4), first, buffer(4), second,
                      out);
    };
    for (const export_call& no_room : {hub(0, 4), hub(4, 0), index(0, 4), index(4, 0)})
        EXPECT_EQ(no_room(), no_room.untouched(-11));

    answered(call(submit_get_res_hub_info_opt, task, 0, 0, &operation), 285,
             wire(0, 1, "abc", "de", big));
    expect_pair_rule(hub, are_unsigned, ok(1, raw("abc.de.."), big));
    answered(call(submit_get_p2sp_task_index_info_opt, task, 0, 0, &operation), 291,
             wire(0, "abc", "de", big));
    expect_pair_rule(index, are_unsigned, ok(raw("abc.de.."), big));
}

TEST_F(Readers, ReadEachOthersResultsWithinAShapeAndRefuseTheRest) {
    const struct {
        export_call submit;
        int32_t function;
        bytes reply, outputs;
        std::vector<export_call> reads;
    } shapes[] = {
        {call(submit_get_head_first_status_opt, task, 0, &operation),
         290,
         wire(0, u8(7)),
         wire(7),
         {reader(query_get_head_first_status_result, out),
          reader(query_can_accelerate_task_result, out),
          reader(query_get_failure_detail_result, out),
          reader(query_get_emule_server_count_result, out),
          reader(query_notify_hub_bt_deleted_result, out),
          reader(query_start_bt_reimport_task_result, out)}},
        {call(submit_get_play_id_opt, task, &operation),
         49,
         wire(0, big),
         wire(big),
         {reader(query_get_play_id_result, out), reader(query_get_origin_readbytes_result, out),
          reader(query_get_upload_data_bytes_result, out),
          reader(query_get_download_data_bytes_result, out),
          reader(query_get_max_bt_temp_filesize_result, out)}},
        {call(submit_get_listen_port_opt, &operation),
         226,
         wire(0, u16(1), u16(2)),
         wire(u16(1), u16(2)),
         {reader(query_listen_port_result, out, out),
          reader(query_default_listen_port_result, out, out)}},
        {call(submit_get_speed_test_result_opt, &operation),
         244,
         wire(0, 1, 2, 3),
         wire(1, 2, 3),
         {reader(query_speed_test_result, out, out, out),
          reader(query_score_and_level_result, out, out, out)}},
        {call(submit_get_torrent_file_path_opt, 0, &operation),
         279,
         wire(0, L"a"),
         wire(u16('a'), 1),
         {reader(query_get_torrent_file_path_result_u, buffer(2), length(1)),
          reader(query_get_bt_reimport_root_path_result_u, buffer(2), length(1))}},
        {call(submit_get_task_gcid_opt, task, 0, &operation),
         84,
         wire(0, "a"),
         wire(raw("a"), 1),
         {reader(query_get_part_cid_result, buffer(1), length(1))}},
    };
    for (const auto& stored : shapes) {
        answered(stored.submit, stored.function, stored.reply);
        for (const auto& other : shapes) {
            for (const export_call& read : other.reads) {
                EXPECT_EQ(read(), &other == &stored ? ok(stored.outputs)
                                                    : read.untouched(QUARVEN_UNKNOWN_OPERATION))
                    << "a result of " << stored.function << ", a reader for " << other.function;
            }
        }
    }
}

// The one result comes as a byte and the other as an i32.
TEST_F(Readers, OfOneByteReadEachOthersResults) {
    answered(call(submit_get_rmt_task_status_opt, task, 0, &operation), 266, wire(0, u8(7)));
    EXPECT_EQ(reader(query_get_dspider_ctrl_flag_result, out)(), ok(u8(7)));
    answered(call(submit_get_dspider_ctrl_flag_opt, task, &operation), 88, wire(0, 0x1234));
    EXPECT_EQ(reader(query_get_rmt_task_status_result, out)(), ok(u8(0x34)));
}

}  // namespace
