#include "services/torrent/bencode.h"

#include <gtest/gtest.h>

namespace quarven {
namespace {

using namespace std::literals;

// The bytes taken and the canonical form.
using decoded = std::pair<int32_t, std::string>;
const decoded refused = {-1, ""};

decoded decode(std::string_view text) {
    CZBCObj* value = nullptr;
    const int32_t taken = CreateAndDecode(text.data(), text.size(), &value);
    const std::unique_ptr<CZBCObj> owner(value);
    return {taken, value ? value->Encode() : ""};
}

TEST(Bencode, DecodesLenientlyAndEncodesCanonically) {
    const std::pair<std::string_view, decoded> cases[] = {
        {"le", {2, "le"}},
        {"detrailing", {2, "de"}},
        {"i007e", {5, "i7e"}},
        {"i-e", {3, "i0e"}},
        {"i-9223372036854775808e", {22, "i-9223372036854775808e"}},
        {"i18446744073709551617e", {22, "i1e"}},
        {"0:e", {2, "0:"}},
        {"03x:a\0cde"sv, {7, "3:a\0c"s}},
        {"d1:ai1e1:ai2ee", {14, "d1:ai2ee"}},
        {"d1:\x80le2:able1:alee", {18, "d1:ale2:able1:\x80lee"}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(decode(text), expected) << text;

    CZBCString signed_length;
    EXPECT_EQ(signed_length.DecodeString(" +2:abc"), 6);
    EXPECT_EQ(signed_length.GetValue(), "ab");
    EXPECT_EQ(signed_length.DecodeString("-2:abc"), -1);
}

TEST(Bencode, RefusesMalformedAndTruncatedText) {
    for (const char* text : {"x", "\xE9", "ie", "i+5e", "i1-e", "0:", "5:abc", "2147483647:a",
                             "4294967297:a", "d3:fooe", "di1ei2ee", "d+1:ai1ee"}) {
        EXPECT_EQ(decode(text), refused) << text;
    }
    const std::string_view whole = "d1:ali55e2:xye1:bdee";
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_EQ(decode(whole.substr(0, length)), refused) << length;
    }
}

TEST(Bencode, AFailedContainerIsLeftEmpty) {
    CZBCDict dictionary;
    ASSERT_EQ(dictionary.DecodeString("d1:ai1ee"), 8);
    EXPECT_EQ(dictionary.DecodeString("d1:bi1e1:c"), -1);
    EXPECT_EQ(dictionary.Encode(), "de");

    CZBCList list;
    EXPECT_EQ(list.DecodeString("li1e"), -1);
    EXPECT_EQ(list.Encode(), "le");
}

TEST(Bencode, NestsTo256Levels) {
    for (const char* opening : {"l", "d1:k"}) {
        const auto nested = [&](int levels) {
            std::string text;
            for (int i = 0; i < levels; ++i) text += opening;
            return text + "i0e" + std::string(levels, 'e');
        };
        EXPECT_EQ(decode(nested(256)).second, nested(256));
        EXPECT_EQ(decode(nested(257)), refused);
        EXPECT_EQ(decode(nested(200'000)), refused);
    }
}

}  // namespace
}  // namespace quarven
