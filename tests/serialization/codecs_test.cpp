// Every type code, with its value laid out in memory by hand and its bytes written out by hand.
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "serialization/allocations.h"
#include "serialization/coding.h"
#include "serialization/owned.h"

namespace {

// Memory that lasts as long as the program, by its 32-bit address.
uint32_t at(const bytes& memory) {
    static std::list<std::string> kept;
    return reinterpret_cast<uintptr_t>(kept.emplace_back(memory.data()).data());
}

template <class T>
uint32_t object(T value) {
    static std::list<T> kept;
    return reinterpret_cast<uintptr_t>(&kept.emplace_back(std::move(value)));
}

bytes zeros(size_t count) {
    return bytes().zeros(count);
}

// A counted text in memory.
bytes field(std::string_view text, size_t capacity) {
    return wire(text.size(), padded(text, capacity));
}

struct sample {
    uint16_t code;
    bytes on_wire;
    void* value;
    void* blank;           // To decode into.
    size_t flat_size = 0;  // Of a value without pointers, which must decode to the same memory.
};

sample indirect(uint16_t code, uint32_t value, uint32_t blank, const bytes& on_wire) {
    return {code, on_wire, reinterpret_cast<void*>(value), reinterpret_cast<void*>(blank)};
}

sample pointing(uint16_t code, const bytes& memory, const bytes& on_wire) {
    return indirect(code, at(memory), at(zeros(memory.size())), on_wire);
}

sample flat(uint16_t code, const bytes& memory, const bytes& on_wire) {
    sample result = pointing(code, memory, on_wire);
    result.flat_size = memory.size();
    return result;
}

std::vector<sample> plain_samples() {
    using strings = std::vector<std::string>;
    using wstrings = std::vector<std::wstring>;
    using namespace std::string_view_literals;
    std::vector<sample> samples = {
        flat(0, wire(u8(0xFE)), raw("\xFE")),
        flat(1, wire(u16(0x0102)), raw("\2\1")),
        flat(2, wire(0x01020304), raw("\4\3\2\1")),
        flat(4, wire(big), raw("\x11\x22\x33\x44\x55\x66\x77\x88")),
        indirect(5, object(std::string("a\0c", 3)), object(std::string("old")),
                 raw("\3\0\0\0a\0c"sv)),
        indirect(32, object(std::wstring(L"a\x4E2D")), object(std::wstring(L"old")),
                 raw("\4\0\0\0a\0\x2D\x4E"sv)),
        indirect(43, object(strings{"a", "bc"}), object(strings{}),
                 raw("\x0F\0\0\0\2\0\0\0\1\0\0\0a\2\0\0\0bc"sv)),
        indirect(44, object(wstrings{L"a", L""}), object(wstrings{}), record(2, L"a", L"")),
    };
    for (const uint16_t empty : {7, 8, 9, 20, 21, 25}) samples.push_back(indirect(empty, 0, 0, {}));
    for (const uint16_t code : {35, 36, 39})
        samples.push_back(flat(code, wire(7, big), record(7, big)));
    return samples;
}

const bytes tracker = field("udp://t", 1024);
const bytes seed_file = wire(big, field("dir\\", 256), field("name", 1024));
const bytes data_file = wire(field("dir\\", 256), field("name", 1024));
const bytes server =
    wire(1, padded("name", 128), padded("1.2.3.4", 20), padded("about", 256), counting(2, 10));
const bytes server_on_wire =
    wire(1, ztext("name"), ztext("1.2.3.4"), ztext("about"), counting(2, 10));
const bytes md4 = raw("0123456789ABCDEF");

std::vector<sample> record_samples() {
    const bytes bt_info = wire(1, 2, 3, big + 4, big + 5, counting(6, 10));
    const bytes emule_tail = wire(md4, 1, big + 2, big + 3, counting(4, 10), big + 11, 12);
    return {
        flat(6, wire(1, field("host", 256), 80, field("user", 256), field("word", 256)),
             record(1, "host", 80, "user", "word")),
        flat(10,
             wire(field("ftp://", 256), field("u", 256), field("p", 256), field("h", 256), 21,
                  field("/a", 1024)),
             record("ftp://", "u", "p", "h", 21, "/a")),
        flat(11,
             wire(1, 2, 3, 4, 0, 6, 7, big + 8, big + 9, big + 10, 11, field("text", 1024), 12,
                  big + 13),
             record(1, 2, 3, 4, 6, 7, big + 8, big + 9, big + 10, 11, "text", 12, big + 13)),
        flat(12, seed_file, record(big, "dir\\", "name")),
        flat(13, tracker, record("udp://t")),
        flat(16, data_file, record("dir\\", "name")),
        flat(18, wire(field("one", 20), field("twenty bytes of id 2", 20)),
             record("one", "twenty bytes of id 2")),
        flat(19, bt_info, wire(48, bt_info)),
        flat(22, wire(big, padded("a", 1024), md4), record(big, 2, u8('a'), u8(0), md4)),
        flat(24, wire(big, padded("one", 1024), padded("two", 1024), emule_tail),
             record(big, ztext("one"), ztext("two"), emule_tail)),
        flat(27, server, record(server_on_wire)),
        flat(34,
             wire(1, 2, field("a", 1024), field("bb", 1024), field("", 1024), 3, 4, field("d", 256),
                  u8(5), u8(6)),
             record(1, 2, "a", "bb", "", 3, 4, "d", u8(5), u8(6))),
    };
}

std::vector<sample> list_samples() {
    const auto buffer = [](uint32_t count, const bytes& items) {
        return wire(count, at(items), 0);
    };
    const auto given = [](uint16_t code, uint32_t count, const bytes& items, const bytes& on_wire) {
        return indirect(code, at(wire(count, at(items))), at(wire(count, at(zeros(items.size())))),
                        on_wire);
    };
    const bytes hash = raw("twenty bytes of hash");
    const bytes wide_url = wire(u16('a'), u16(0x4E2D));
    const bytes blocks = wire(big + 1, big + 2, big + 3, big + 4);
    return {
        pointing(3, buffer(2, wire(7, 9)), wire(2, 7, 9)),
        pointing(14, buffer(2, wire(tracker, field("", 1024))),
                 wire(2, record("udp://t"), record(""))),
        pointing(33, buffer(2, wire(2, wide_url, zeros(2044), zeros(2052))),
                 wire(2, record(2, wide_url), record(0))),
        pointing(15,
                 wire(hash, field("title", 1024), 1, at(seed_file), 1, at(tracker),
                      field("by", 8192), field("url", 1024)),
                 record(hash, "title", 1, record(big, "dir\\", "name"), 1, record("udp://t"), "by",
                        "url")),
        pointing(17, wire(2, at(wire(data_file, zeros(1288)))),
                 wire(2, record("dir\\", "name"), record("", ""))),
        indirect(23, at(wire(at(wire(at(wire(padded("a", 1024), padded("bc", 1024))))), 2)),
                 at(wire(at(wire(0)), 0)), record(2, ztext("a"), ztext("bc"))),
        indirect(26, at(wire(at(wire(server, server)), 2)), at(wire(at(zeros(888)), 2)),
                 record(2, server_on_wire, server_on_wire)),
        given(28, 2, wire(padded("cdn", 20), 3, u16(80), zeros(26)),
              record(2, "cdn", u16(80), "", u16(0))),
        pointing(29, wire(2, at(blocks)), record(2, blocks)),
        given(30, 2, wire(1, 2, 3, 4), record(2, 1, 2, 3, 4)),
        given(31, 2, wire(1, big + 2, 3, big + 4), record(2, 1, big + 2, 3, big + 4)),
        // The null entry is left out, and not counted.
        pointing(41,
                 wire(20, big, 3, at(wire(at(wire(1, 2, big + 3)), 0, at(wire(4, 5, big + 6))))),
                 record(20, big, 2, 1, 2, big + 3, 4, 5, big + 6)),
    };
}

std::vector<sample> info_set_samples() {
    using set_bytes::ids, set_bytes::start;
    const bytes blob = wire(4, at(raw("blob")));
    const bytes pairs = wire(2, at(wire(1, big + 1, 2, big + 2)));
    const bytes cdns = wire(1, at(wire(padded("cdn", 20), 3, u16(0x0102))));
    const bytes ranges = wire(1, at(wire(big + 3, big + 4)));
    const uint32_t file =
        at(wire(0, 4, big + 8, 16, 20, big + 24, 32, pairs, 44, cdns, big + 56, ids));
    return {
        pointing(37,
                 wire(212, start, ids, blob, counting(1, 13), pairs, 156, cdns, big + 168,
                      big + 176, big + 184, 192, ranges, 204, 208),
                 set_bytes::emule),
        pointing(38,
                 wire(212, start, ids, blob, counting(1, 14), pairs, 160, cdns, big + 172,
                      big + 180, big + 188, ranges, 204, 208),
                 set_bytes::p2sp),
        flat(40, wire(64, start, big + 40, big + 48, big + 56), set_bytes::global),
        pointing(42,
                 wire(140, start, 2, at(wire(7, 9)), 3, at(wire(file, 0, file)), counting(1, 13),
                      big + 108, big + 116, ranges, 132, 136),
                 set_bytes::bt),
    };
}

std::vector<sample> samples() {
    std::vector<sample> all;
    for (const auto& group :
         {plain_samples(), record_samples(), list_samples(), info_set_samples()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    EXPECT_EQ(all.size(), 45u);
    return all;
}

TEST(Codecs, EncodeEveryType) {
    for (const sample& each : samples()) {
        SCOPED_TRACE(each.code);
        EXPECT_EQ(encoded(each.code, each.value, each.on_wire.size()), each.on_wire.data());
        if (each.on_wire.size() == 0) continue;
        EXPECT_FALSE(encoded(each.code, each.value, each.on_wire.size() - 1));
    }
}

// The test above has pinned the encoder, so it can show what a decoder put behind its pointers.
TEST(Codecs, DecodeEveryType) {
    for (const sample& each : samples()) {
        SCOPED_TRACE(each.code);
        ASSERT_TRUE(decodes(each.code, each.blank, wire(each.on_wire, raw("ignored"))));
        EXPECT_EQ(encoded(each.code, each.blank), each.on_wire.data());
        EXPECT_EQ(std::string_view(static_cast<char*>(each.blank), each.flat_size),
                  std::string_view(static_cast<char*>(each.value), each.flat_size));
    }
}

TEST(Codecs, RefuseAValueThatLacksItsLastByte) {
    for (const sample& each : samples()) {
        const std::string& whole = each.on_wire.data();
        if (whole.empty()) continue;
        EXPECT_FALSE(decodes(each.code, each.blank, raw(whole.substr(0, whole.size() - 1))))
            << each.code;
    }
}

TEST(Codecs, EncodingAllocatesNothing) {
    quarven::wq_parameter_list list;
    for (const sample& each : samples()) list.add(each.code, each.value);
    static uint8_t buffer[20000];
    uint32_t size = sizeof buffer;
    const long before = allocations::made;
    const bool fitted = encode_call_params(list, buffer, size);
    EXPECT_EQ(allocations::made, before);
    EXPECT_TRUE(fitted);
    EXPECT_GT(before, 0);
}

TEST(Codecs, NullValuesAndEmptyArrays) {
    for (const uint16_t code : {37, 38, 40, 42, 43, 44})
        EXPECT_EQ(encoded(code, nullptr), wire(0).data()) << code;

    char* block = nullptr;
    quarven::slot_block slots{&block, 5};
    EXPECT_EQ(encoded(23, &slots), wire(4, 0).data());
    char old;
    block = &old;
    EXPECT_TRUE(decodes(23, &slots, wire(4, 0)) && !block && slots.count == 0);

    blocks_buffer blocks{};
    EXPECT_TRUE(decodes(29, &blocks, wire(4, 0)) && !blocks.blocks);
    quarven::param_buffer<uint32_t> items;
    EXPECT_TRUE(decodes(3, &items, wire(0)) && items.items && items.owned);
    quarven::owned<seed_file_info> seed;
    EXPECT_TRUE(decodes(15, &seed, record(zeros(20), "", 0, 0, "", "")) && seed.files &&
                seed.trackers);
    bt_info_set_request request{};
    EXPECT_TRUE(decodes(41, &request, record(20, big, -1)) && !request.entries);
    EXPECT_EQ(encoded(41, &request), record(20, big, -1).data());
}

TEST(Codecs, DecodedTextsFollowThoseInTheList) {
    std::vector<std::wstring> texts{L"old"};
    EXPECT_TRUE(decodes(44, &texts, record(2, L"a", L"b")));
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"old", L"a", L"b"}));
    EXPECT_FALSE(decodes(44, &texts, wire(0)));  // An empty record has no count.
}

}  // namespace
