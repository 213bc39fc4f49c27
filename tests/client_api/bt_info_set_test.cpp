// The info set of a BitTorrent task: through the channel, the client's mapping or the engine's.
#include "client_api/mappings.h"
#include "client_api/slot_test.h"

namespace {

constexpr uint32_t most_in_channel = 2112;
constexpr uint32_t size_for_2113 = 1048760;

// A set with two indexes, one range, and as many files as asked. Its value_16 is the mark.
bytes encoded_set(uint32_t mark, uint32_t files = 1) {
    const bytes file = wire(1, 2, big, 3, 4, big, 5, 1, 6, big, 7, 1, u16(8), 3, padded("cdn", 20),
                            big, 1, padded("a", 20), 2, padded("bb", 20));
    return record(140, 0, big, mark, 0, 0, 0, big, 2, 7, 9, files, repeated(file, files),
                  counting(1, 13), big, big, 1, big, big + 1, 14, 15);
}

// How the engine says that the set is in a mapping of its own. Function 299 ends with a set anyway.
bytes elsewhere(int32_t function, uint32_t token, uint32_t size, const std::string& name) {
    return wire(8, token, size, name, function == 299 ? record() : bytes());
}

class BtInfoSet : public slot_test {
protected:
    using set_pointer =
        std::unique_ptr<bt_task_result_info_set, decltype(&release_bt_task_result_info_set)>;

    void SetUp() override {
        slot_test::SetUp();
        task = a_task(task_kind::bt);
    }

    // Asks for so many entries, with a null one among them, and gives what the engine received.
    requests refresh(uint32_t count) {
        bt_info_set_request_entry entry{1, 2, big};
        std::vector entries(count + 1, &entry);
        entries[count / 2] = nullptr;
        query({20, big + 1, static_cast<int32_t>(entries.size()), entries.data()});
        return sent();
    }
    static bytes asked(uint32_t count) {
        return wire(engine_task, record(20, big + 1, count, repeated(wire(1, 2, big), count)));
    }

    // Leaves function 299 failing, so that looking changes nothing.
    set_pointer cached() {
        engine.fail(299);
        set_pointer set = query({20, 0, 0, nullptr});
        sent();
        return set;
    }
    uint32_t cached_mark() {
        const set_pointer set = cached();
        return set ? set->value_16 : 0;
    }

    // The engine puts these contents into the client's mapping and answers that status.
    void fill_client_mapping(const bytes& contents, int32_t status = 0) {
        engine.on(300, [=](const open_request& open) {
            byte_reader in(open.payload);
            in.u32(), in.record(), in.u32();
            EXPECT_TRUE(open.fill_mapping(in.str(), contents));
            return reply{wire(status, 0, 0, "")};
        });
    }

    void offer(int32_t function, const bytes& contents, uint32_t token, uint32_t size) {
        engine.on(function, [=](const open_request& open) {
            return reply{elsewhere(function, token, size, open.offer_mapping(contents))};
        });
    }

private:
    set_pointer query(const bt_info_set_request& wanted) {
        bt_task_result_info_set* set = nullptr;
        const int32_t status = query_bt_task_info_set(task, &wanted, &set);
        EXPECT_EQ(status, set ? 0 : QUARVEN_NO_ANSWER_YET);
        return {set, release_bt_task_result_info_set};
    }
};

TEST_F(BtInfoSet, NeedsASoundRequest) {
    const bt_info_set_request empty{20, 0, 0, nullptr}, wrong_size{24, 0, 0, nullptr},
        no_array{20, 0, 1, nullptr}, negative_and_no_array{20, 0, -1, nullptr};
    call(query_bt_task_info_set, task, &empty, out).expect_null_checks();
    for (const auto* unsound : {&wrong_size, &no_array, &negative_and_no_array})
        expect_refused(call(query_bt_task_info_set, task, unsound, out));
    EXPECT_EQ(call(query_bt_task_info_set, unknown_task, &empty, out)().status, -12);
    EXPECT_EQ(sent(), requests{});
}

TEST_F(BtInfoSet, ComesThroughTheChannelForUpTo2112Entries) {
    const uint32_t earliest = fresh_tick();
    engine.answer(299, wire(0, 77, 0, "", encoded_set(1, 2)));
    EXPECT_EQ(refresh(most_in_channel), (requests{{299, asked(most_in_channel)}}));

    const set_pointer set = cached();
    ASSERT_TRUE(set);
    EXPECT_LE(set->tick - earliest, GetTickCount() - earliest);
    EXPECT_EQ(memory(set->indexes, 4 * set->index_count), wire(7, 9));
    EXPECT_EQ(memory(set->ranges, 16 * set->range_count), wire(big, big + 1));
    ASSERT_EQ(set->file_count, 2u);
    EXPECT_EQ(memory(set->files[1]->pairs, 12), wire(6, big));
    EXPECT_EQ(memory(set->files[1]->cdn_records, 26), wire(padded("cdn", 20), 3, u16(8)));

    for (const bytes& bad :
         {wire(9, 77, 0, "", encoded_set(2)), one_byte_short(elsewhere(299, 77, 1, "name"))}) {
        engine.answer(299, bad);
        EXPECT_EQ(refresh(1), (requests{{299, asked(1)}}));
        EXPECT_EQ(cached_mark(), 1u);
    }
}

TEST_F(BtInfoSet, ComesThroughAMappingOfTheClientFrom2113Entries) {
    fill_client_mapping(encoded_set(1, 2113));
    const requests received = refresh(2113);
    ASSERT_EQ(received.size(), 1u);
    const bytes start = wire(asked(2113), size_for_2113);
    const std::string name = received[0].payload.data().substr(start.size() + 4);
    EXPECT_EQ(received[0], (request{300, wire(start, name)}));
    const set_pointer set = cached();
    ASSERT_TRUE(set);
    EXPECT_EQ(set->file_count, 2113u);

    const bytes past_the_end = with_status(size_for_2113 - 3, encoded_set(2));
    for (const auto& [contents, status] : {std::pair{encoded_set(2), 9}, {past_the_end, 0}}) {
        fill_client_mapping(contents, status);
        refresh(2113);
        EXPECT_EQ(cached_mark(), 1u) << status;
    }
    engine.fail(300);
    refresh(2113);
    EXPECT_EQ(cached_mark(), 1u);
    EXPECT_FALSE(OpenFileMappingA(FILE_MAP_READ, FALSE, name.c_str()));
}

TEST_F(BtInfoSet, ComesThroughAMappingOfTheEngineWhichIsReleasedByItsToken) {
    const struct {
        int32_t function;
        uint32_t count, token;
    } cases[] = {{299, 1, 77}, {299, 1, 0}, {300, 2113, 78}};
    uint32_t mark = 0, size = 0;
    for (const auto& [function, count, token] : cases) {
        const bytes large = encoded_set(++mark, 10'000);
        size = large.size();
        offer(function, large, token, size);
        const requests received = refresh(count);
        ASSERT_FALSE(received.empty());
        EXPECT_EQ(requests(received.begin() + 1, received.end()),
                  token ? requests({{301, wire(token)}}) : requests());
        EXPECT_EQ(cached_mark(), mark);
    }
    EXPECT_EQ(holds_on_mappings(size), 0);
}

TEST_F(BtInfoSet, AnUnusableMappingOfTheEngineCachesNothingAndIsStillReleased) {
    const auto expect_only_released = [&](const char* what) {
        EXPECT_EQ(refresh(1), (requests{{299, asked(1)}, {301, wire(77)}})) << what;
        EXPECT_EQ(cached_mark(), 0u) << what;
    };
    const bytes set = encoded_set(1);
    const bytes endless = wire(0x7FFFFF00, 140, 0, big, 1, 0, 0, 0, big, 0x1000000);
    const struct {
        const char* what;
        bytes contents;
        uint32_t size;
    } cases[] = {
        {"no size", set, 0},
        {"cut short", set, set.size() - 1},
        {"a size beyond the view", set, 4097},
        {"contents that lead beyond the view", endless, 0xFFFFFFFF},
    };
    for (const auto& each : cases) {
        offer(299, each.contents, 77, each.size);
        expect_only_released(each.what);
    }
    for (const char* name : {"", "no such mapping"}) {
        engine.answer(299, elsewhere(299, 77, set.size(), name));
        expect_only_released(name);
    }
}

TEST_F(BtInfoSet, TheClientsMappingIsClosedWhenARestartCutsTheExchangeOff) {
    std::vector<bt_info_set_request_entry> entries(3000);
    std::vector<bt_info_set_request_entry*> pointers;
    for (auto& entry : entries) pointers.push_back(&entry);
    const bt_info_set_request wanted{20, 0, 3000, pointers.data()};
    engine.stall(300);
    call(query_bt_task_info_set, task, &wanted, out)();
    ASSERT_TRUE(engine.wait_until_stalled());
    EXPECT_EQ(holds_on_mappings(3000 * 492 + 9164), 2);
    restart_engine();
    EXPECT_EQ(holds_on_mappings(3000 * 492 + 9164), 0);
}

}  // namespace
