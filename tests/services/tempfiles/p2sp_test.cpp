#include <windows.h>

#include <gmock/gmock.h>

#include <bit>

#include "quarven_client.h"
#include "support/temp_directory.h"

namespace {

using namespace std::string_literals;

// The status and the value written, which is 7 when there is none.
using answer = std::pair<int32_t, uint32_t>;
constexpr answer absent{0, 0}, present{0, 1}, failed{int32_t(0x80004005), 7};

answer probe(const std::string& target, decltype(&is_tempfile_exist) function = is_tempfile_exist) {
    uint32_t exists = 7;
    const int32_t status = function((target + 'X').data(), target.size(), &exists);
    return {status, exists};
}

std::string header(char version, char flag) {
    return version + "\0\0\0"s + "sizesize" + flag;
}

TEST(P2spFiles, TheHeaderSaysWhereTheDataLies) {
    const std::string version_0 = "\0\0\0\0\x02\0"s + std::string(32, 'p');
    const struct {
        std::string cfg;
        std::vector<std::string> suffixes;  // Of the files beside it.
        answer expected;
    } cases[] = {
        {header(1, 1), {".qd"}, present},
        {header(2, 9), {""}, absent},
        {header(3, 0), {""}, present},
        {header(3, 0), {".qd"}, absent},
        {header(1, 1) + std::string(600'000, 'x'), {".qd"}, present},
        {version_0, {".qd"}, present},
        {version_0, {""}, absent},
        // Data in pieces: the search passes over its first match, and over folders.
        {header(1, 1), {".qd.1"}, absent},
        {header(1, 1), {".qd.1", ".qd.2"}, present},
        {header(1, 1), {".qd.d1\\f", ".qd.d2\\f", ".qd.d3\\f"}, absent},
        {"", {".qd"}, failed},
        {header(4, 1), {".qd"}, failed},
        {header(1, 1).substr(0, 12), {".qd"}, failed},
        {version_0.substr(0, 37), {".qd"}, failed},
    };
    for (const auto& test : cases) {
        const temp_directory dir;
        const std::string name = "\xD6\xD0";
        for (const std::string& suffix : test.suffixes) dir.write(name + suffix, "");
        EXPECT_EQ(probe(dir.path() + name), absent) << "before there is a configuration file";
        dir.write(name + ".qd.cfg", test.cfg);
        EXPECT_EQ(probe(dir.path() + name), test.expected) << "case " << &test - cases;
    }
}

TEST(P2spFiles, AConfigurationFileThatTheEngineHoldsFailsTheProbe) {
    const temp_directory dir;
    const std::string cfg = dir.write("a.qd.cfg", header(1, 1));
    const HANDLE engine =
        CreateFileA(cfg.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(probe(dir.path() + "a"), failed);
    CloseHandle(engine);
}

// Settings are read once, from beside the DLL, so each value gets a copy of the DLL.
TEST(P2spFiles, ATinyOrSenselessBufferLenStillReadsTheFile) {
    char library[MAX_PATH];
    ASSERT_TRUE(GetModuleFileNameA(GetModuleHandleA("quarven_client.dll"), library, MAX_PATH));
    for (const char* buffer_len : {"1", "13", "0", "-5"}) {
        const temp_directory dir;
        dir.write("QuarvenService.ini", "[cfg_file]\r\nbuffer_len="s + buffer_len + "\r\n");
        dir.write("a.qd.cfg", header(1, 1));
        dir.write("a.qd", "");
        const std::string copy = dir.path() + "copy.dll";
        ASSERT_TRUE(CopyFileA(library, copy.c_str(), TRUE));
        const HMODULE module = LoadLibraryA(copy.c_str());
        ASSERT_TRUE(module);
        const auto function = std::bit_cast<decltype(&is_tempfile_exist)>(
            GetProcAddress(module, "is_tempfile_exist"));
        EXPECT_EQ(probe(dir.path() + "a", function), present) << buffer_len;
        FreeLibrary(module);
    }
}

TEST(P2spFiles, NullArgumentsAreRefused) {
    uint32_t exists;
    EXPECT_EQ(is_tempfile_exist(nullptr, 0, &exists), -11);
    EXPECT_EQ(is_tempfile_exist("", 0, nullptr), -11);
}

}  // namespace
