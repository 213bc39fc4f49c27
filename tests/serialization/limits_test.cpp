// What a careless host or a lying engine can put into a value.
#include <gtest/gtest.h>

#include <cstring>

#include "serialization/allocations.h"
#include "serialization/coding.h"
#include "serialization/owned.h"

namespace quarven {
namespace {

TEST(Limits, TextsFillTheirArraysAndNoMore) {
    using text = const std::string&;
    const struct {
        uint16_t code;
        size_t capacity;
        bytes (*holding)(text);
    } fields[] = {
        {6, 256, [](text t) { return record(1, "", 2, "", t); }},
        {10, 256, [](text t) { return record("", "", "", t, 80, ""); }},
        {13, 1024, [](text t) { return record(t); }},
        {15, 8192, [](text t) { return record(padded("", 20), "", 0, 0, t, ""); }},
        {18, 20, [](text t) { return record("", t); }},
        {22, 1024, [](text t) { return record(big, t, big, big); }},
        {27, 20, [](text t) { return record(1, "", t, "", counting(1, 9)); }},
        {33, 1024, [](text t) { return wire(1, record(t.size(), raw(t), raw(t))); }},
    };
    for (const auto& [code, capacity, holding] : fields) {
        std::vector<char> value(sizeof(seed_file_info));
        EXPECT_TRUE(decodes(code, value.data(), holding(std::string(capacity, 'x')))) << code;
        EXPECT_FALSE(decodes(code, value.data(), holding(std::string(capacity + 1, 'x')))) << code;
    }
}

TEST(Limits, ARecordThatOverstatesATextIsNotEncoded) {
    url_info url{};
    url.host_len = 257;
    EXPECT_FALSE(encoded(10, &url));

    ed2k_link_info link{};
    std::memset(link.file_name, 'x', sizeof link.file_name);
    EXPECT_FALSE(encoded(22, &link));

    seed_tracker_entry_u tracker{0x80000001, {}};  // Twice this wraps to 2.
    const param_buffer<seed_tracker_entry_u> trackers(1, &tracker);
    EXPECT_FALSE(encoded(33, &trackers));
}

TEST(Limits, ATextThatArrivesWithoutItsTerminatorEndsInsideItsArray) {
    emule_server_record server;
    std::memset(&server, '!', sizeof server);
    ASSERT_TRUE(decodes(27, &server, record(1, "short", std::string(20, 'x'), "", counting(1, 9))));
    EXPECT_STREQ(server.text1, "short");
    EXPECT_EQ(server.text2, std::string(19, 'x'));
    EXPECT_STREQ(server.text3, "");
}

TEST(Limits, AListDoesNotOutgrowItsOwnersArray) {
    std::vector<char> room(2 * sizeof(emule_server_record));
    const bytes zeros = bytes().zeros(200);
    for (const uint16_t code : {26, 28, 30, 31}) {
        for (const int count : {2, 3}) {
            const auto array = reinterpret_cast<uintptr_t>(room.data());
            std::string list = (code == 26 ? wire(array, 2) : wire(2, array)).data();
            EXPECT_EQ(decodes(code, list.data(), record(count, zeros)), count == 2) << code;
        }
    }
    emule_server_list servers{nullptr, 0};
    EXPECT_TRUE(decodes(26, &servers, record(-1)));
}

// In 32 bits the size of each of these arrays wraps to a few bytes, or would exhaust memory.
TEST(Limits, ACountThatTheBytesCannotHoldIsRefusedBeforeAnythingIsAllocated) {
    const bytes some = bytes().zeros(300);
    const bytes task_set = wire(212, set_bytes::start, set_bytes::ids);
    const std::pair<uint16_t, bytes> lies[] = {
        {3, wire(0x40000001, some)},
        {3, wire(76, some)},
        {14, wire(4177984, some)},
        {33, wire(2093065, some)},
        {15, record(padded("", 20), "", 3314019, some)},
        {17, wire(3334602, some)},
        {23, record(0x400001, some)},
        {29, record(0x10000001, some)},
        {41, record(20, big, 0x40000001, some)},
        {37, record(task_set, -1, some)},
        {37, record(task_set, "", counting(1, 13), 0x15555556, some)},
        {38, record(task_set, "", counting(1, 14), 0, 160, 0x9D89D8A, some)},
        {42, record(140, set_bytes::start, 0x40000001, some)},
        {42, record(140, set_bytes::start, 0, 0x40000001, some)},
    };
    for (const auto& [code, lie] : lies) {
        std::vector<char> value(sizeof(seed_file_info));
        char* block = nullptr;
        if (code == 23) reinterpret_cast<slot_block*>(value.data())->slots = &block;
        allocations::fail_in = 1;
        EXPECT_FALSE(decodes(code, value.data(), lie)) << code;
        EXPECT_EQ(std::exchange(allocations::fail_in, 0), 1) << code;
    }
}

TEST(Limits, ACountThatTheBytesHoldButWhoseArrayOverflowsIsRefused) {
    constexpr uint32_t count = 2093065;  // Times 2052 bytes is 2084 in 32 bits.
    param_buffer<seed_tracker_entry_u> trackers;
    EXPECT_FALSE(decodes(33, &trackers, bytes().u32(count).zeros(8 * count)));
    EXPECT_EQ(trackers.count, 0u);
}

TEST(Limits, AnIdLongerThanItsArrayFailsAnInfoSet) {
    std::string lie = set_bytes::emule.data();
    lie[4 + 40] = 21;  // id1_len
    owned<emule_task_result_info_set> set;
    EXPECT_FALSE(decodes(37, &set, raw(lie)));
    EXPECT_EQ(set.id1_len, 0u);
}

template <class Record>
void expect_every_cut_to_be_freed_whole(uint16_t code, const bytes& whole) {
    const std::string body = whole.data().substr(4);
    decodes(2, nullptr, {});  // The runtime allocates for its first exception.
    const long before = allocations::live;
    for (size_t length = 1; length < body.size(); ++length) {
        owned<Record> value;
        EXPECT_FALSE(decodes(code, &value, wire(body.substr(0, length)))) << code << " " << length;
    }
    EXPECT_EQ(allocations::live, before) << code;
}

TEST(Limits, AValueLeftHalfDecodedIsSafeToFree) {
    expect_every_cut_to_be_freed_whole<emule_task_result_info_set>(37, set_bytes::emule);
    expect_every_cut_to_be_freed_whole<p2sp_task_result_info_set>(38, set_bytes::p2sp);
    expect_every_cut_to_be_freed_whole<bt_task_result_info_set>(42, set_bytes::bt);
    expect_every_cut_to_be_freed_whole<bt_info_set_request>(41, record(20, big, 1, 1, 2, big));
    expect_every_cut_to_be_freed_whole<seed_file_info>(
        15, record(padded("", 20), "t", 1, record(big, "d", "n"), 1, record("url"), "by", "url"));
}

}  // namespace
}  // namespace quarven
