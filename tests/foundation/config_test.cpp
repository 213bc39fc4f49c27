/*
 * Writes settings files byte by byte, loads them and looks at what can be read back. The fixture
 * holds one config object and the directory its file is written to, so a test can load several
 * times and see what is left from before. The cases cover encodings, line syntax, numbers and the
 * modified flag; the last one turns to config_ex, which gets a directory instead of a file.
 */
#include "foundation/config.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "foundation/config_ex.h"
#include "support/temp_directory.h"

namespace zv::config {
namespace {

// The bytes as they lie in memory, two for each unit on Windows, without a mark in front.
std::string as_utf16(std::wstring_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)};
}

class Config : public testing::Test {
protected:
    void load(std::string_view bytes) {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(settings.load(directory.write(L"settings.ini", bytes).c_str()));
    }

    std::wstring get(const std::wstring& section, const std::wstring& key) const {
        // The fallback differs from an empty value, so a missing key and an empty one can be told
        // apart.
        return settings.get_string(section, key, L"absent");
    }

    temp_directory directory;
    config settings;
};

TEST_F(Config, ReadsLinesAlikeInEveryEncoding) {
    const std::wstring long_value(3000, L'v');
    const std::wstring text =
        L"early=1\r\n"
        L"[main] trailing=text\r\n"
        L"twice=first\r\n"
        L" spaced = out \r\n"
        L"comment=a#b#c\n"
        L"formula=a=b\n"
        L"empty=\n"
        L"re\rturn=dro\rpped\n"
        L"bare\n"
        L"[]\n"
        L"[open=1\n"
        L"[a]b]\n"
        L"key=bracket\n"
        L"[Main]\n"
        L"twice=other case\n"
        L"[main]\n"
        L"twice=second\n"
        L"unterminated=" +
        long_value;
    // A key before the first section is lost. A header ends at its last bracket, and neither an
    // empty nor an unclosed one changes the section. A line splits at its first equals sign, keeps
    // its spaces, loses its carriage returns and is cut at its last #, so a#b#c gives a#b. Of two
    // equal keys the later wins, and case matters.
    const std::wstring expected[][3] = {
        {L"", L"early", L"absent"},
        {L"main", L"early", L"absent"},
        {L"main", L"[main] trailing", L"absent"},
        {L"main", L"twice", L"second"},
        {L"Main", L"twice", L"other case"},
        {L"main", L"spaced", L"absent"},
        {L"main", L" spaced ", L" out "},
        {L"main", L"comment", L"a#b"},
        {L"main", L"formula", L"a=b"},
        {L"main", L"empty", L""},
        {L"main", L"return", L"dropped"},
        {L"main", L"bare", L"absent"},
        {L"main", L"[open", L"1"},
        {L"a]b", L"key", L"bracket"},
        {L"main", L"unterminated", long_value},
    };
    // The same text three times. The odd byte at the end is half a unit and must not show up in
    // the last value.
    const std::pair<const char*, std::string> files[] = {
        {"system code page", {text.begin(), text.end()}},
        {"UTF-16", as_utf16(text)},
        {"UTF-16 with a mark and an odd byte", "\xFF\xFE" + as_utf16(text) + "x"},
    };
    for (const auto& [encoding, bytes] : files) {
        load(bytes);
        for (const auto& [section, key, value] : expected) {
            EXPECT_EQ(get(section, key), value) << encoding << ": " << testing::PrintToString(key);
        }
    }
}

TEST_F(Config, TheFirstTwoBytesChooseTheEncoding) {
    // 0x1A ends a file that is read in text mode, and 0xFF as a signed char equals EOF. The key
    // behind them must still be found.
    load("[s]\nend=\xFF\x1A\nkey=\xD6\xD0");
    // In code page 936 the two bytes are one character; elsewhere the test expects one character
    // for each.
    EXPECT_EQ(get(L"s", L"key"), GetACP() == 936 ? L"\x4E2D" : L"\xD6\xD0");

    // The bytes of these units are line ends when they are read one by one.
    load(as_utf16(L"\xFEFF[s]\nkey=\x4E0A\x0D0A\xFFFF!"));
    EXPECT_EQ(get(L"s", L"key"), L"\x4E0A\x0D0A\xFFFF!");

    // There is no mark and the first unit has no zero byte, so the text is not taken for UTF-16
    // and its section is not recognised.
    load(as_utf16(L"\x4E2D\n[s]\nkey=1"));
    EXPECT_EQ(get(L"s", L"key"), L"absent");
}

TEST_F(Config, NumbersEndAtTheFirstOtherCharacter) {
    const std::pair<std::string, int32_t> cases[] = {
        {"65536 # larger", 65536}, {" \t-12kb", -12}, {"0x10", 0}, {"abc", 0}, {"", 0}};
    for (const auto& [text, number] : cases) {
        load("[s]\nkey=" + text);
        // The default 7 is for a missing key. A value without leading digits, such as abc, gives
        // 0.
        EXPECT_EQ(settings.get_int(L"s", L"key", 7), number) << text;
    }
    EXPECT_EQ(settings.get_int(L"s", L"other", 262144), 262144);
}

TEST_F(Config, EveryLoadStartsEmpty) {
    // Files of no bytes and of one byte lack the two that choose the encoding. They still load,
    // and the old value is gone.
    for (const char* too_short : {"", "["}) {
        settings.set_string(L"s", L"key", L"old");
        load(too_short);
        EXPECT_EQ(get(L"s", L"key"), L"absent");
    }
    settings.set_string(L"s", L"key", L"old");
    // A failed load also empties the settings and resets the modified flag that set_string had
    // raised.
    EXPECT_FALSE(settings.load((directory.wide_path() + L"missing.ini").c_str()));
    EXPECT_EQ(get(L"s", L"key"), L"absent");
    EXPECT_FALSE(settings.modified());
}

TEST_F(Config, OnlyARealChangeCountsAsModified) {
    // A new value, a new key with an empty value, and a new section whose key and value are both
    // empty. The last two must count although nothing but empty text is stored.
    const std::wstring changes[][3] = {{L"s", L"key", L"2"}, {L"s", L"new", L""}, {L"t", L"", L""}};
    for (const auto& [section, key, value] : changes) {
        load("[s]\nkey=1");
        settings.set_string(L"s", L"key", L"1");
        EXPECT_FALSE(settings.modified());

        settings.set_string(section, key, value);
        // Setting the same value again must not take the flag back.
        settings.set_string(section, key, value);
        EXPECT_TRUE(settings.modified());
        EXPECT_EQ(get(section, key), value);
    }
}

TEST_F(Config, TheLibrarysSettingsNeverComeFromTheCurrentDirectory) {
    directory.write("QuarvenService.ini", "[cfg_file]\nbuffer_len=524288\n");
    const auto buffer_len = [](const quarven::config_ex& library_settings) {
        return library_settings.get_int(L"cfg_file", L"buffer_len", 7);
    };
    ASSERT_TRUE(SetCurrentDirectoryA(directory.path().c_str()));
    EXPECT_EQ(buffer_len(quarven::config_ex(directory.wide_path())), 524288);
    // The current directory holds a matching file, so getting 7 here shows that an empty path is
    // not looked up relative to it.
    EXPECT_EQ(buffer_len(quarven::config_ex(L"")), 7);
    EXPECT_EQ(buffer_len(quarven::config_ex_instance()), 7);
    // Steps out again, because Windows does not delete a directory that is a process's current
    // one.
    SetCurrentDirectoryA("..");
}

}  // namespace
}  // namespace zv::config
