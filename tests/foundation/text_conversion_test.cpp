#include "foundation/text_conversion.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace quarven {
namespace {

TEST(TextConversion, Utf8ConvertsTheSameUnderEveryCodePage) {
    std::wstring wide;
    utf8_to_wide("\xE4\xB8\xAD\xF0\x9F\x98\x80 and more", 7, wide);
    EXPECT_EQ(wide, L"\x4E2D\xD83D\xDE00");

    std::string gbk;
    utf8_to_gbk("\xE4\xB8\xAD!", 4, gbk);
    EXPECT_EQ(gbk, "\xD6\xD0!");
}

TEST(TextConversion, AnsiFollowsTheSystemCodePage) {
    const bool chinese = GetACP() == 936;
    EXPECT_EQ(ansi_to_wide("\xD6\xD0"), chinese ? L"\x4E2D" : L"\xD6\xD0");
    EXPECT_EQ(wide_to_ansi(L"\x4E2D\xE9"), chinese ? "\xD6\xD0\xA8\xA6" : "?\xE9");
    EXPECT_EQ(ansi_to_wide("a\0b", 3), std::wstring(L"a\0b", 3));
}

TEST(TextConversion, NullEmptyOrNegativeInputEmptiesTheOutput) {
    const std::pair<const char*, int> inputs[] = {{nullptr, 3}, {"abc", 0}, {"abc", -1}};
    for (const auto& [text, len] : inputs) {
        std::wstring wide[3] = {L"old", L"old", L"old"};
        std::string narrow[3] = {"old", "old", "old"};
        utf8_to_wide(text, len, wide[0]);
        acp_to_wide(text, len, wide[1]);
        assign_wide(text ? L"abc" : nullptr, len, wide[2]);
        utf8_to_gbk(text, len, narrow[0]);
        wide_to_acp(text ? L"abc" : nullptr, len, narrow[1]);
        assign_narrow(text, len, narrow[2]);
        EXPECT_EQ(wide[0] + wide[1] + wide[2], L"") << len;
        EXPECT_EQ(narrow[0] + narrow[1] + narrow[2], "") << len;
    }
}

}  // namespace
}  // namespace quarven
