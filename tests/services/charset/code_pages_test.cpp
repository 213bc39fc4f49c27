#include <windows.h>

#include <gmock/gmock.h>

#include "services/charset/double_byte.h"
#include "services/charset/utf8_to_acp.h"
#include "services/charset/utf_8_decoder.h"

namespace quarven {
namespace {

using namespace std::literals;
using testing::ThrowsMessage;

utf_8_decoder decoder_of(std::string_view text) {
    return {text.data(), static_cast<int32_t>(text.size())};
}

TEST(Utf8ToAcp, ConvertsWhatFitsItsBuffersAndLeavesTheRest) {
    const bool chinese = GetACP() == 936;
    const std::string e_acute = "\xC3\xA9", filler(1023, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"\xE4\xB8\xAD" + e_acute, chinese ? "\xD6\xD0\xA8\xA6" : "_\xE9"},
        {filler + e_acute, filler + (chinese ? e_acute : "\xE9")},  // 1025 bytes in 936.
        {filler + 'x' + e_acute, filler + 'x' + e_acute},
    };
    for (auto [text, expected] : cases) {
        utf8_to_acp_in_place(text);
        EXPECT_EQ(text, expected);
    }
}

TEST(Utf8Decoder, CountsLenientlyUpToANul) {
    const std::pair<std::string_view, int> valid[] = {{"\x80\x41", 2},
                                                      {"\xFF\x80\x80\x80\x80\x80\x80\x80", 1},
                                                      {"\xC0\x80", 1},
                                                      {"ab\0\xC3"sv, 2}};
    for (const auto& [text, count] : valid) {
        EXPECT_TRUE(decoder_of(text).is_valid());
        EXPECT_EQ(decoder_of(text).char_count(), count);
    }
    for (const std::string_view text : {"\xC3\xA9"sv.substr(0, 1), "\xC3\x41"sv}) {
        EXPECT_FALSE(decoder_of(text).is_valid());
        EXPECT_THAT([&] { decoder_of(text).first(); },
                    ThrowsMessage<std::runtime_error>("not utf-8"));
    }

    utf_8_decoder decoder = decoder_of("a\xE4\xB8\xAD\xC3\xA9\0z"sv);
    std::vector<int> steps;
    for (decoder.first(); !decoder.at_end();) steps.push_back(decoder.next());
    EXPECT_EQ(steps, (std::vector{1, 3, 2}));
}

TEST(Utf8Decoder, ConvertsOrSaysWhyNot) {
    char out[4];
    const utf_8_decoder text = decoder_of("a\xC3\xA9");
    const int length = text.to_acp(out, 4);
    EXPECT_EQ(std::string(out, length), GetACP() == 936 ? "a\xA8\xA6" : "a\xE9");
    EXPECT_EQ(decoder_of("\xC3").to_acp(out, 4), 0);
    EXPECT_THAT([&] { text.to_acp(out, 0); },
                ThrowsMessage<std::logic_error>("destination buffer error"));
    EXPECT_THAT([&] { text.to_acp(out, 1); },
                ThrowsMessage<std::runtime_error>("WideCharToMultiByte call error, code:122"));
    EXPECT_THAT([&] { decoder_of(std::string(1025, 'x')).to_acp(out, 4); },
                ThrowsMessage<std::runtime_error>("MultiByteToWideChar call error, code:122"));
}

TEST(DoubleByte, OnlyARealSecondByteIsSpared) {
    // A character that ends in a backslash, a backslash, a lead byte before a slash, and a last
    // one.
    const std::string original = "\x81\\\\\x81/\x81";
    std::string in_936 = original, in_system = original;
    replace_single_bytes(in_936, code_page_936, "\\/", '_');
    replace_single_bytes(in_system, code_page_system, "\\/", '_');
    EXPECT_EQ(in_936, "\x81\\_\x81_\x81");
    EXPECT_EQ(in_system, GetACP() == 936 ? in_936 : "\x81__\x81_\x81");
}

TEST(DoubleByte, APairThatIsNoCharacterStillTakesTwoBytes) {
    // Neither code page maps 85 81, and in both 81 would lead the backslash after it.
    for (const uint32_t code_page : {932, 950}) {
        std::string name = "\x85\x81\\..";
        replace_single_bytes(name, code_page, "\\/", '_');
        EXPECT_EQ(name, "\x85\x81_..") << code_page;
    }
}

}  // namespace
}  // namespace quarven
