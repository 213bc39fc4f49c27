#include <functional>

#include "serialization/coding.h"

namespace quarven {
namespace {

using operation = std::function<void(wq_stream&)>;

std::string message_of(const std::function<void()>& action) try {
    action();
    return "(nothing thrown)";
} catch (const WQException& refusal) {
    return refusal.what();
}

TEST(Stream, EachViolationHasItsMessageAndLeavesThePosition) {
    uint64_t number = 0;
    std::string text = "hello";
    std::wstring wide = L"ab";
    bt_task_info info{};
    const operation write_u64 = [&](auto& s) { s.write_u64(&number); };
    const operation read_u64 = [&](auto& s) { s.read_u64(&number); };
    const operation write_bytes = [&](auto& s) { s.write_bytes(&number, 5); };
    const operation read_bytes = [&](auto& s) { s.read_bytes(&number, 5); };
    const operation write_string = [&](auto& s) { s.write_string(text); };
    const operation read_string = [&](auto& s) { s.read_string(text); };
    const operation write_tstring = [&](auto& s) { s.write_tstring(wide); };
    const operation read_tstring = [&](auto& s) { s.read_tstring(wide); };
    const operation write_record = [&](auto& s) { s << WQParameter(19, &info); };
    const operation read_record = [&](auto& s) { WQParameter(19, &info).decode_data(s); };
    const char* const not_writing = "stream type is not STREAM_IN, can't to write!";
    const char* const not_reading = "stream type is not STREAM_OUT, can't to read!";

    const struct {
        uint32_t type;  // 0 writes, 1 reads.
        uint32_t size;  // Of a buffer that begins with the u32 3.
        operation run;
        uint32_t advanced;
        const char* message;
    } cases[] = {
        {0, 7, write_u64, 0, "buffer is insufficient to write!"},
        {1, 7, read_u64, 0, "buffer is insufficient to read!"},
        {0, 3, write_string, 0, "buffer is insufficient to write!"},
        {1, 3, read_tstring, 0, "buffer is insufficient to read!"},
        {1, 0, write_u64, 0, not_writing},
        {1, 0, write_bytes, 0, not_writing},
        {1, 16, write_string, 0, not_writing},
        {1, 16, write_record, 0, not_writing},
        {0, 0, read_u64, 0, not_reading},
        {0, 0, read_bytes, 0, not_reading},
        {0, 16, read_tstring, 0, not_reading},
        {0, 6, write_string, 4,
         "string length [5] is greater than remain size[2] in write! it's illegal!"},
        {1, 6, read_string, 4,
         "string length [3] is greater than remain size[2] in read! it's illegal!"},
        {0, 7, write_tstring, 4,
         "tstring length [4] is greater than remain size[3] in write! it's illegal!"},
        {1, 6, read_tstring, 4,
         "tstring length [3] is greater than remain size[2] in read! it's illegal!"},
        {1, 7, read_tstring, 4, "tstring length [3] is odd, it's illegal!"},
        {0, 4, write_bytes, 0, "copy bytes count[5] is greater than remain size[4] in write."},
        {1, 4, read_bytes, 0, "copy bytes count[5] is greater than remain size[4] in read."},
        {0, 4, [](auto& s) { s.skip(0xFFFFFFFF); }, 0,
         "len [4294967295] is greater than remain size[4]"},
        {1, 6, read_record, 4, "len [3] is greater than remain size[2]"},
        {1, 16, read_record, 7, "buffer is insufficient to read!"},
        {1, 4, [](auto& s) { s.bytes_written(); }, 0,
         "stream type is not STREAM_IN, can't get bytes written!"},
        {0, 4, [](auto& s) { WQParameter(45, nullptr).encode_data(s); }, 0,
         "unknown WQParameterType: 45 when WQParameter::encode_data"},
        {1, 4, [](auto& s) { WQParameter(65535, nullptr).decode_data(s); }, 0,
         "unknown WQParameterType: 65535 when WQParameter::decode_data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        uint8_t buffer[16] = {3};
        wq_stream stream(buffer, c.size, c.type);
        EXPECT_EQ(message_of([&] { c.run(stream); }), c.message);
        EXPECT_EQ(stream.cur(), buffer + c.advanced);
        EXPECT_EQ(stream.remain(), c.size - c.advanced);
    }
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(wide, L"ab");
    EXPECT_EQ(message_of([] { wq_stream(nullptr, 4, STREAM_IN); }), "buffer ptr is NULL");
}

TEST(ParameterList, ValuesGoBackToBackAsTheyAreWhenEncoded) {
    uint32_t first = 0;
    uint16_t last = 1;
    auto list = wq_parameter_list::of(first);
    list.add(7, nullptr);
    list.add(last);
    first = 5;

    uint8_t buffer[16];
    uint32_t size = sizeof buffer;
    ASSERT_TRUE(encode_call_params(list, buffer, size));
    EXPECT_EQ(memory(buffer, size), wire(5, u16(1)));

    list.clear();
    EXPECT_TRUE(encode_call_params(list, buffer, size));
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(decode(list, wire("anything")));
    EXPECT_FALSE(encode_call_params(list, nullptr, size));
    EXPECT_FALSE(decode_call_params(list, nullptr, 0));
}

TEST(ParameterList, DecodingReplacesValuesUpToAFailure) {
    std::string text = "old";
    std::wstring wide = L"old";
    uint32_t number = 1;
    const auto list = wq_parameter_list::of(text, wide, number);

    EXPECT_FALSE(decode(list, wire("new", L"n", u16(9))));
    EXPECT_EQ(std::tie(text, wide, number), std::make_tuple("new", L"n", 1u));

    EXPECT_TRUE(decode(list, wire(0, 0, 9, "left over")));
    EXPECT_EQ(std::tie(text, wide, number), std::make_tuple("", L"", 9u));
}

}  // namespace
}  // namespace quarven
