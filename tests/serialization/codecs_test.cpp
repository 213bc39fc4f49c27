// Every type code, in both directions, against memory and bytes written out by hand.
#include "serialization/coding.h"
#include "serialization/heap_watch.h"
#include "serialization/info_set_samples.h"
#include "serialization/receiver.h"

namespace quarven {
namespace {

enum framing { bare, framed };

struct sample {
    WQParameterType code;
    WQParameterType code_of_type;
    framing frame;
    image in_memory;
    bytes on_wire;
    std::shared_ptr<void> (*make_receiver)();
};

template <class T>
sample row(WQParameterType code, const image& in_memory, const bytes& on_wire,
           framing frame = framed) {
    return {code, wq_type_of<T>, frame, in_memory, on_wire, [] {
                const auto made = std::make_shared<receiver<T>>();
                return std::shared_ptr<void>(made, &made->value);
            }};
}

// For fields that are the same in memory and on the wire.
template <class T>
sample plain_record(WQParameterType code, const bytes& fields) {
    return row<T>(code, image(fields), record(fields));
}

template <class T>
sample info_set_row(WQParameterType code, const samples::both_forms& set) {
    return row<T>(code, set.in_memory, set.on_wire);
}

const bytes hash = raw("twenty bytes of hash");
const bytes md4 = raw("16 bytes of hash");

const image file(big, counted("dir\\", 256), counted("name", 1024));
const bytes file_sent = record(big, "dir\\", "name");
const image data_file(counted("c:\\", 256), counted("data", 1024));
const bytes data_file_sent = record("c:\\", "data");
const image trackers(2, pointer_to(counted("udp://a", 1024), counted("", 1024)));
const bytes trackers_sent = wire(2, record("udp://a"), record(""));
const image server(1, padded("name", 128), padded("10.0.0.1", 20), padded("", 256),
                   counting(2, 10));
const bytes server_sent = wire(1, ztext("name"), ztext("10.0.0.1"), ztext(""), counting(2, 10));

// All codes but those of the C++ strings and the empty ones, which have tests of their own below.
const sample all_samples[] = {
    row<uint8_t>(0, image(u8(0xA1)), raw("\xA1"), bare),
    row<uint16_t>(1, image(u16(0xA1B2)), raw("\xB2\xA1"), bare),
    row<uint32_t>(2, image(0xA1B2C3D4), raw("\xD4\xC3\xB2\xA1"), bare),
    row<int32_t>(2, image(-2), raw("\xFE\xFF\xFF\xFF"), bare),
    row<param_buffer<uint32_t>>(3, image(2, pointer_to(7, 9)), wire(2, 7, 9), bare),
    row<uint64_t>(4, image(big), raw("\x11\x22\x33\x44\x55\x66\x77\x88"), bare),
    row<proxy_record>(6,
                      image(1, counted("host", 256), 264, counted("me", 256), counted("pwd", 256)),
                      record(1, "host", 264, "me", "pwd")),
    row<url_info>(10,
                  image(counted("ftp://", 256), counted("me", 256), counted("pwd", 256),
                        counted("host", 256), 21, counted("/path", 1024)),
                  record("ftp://", "me", "pwd", "host", 21, "/path")),
    row<p2sp_task_info>(
        11,
        image(1, 2, 3, 4, 0, 5, 6, big, big + 1, big + 2, 52, counted("text", 1024), 7, big + 3),
        record(counting(1, 6), big, big + 1, big + 2, 52, "text", 7, big + 3)),
    row<seed_file_entry>(12, file, file_sent),
    row<seed_tracker_entry>(13, image(counted("udp://a", 1024)), record("udp://a")),
    row<param_buffer<seed_tracker_entry>>(14, trackers, trackers_sent, bare),
    row<seed_file_info>(15,
                        image(hash, counted("title", 1024), 2, pointer_to(file, file), trackers,
                              counted("by", 8192), counted("url", 1024)),
                        record(hash, "title", 2, file_sent, file_sent, trackers_sent, "by", "url")),
    row<bt_data_file_entry>(16, data_file, data_file_sent),
    row<bt_data_file_list>(17, image(2, pointer_to(data_file, data_file)),
                           wire(2, data_file_sent, data_file_sent), bare),
    row<bt_file_id>(18, image(counted("one", 20), counted("other", 20)), record("one", "other")),
    plain_record<bt_task_info>(19, wire(1, 2, 3, big, big + 1, counting(4, 8))),
    row<ed2k_link_info>(22, image(big, padded("a", 1024), md4),
                        record(big, 2, u8('a'), u8(0), md4)),
    row<slot_block>(23, image(pointer_to(pointer_to(padded("a", 1024), padded("bc", 1024))), 2),
                    record(2, ztext("a"), ztext("bc"))),
    row<emule_task_info>(24,
                         image(big, padded("one", 1024), padded("other", 1024), md4, 1, big + 1,
                               big + 2, counting(2, 8), big + 3, 9),
                         record(big, ztext("one"), ztext("other"), md4, 1, big + 1, big + 2,
                                counting(2, 8), big + 3, 9)),
    row<emule_server_list>(26, image(pointer_to(server, server), 2),
                           record(2, server_sent, server_sent)),
    row<emule_server_record>(27, server, record(server_sent)),
    row<acc_cdn_list>(28, image(2, pointer_to(padded("abc", 20), 3, u16(80), hash, 20, u16(443))),
                      record(2, "abc", u16(80), 20, hash, u16(443))),
    row<blocks_buffer>(29, image(3, pointer_to(samples::ranges)), record(3, samples::ranges)),
    row<resource_count_list>(30, image(2, pointer_to(5, 6, 7, 8)), record(2, 5, 6, 7, 8)),
    row<u32_u64_list>(31, image(2, pointer_to(samples::pairs)), record(2, samples::pairs)),
    row<param_buffer<seed_tracker_entry_u>>(
        33, image(2, pointer_to(2, u16('a'), u16(0x4E2D), padded("", 2044), counted("", 2048))),
        wire(2, record(2, u16('a'), u16(0x4E2D)), record(0)), bare),
    row<server_resource_record>(
        34,
        image(1, 2, counted("a", 1024), counted("bc", 1024), counted("def", 1024), 3, 4,
              counted("ghij", 256), u8(5), u8(6)),
        record(1, 2, "a", "bc", "def", 3, 4, "ghij", u8(5), u8(6))),
    plain_record<emule_info_set_request>(35, wire(12, big)),
    plain_record<p2sp_info_set_request>(36, wire(12, big)),
    info_set_row<emule_task_result_info_set>(37, samples::emule_set),
    info_set_row<p2sp_task_result_info_set>(38, samples::p2sp_set),
    plain_record<global_info_set_request>(39, wire(12, big)),
    info_set_row<global_result_info_set>(40, samples::global_set),
    row<bt_info_set_request>(
        41, image(20, big, 2, pointer_to(pointer_to(1, 2, big + 1), pointer_to(3, 4, big + 2))),
        record(20, big, 2, 1, 2, big + 1, 3, 4, big + 2)),
    info_set_row<bt_task_result_info_set>(42, samples::bt_set),
};

// Also that one byte less of room is refused, with nothing written past it.
void expect_encoding(WQParameterType code, const void* value, const bytes& expected) {
    wq_parameter_list list;
    list.add(code, const_cast<void*>(value));
    std::vector<uint8_t> buffer(expected.size(), 0xEE);

    uint32_t size = expected.size() - 1;
    EXPECT_FALSE(encode_call_params(list, buffer.data(), size));
    EXPECT_EQ(size, expected.size() - 1);
    EXPECT_EQ(buffer.back(), 0xEE);

    const heap_watch heap;
    const bool encoded = encode_call_params(list, buffer.data(), ++size);
    const int allocations = heap.allocations();
    EXPECT_TRUE(encoded);
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(memory(buffer.data(), size), expected);
}

// Also that the next value is read from the right place.
void expect_decoding(const sample& s, const bytes& sent) {
    const auto value = s.make_receiver();
    uint32_t next = 0;
    wq_parameter_list list;
    list.add(s.code, value.get());
    list.add(next);
    ASSERT_TRUE(decode(list, wire(sent, 0xC0FFEE)));
    EXPECT_EQ(s.in_memory.read(value.get()), s.in_memory.contents());
    EXPECT_EQ(next, 0xC0FFEEu);
}

// What a record's length word covers, or all of a bare value.
std::string body_of(const sample& s) {
    return s.on_wire.data().substr(s.frame == framed ? 4 : 0);
}

TEST(Codecs, EncodeToTheExactBytesWithoutAllocating) {
    for (const sample& s : all_samples) {
        SCOPED_TRACE(s.code);
        EXPECT_EQ(s.code_of_type, s.code);
        expect_encoding(s.code, s.in_memory.get(), s.on_wire);
    }
}

TEST(Codecs, DecodeToTheExactMemoryAndSkipFieldsAppendedToARecord) {
    const heap_watch heap;
    for (const sample& s : all_samples) {
        SCOPED_TRACE(s.code);
        expect_decoding(s, s.on_wire);
        if (s.frame == framed) expect_decoding(s, record(raw(body_of(s)), "a newer field"));
        ASSERT_EQ(heap.arrays_alive(), 0);
    }
}

TEST(Codecs, ValueCutShortAnywhereIsRefusedAndFreedWhole) {
    const heap_watch heap;
    for (const sample& s : all_samples) {
        const std::string body = body_of(s);
        for (size_t kept = 1; kept < body.size(); ++kept) {
            // The rest follows a record, but outside its length.
            const bytes sent =
                s.frame == framed ? wire(kept, raw(body)) : raw(body.substr(0, kept));
            ASSERT_FALSE(decode(s.code, s.make_receiver().get(), sent)) << s.code << " at " << kept;
            ASSERT_EQ(heap.arrays_alive(), 0) << s.code << " at " << kept;
        }
    }
}

template <class T>
void expect_both_directions(WQParameterType code, const T& value, const bytes& on_wire) {
    SCOPED_TRACE(code);
    EXPECT_EQ(wq_type_of<T>, code);
    expect_encoding(code, &value, on_wire);
    T decoded;
    EXPECT_TRUE(decode(code, &decoded, on_wire));
    EXPECT_EQ(decoded, value);
}

TEST(Codecs, StringsAndTheirLists) {
    using namespace std::string_literals;
    expect_both_directions(5, "a\0\xFF"s, raw("\3\0\0\0a\0\xFF"s));
    expect_both_directions(32, L"a\x4E2D"s, raw("\4\0\0\0a\0\x2D\x4E"s));
    expect_both_directions(43, std::vector{"a"s, "bc"s}, wire(15, 2, 1, raw("a"), 2, raw("bc")));
    expect_both_directions(44, std::vector{L"a"s, L""s}, wire(14, 2, 2, u16('a'), 0));
}

TEST(Codecs, EmptyTypesTakeNoBytesAndTouchNoValue) {
    for (const WQParameterType code : {7, 8, 9, 20, 21, 25}) {
        EXPECT_EQ(encode(code, nullptr), bytes()) << code;
        EXPECT_TRUE(decode(code, nullptr, bytes())) << code;
    }
}

}  // namespace
}  // namespace quarven
