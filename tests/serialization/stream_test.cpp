#include <gtest/gtest.h>

#include "serialization/coding.h"

namespace quarven {
namespace {

uint8_t scratch[8];
std::string text;
std::wstring wide;

TEST(Stream, EveryViolationHasItsMessage) {
    using S = wq_stream&;
    const std::string not_in = "stream type is not STREAM_IN, can't to write!";
    const std::string not_out = "stream type is not STREAM_OUT, can't to read!";
    const struct {
        uint32_t type, size;  // The buffer begins with the count 3.
        void (*act)(S);
        std::string message;
    } cases[] = {
        {1, 8, [](S s) { s.write_u8(scratch); }, not_in},
        {1, 8, [](S s) { s.write_bytes(scratch, 0); }, not_in},
        {1, 8, [](S s) { WQParameter(19, scratch).encode_data(s); }, not_in},
        {0, 8, [](S s) { s.read_u16(scratch); }, not_out},
        {0, 8, [](S s) { s.read_bytes(scratch, 0); }, not_out},
        {1, 8, [](S s) { s.bytes_written(); },
         "stream type is not STREAM_IN, can't get bytes written!"},
        {0, 3, [](S s) { s.write_u32(scratch); }, "buffer is insufficient to write!"},
        {1, 7, [](S s) { s.read_u64(scratch); }, "buffer is insufficient to read!"},
        {0, 6, [](S s) { s.write_string("abcde"); },
         "string length [5] is greater than remain size[2] in write! it's illegal!"},
        {1, 6, [](S s) { s.read_string(text); },
         "string length [3] is greater than remain size[2] in read! it's illegal!"},
        {0, 7, [](S s) { s.write_tstring(L"ab"); },
         "tstring length [4] is greater than remain size[3] in write! it's illegal!"},
        {1, 6, [](S s) { s.read_tstring(wide); },
         "tstring length [3] is greater than remain size[2] in read! it's illegal!"},
        {1, 7, [](S s) { s.read_tstring(wide); }, "tstring length [3] is odd, it's illegal!"},
        {0, 2, [](S s) { s.write_bytes(scratch, 3); },
         "copy bytes count[3] is greater than remain size[2] in write."},
        {1, 2, [](S s) { s.read_bytes(scratch, 3); },
         "copy bytes count[3] is greater than remain size[2] in read."},
        {0, 2, [](S s) { s.skip(0xFFFFFFFF); }, "len [4294967295] is greater than remain size[2]"},
        {1, 6, [](S s) { WQParameter(19, scratch).decode_data(s); },
         "len [3] is greater than remain size[2]"},
        {1, 8, [](S s) { WQParameter(19, scratch).decode_data(s); },
         "buffer is insufficient to read!"},
        {0, 8, [](S s) { WQParameter(45, scratch).encode_data(s); },
         "unknown WQParameterType: 45 when WQParameter::encode_data"},
        {1, 8, [](S s) { WQParameter(65535, scratch).decode_data(s); },
         "unknown WQParameterType: 65535 when WQParameter::decode_data"},
        {0, 8, [](S) { wq_stream(nullptr, 0, STREAM_IN); }, "buffer ptr is NULL"},
    };
    for (const auto& each : cases) {
        uint8_t buffer[8] = {3};
        wq_stream stream(buffer, each.size, each.type);
        try {
            each.act(stream);
            ADD_FAILURE() << "not refused: " << each.message;
        } catch (const WQException& refusal) {
            EXPECT_EQ(refusal.what(), each.message);
        }
    }
}

TEST(ParameterList, ValuesGoBackToBackAndAFailureLeavesTheSize) {
    const int32_t number = 5;
    const uint16_t port = 1;
    auto list = wq_parameter_list::of(number);
    list.add(7, nullptr);
    list.add(port);
    uint8_t buffer[8];
    uint32_t size = 5;
    EXPECT_FALSE(encode_call_params(list, buffer, size));
    EXPECT_EQ(size, 5u);
    size = sizeof buffer;
    ASSERT_TRUE(encode_call_params(list, buffer, size));
    EXPECT_EQ(std::vector(buffer, buffer + size), (std::vector<uint8_t>{5, 0, 0, 0, 1, 0}));
    list.clear();
    EXPECT_TRUE(encode_call_params(list, buffer, size) && size == 0);
}

TEST(ParameterList, FieldsAppendedToARecordAreSkippedAndEarlierValuesSurviveAFailure) {
    p2sp_info_set_request request{};
    uint32_t after = 0, missing = 0;
    auto list = wq_parameter_list::of(request, after, missing);
    const std::string answer = wire(record(7, big, "newer field"), 9).data();
    EXPECT_FALSE(
        decode_call_params(list, reinterpret_cast<const uint8_t*>(answer.data()), answer.size()));
    EXPECT_EQ(request.value_4, big);
    EXPECT_EQ(after, 9u);
}

}  // namespace
}  // namespace quarven
