#include "services/charset/detection.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "services/charset/charset_analyser.h"
#include "services/charset/com.h"
#include "services/charset/well_formed.h"

namespace quarven {
namespace {

constexpr char chinese_utf8[] = "\xE4\xB8\xAD\xE6\x96\x87";
constexpr char chinese_gbk[] = "\xD6\xD0\xCE\xC4";

// An IMultiLanguage2 as COM lays it out, with only the three methods that detection may call.
struct fake_mlang {
    IMultiLanguage2* as_interface() { return reinterpret_cast<IMultiLanguage2*>(this); }

    static ULONG WINAPI add_ref(fake_mlang* self) { return ++self->references; }
    static ULONG WINAPI release(fake_mlang* self) { return --self->references; }
    static HRESULT WINAPI detect(fake_mlang* self, DWORD flags, DWORD preferred, char* text,
                                 INT* length, DetectEncodingInfo* guesses, INT* count) {
        EXPECT_EQ(flags, 0u);
        EXPECT_EQ(preferred, 0u);
        EXPECT_EQ(*count, 8);
        self->asked.emplace_back(text, *length);
        guesses[0] = {0, 932, 100, self->confidence};
        guesses[1] = {0, 950, 100, 100};
        *count = self->guess_count;
        return self->result;
    }

    static void* const* method_table() {
        static const auto table = [] {
            std::array<void*, 23> methods{};
            methods[1] = reinterpret_cast<void*>(add_ref);
            methods[2] = reinterpret_cast<void*>(release);
            methods[22] = reinterpret_cast<void*>(detect);
            return methods;
        }();
        return table.data();
    }

    void* const* methods = method_table();
    HRESULT result = S_OK;
    INT guess_count = 2;
    INT confidence = 100;
    ULONG references = 0;
    std::vector<std::string> asked;
};

TEST(CharsetAnalyser, TakesTheFirstGuessWhenItIsConfident) {
    const struct {
        HRESULT result;
        INT guess_count, confidence;
        uint32_t code_page;
    } cases[] = {{S_OK, 2, 51, 932}, {S_OK, 2, 50, 0},    {S_OK, 2, -1, 932},
                 {S_OK, 0, 100, 0},  {E_FAIL, 2, 100, 0}, {S_FALSE, 1, 100, 932}};
    charset_analyser analyser;
    for (const auto& c : cases) {
        fake_mlang mlang;
        mlang.result = c.result;
        mlang.guess_count = c.guess_count;
        mlang.confidence = c.confidence;
        analyser.attach(mlang.as_interface());
        EXPECT_EQ(analyser.detect(chinese_utf8), c.code_page) << "case " << &c - cases;
        analyser.detach();
        EXPECT_EQ(mlang.asked, std::vector<std::string>{chinese_utf8});
    }
    EXPECT_EQ(analyser.detect(chinese_utf8), 0u) << "with nothing attached";
}

TEST(CharsetAnalyser, DecidesByItselfOnceMlangSaysItCannot) {
    charset_analyser analyser;
    fake_mlang mlang;
    mlang.result = E_NOTIMPL;
    analyser.attach(mlang.as_interface());
    EXPECT_EQ(analyser.detect(chinese_utf8), 65001u);
    EXPECT_EQ(analyser.detect(chinese_gbk), 0u);
    analyser.detach();
    EXPECT_EQ(analyser.detect(chinese_utf8), 65001u);
    EXPECT_EQ(mlang.asked.size(), 1u);
}

TEST(CharsetAnalyser, EachThreadHoldsItsOwnFirstPointerUntilItsLastDetach) {
    charset_analyser analyser;
    fake_mlang first, nested, others;
    analyser.attach(first.as_interface());
    analyser.attach(nested.as_interface());
    std::thread([&] {
        EXPECT_EQ(analyser.detect("unattached"), 0u);
        analyser.attach(others.as_interface());
        analyser.detect("theirs");
        analyser.detach();
    }).join();
    analyser.detach();
    analyser.detect("mine");
    EXPECT_EQ(first.references, 1u);
    analyser.detach();

    EXPECT_EQ(first.asked, std::vector<std::string>{"mine"});
    EXPECT_EQ(others.asked, std::vector<std::string>{"theirs"});
    for (const fake_mlang* each : {&first, &nested, &others}) EXPECT_EQ(each->references, 0u);
}

bool thread_is_in_com() {
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    return CoGetApartmentType(&type, &qualifier) != CO_E_NOTINITIALIZED;
}

TEST(CodepageDetector, EntersComOnlyBeyondAsciiAndLeavesItAsItWas) {
    // Attached first, the fake does the detecting, so the real MLang never gets to decline.
    fake_mlang mlang;
    charset_analyser::instance().attach(mlang.as_interface());
    {
        codepage_detector detector;
        EXPECT_EQ(detector.detect("plain.txt"), 65001u);
        EXPECT_FALSE(thread_is_in_com());
        EXPECT_EQ(detector.detect(chinese_gbk), 932u);
        EXPECT_TRUE(thread_is_in_com()) << "it stays for the next text";
    }
    EXPECT_FALSE(thread_is_in_com());

    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    EXPECT_EQ(detect_codepage(chinese_gbk), 932u);
    EXPECT_TRUE(thread_is_in_com()) << "the host's own apartment";
    CoUninitialize();

    charset_analyser::instance().detach();
    EXPECT_EQ(mlang.references, 0u);
}

TEST(WellFormedUtf8, AcceptsExactlyTheShortestFormsOfScalarValues) {
    for (const char* text : {"", "a\xC2\x80", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80",
                             "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"}) {
        EXPECT_TRUE(is_well_formed_utf8(text)) << testing::PrintToString(text);
    }
    for (const char* text :
         {"\x80", "caf\xE9", "\xC3(", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xED\xBF\xBF",
          "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"}) {
        EXPECT_FALSE(is_well_formed_utf8(text)) << testing::PrintToString(text);
    }
    EXPECT_FALSE(is_well_formed_utf8({chinese_utf8, 5}));
}

}  // namespace
}  // namespace quarven
