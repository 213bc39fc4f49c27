/*
 * Tests the functions that take paths apart, the switch to the long form and the lookup of the
 * module's own path. The splitting functions work on the text alone and accept null; their other
 * output is the thread's last error, which has a test of its own.
 */
#include "foundation/paths.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "foundation/own_module.h"

namespace quarven {
namespace {

TEST(Paths, SplitAtTheLastSeparatorOfEitherKind) {
    const struct {
        const wchar_t* path;
        std::wstring name, directory, parent;
    } cases[] = {
        {LR"(C:\a\b)", L"b", LR"(C:\a\)", LR"(C:\a\)"},
        {LR"(C:\a\b\)", L"", LR"(C:\a\b\)", LR"(C:\a\)"},
        {LR"(a\b/c)", L"c", LR"(a\b/)", LR"(a\b/)"},
        {LR"(a/b\c)", L"c", LR"(a/b\)", LR"(a/b\)"},
        {L"a//", L"", L"a//", L"a/"},
        {LR"(C:\)", L"", LR"(C:\)", L""},
        {L"name", L"name", L"", L""},
        {L"", L"", L"", L""},
        {nullptr, L"", L"", L""},
    };
    for (const auto& [path, name, directory, parent] : cases) {
        SCOPED_TRACE(testing::PrintToString(path));
        EXPECT_EQ(file_name_of(path), name);
        EXPECT_EQ(directory_of(path), directory);
        EXPECT_EQ(parent_directory(path), parent);
    }
}

TEST(Paths, OnlyAMissingSeparatorSetsTheLastError) {
    const auto error_after = [](auto function, const wchar_t* path) {
        // 7 is a marker: finding it afterwards means that the function did not touch the last
        // error.
        SetLastError(7);
        function(path);
        return GetLastError();
    };
    for (const auto function : {directory_of, parent_directory}) {
        EXPECT_EQ(error_after(function, L"name"), 20100001u);
        EXPECT_EQ(error_after(function, L"a/b"), 7u);
        EXPECT_EQ(error_after(function, L""), 7u);
        EXPECT_EQ(error_after(function, nullptr), 7u);
    }
    // The path has a separator, but it is the final one that is dropped first, so the parent
    // lookup finds none.
    EXPECT_EQ(error_after(parent_directory, LR"(C:\)"), 20100001u);
    EXPECT_EQ(error_after(file_name_of, L"name"), 7u);
}

TEST(Paths, GetTheirLongFormFrom260Characters) {
    const std::pair<std::wstring, std::wstring> beginnings[] = {
        {LR"(C:\)", LR"(\\?\C:\)"},
        {LR"(\\server\share\)", LR"(\\?\UNC\server\share\)"},
        {LR"(\\.\C:\)", LR"(\\?\C:\)"},
        {LR"(\\?\C:\)", LR"(\\?\C:\)"},
        {LR"(\\?\UNC\server\share\)", LR"(\\?\UNC\server\share\)"},
    };
    for (const auto& [given, long_form] : beginnings) {
        // Fills the path up to 259 characters, which with the terminating null just fit into
        // MAX_PATH. That path stays as it is; with one more character it takes the long form,
        // where a network path gets UNC in place of its first two backslashes.
        const std::wstring rest(259 - given.size(), L'x');
        EXPECT_EQ(to_long_path(given + rest), given + rest);
        EXPECT_EQ(to_long_path(given + rest + L'y'), long_form + rest + L'y');
    }
}

TEST(Paths, TheOwnModuleIsTheOneThatHoldsTheCode) {
    wchar_t program[MAX_PATH];
    ASSERT_NE(GetModuleFileNameW(nullptr, program, MAX_PATH), 0u);
    EXPECT_EQ(own_module_path(), program);
    // The directory ends in a separator, so the file name can follow directly. This ties the test
    // to a program of that name.
    EXPECT_EQ(own_module_directory() + L"foundation_test.exe", program);
}

}  // namespace
}  // namespace quarven
