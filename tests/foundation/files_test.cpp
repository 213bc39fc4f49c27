/*
 * Exercises the file class and the path functions on real files in temporary directories. A
 * failure of the class arrives as an exception whose code and text are compared, while the path
 * functions answer with a bool or, for a size, with UINT64_MAX. The last two tests deal with names
 * that are hard to pass on: those with bytes of the system code page and those longer than Windows
 * normally accepts.
 */
#include <gmock/gmock.h>

#include "foundation/file_ex.h"
#include "foundation/file_system.h"
#include "support/temp_directory.h"

namespace quarven {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

// The error code with which opening fails, or 0.
uint32_t open_error(const std::string& path, int mode) {
    // The file is closed again on leaving the block, so the attempt holds nothing open that could
    // disturb the next one. Some modes do leave a new file behind.
    try {
        const file_ex file(path, mode);
        return 0;
    } catch (const file_exception& failure) {
        return failure.error_code();
    }
}

TEST(File, TheModeDecidesAboutCreatingAndSharing) {
    const struct {
        int mode;
        uint32_t if_missing, if_present, beside_a_writer;
        uint64_t size_afterwards;
    } cases[] = {
        {0, 2, 0, 32, 4}, {1, 0, 80, 80, 4}, {2, 0, 0, 32, 0}, {3, 2, 0, 0, 4}, {9, 2, 0, 32, 4},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.mode);
        // Every row needs a fresh directory, since modes 1 and 2 create the missing file.
        const temp_directory directory;
        EXPECT_EQ(open_error(directory.path() + "missing", expected.mode), expected.if_missing);
        EXPECT_EQ(open_error(directory.write("present", "data"), expected.mode),
                  expected.if_present);
        EXPECT_EQ(get_file_size(directory.wide_path() + L"present"), expected.size_afterwards);

        // Stays open until the end of the round, so the next line opens a file that is in use.
        const file_ex writer(directory.write("busy", ""), 0);
        EXPECT_EQ(open_error(directory.path() + "busy", expected.mode), expected.beside_a_writer);
    }
}

TEST(File, ReadsFromWhereItSeeks) {
    const temp_directory directory;
    file_ex file(directory.write("digits", "0123456789"), file_ex::read_only);
    EXPECT_EQ(file.length(), 10u);

    char text[9] = {};
    file.seek(2);
    file.read_exact(text, 3);
    EXPECT_STREQ(text, "234");
    // Eight bytes are asked for at position 5 and five are left. The buffer started as zeros and
    // held three characters, so the text still ends after the fifth.
    EXPECT_EQ(file.read(text, 8), 5u);
    EXPECT_STREQ(text, "56789");

    // Cut to 32 bits, the last position would be 2 and the read would find data. The middle one
    // has a low half of all ones, which must not pass for a failed seek.
    for (const uint64_t past_the_end : {11ull, 0xFFFF'FFFFull, 0x1'0000'0002ull}) {
        file.seek(past_the_end);
        EXPECT_EQ(file.read(text, 8), 0u) << past_the_end;
    }
}

TEST(File, FailuresSayWhatWentWrong) {
    const temp_directory directory;
    const std::string missing = directory.path() + "missing";
    EXPECT_THAT([&] { file_ex(missing, file_ex::read_only); },
                ThrowsMessage<io_exception>("open file:" + missing + " error , error code: 2"));

    file_ex file(directory.write("short", "abc"), file_ex::read_only);
    char text[4];
    // The file has three bytes. read reports a short count in its return value, but read_exact
    // throws.
    EXPECT_THAT([&] { file.read_exact(text, 4); },
                ThrowsMessage<file_exception>(
                    StartsWith("while read file, only success read part data, error code: ")));
    // As a signed offset this is -1, a place before the start of the file.
    EXPECT_THAT([&] { file.seek(UINT64_MAX); },
                ThrowsMessage<file_exception>(StartsWith("set file pos error, error code: ")));
    // The code is printed unsigned; as a signed number it would come out negative.
    EXPECT_STREQ(file_exception("text", 0x80004005).what(), "text, error code: 2147500037");
}

TEST(FileSystem, TellsFilesDirectoriesAndNothingApart) {
    const temp_directory directory;
    directory.write("empty.bin", "");
    directory.write("folder\\inner", "");
    const struct {
        std::string name;
        bool exists, directory;
    } cases[] = {{"empty.bin", true, false},
                 {"folder", true, true},
                 {"missing", false, false},
                 {"*.bin", true, false},
                 {"*.txt", false, false}};
    for (const auto& expected : cases) {
        EXPECT_EQ(file_exists(directory.path() + expected.name), expected.exists) << expected.name;
        EXPECT_EQ(is_directory(directory.path() + expected.name), expected.directory)
            << expected.name;
    }
    EXPECT_EQ(get_file_size(directory.wide_path() + L"empty.bin"), 0u);
    // An empty file has size 0, so a missing one needs a value of its own.
    EXPECT_EQ(get_file_size(directory.wide_path() + L"missing"), UINT64_MAX);
}

TEST(FileSystem, CreatesOneNewDirectoryAtATime) {
    const temp_directory directory;
    // The parent is missing and is not created along the way. An existing directory is a failure
    // too, as the second attempt at a shows.
    EXPECT_FALSE(create_directory(directory.path() + "a\\b"));
    EXPECT_TRUE(create_directory(directory.path() + "a"));
    EXPECT_FALSE(create_directory(directory.path() + "a"));
    EXPECT_TRUE(create_directory(directory.path() + "a\\b"));
}

TEST(FileSystem, NarrowPathsAreInTheSystemCodePage) {
    const temp_directory directory;
    // Created under its wide name and then reached through the bytes D6 D0, so the test passes if
    // the narrow functions convert with the system code page.
    directory.write(GetACP() == 936 ? L"\x4E2D\\file" : L"\xD6\xD0\\file", "abc");
    const std::string folder = directory.path() + "\xD6\xD0";
    EXPECT_TRUE(is_directory(folder));
    EXPECT_TRUE(file_exists(folder + "\\file"));
    EXPECT_EQ(file_ex(folder + "\\file", file_ex::read_only).length(), 3u);
    EXPECT_TRUE(create_directory(folder + "\\new"));
}

// Wine takes a long path as it is, so these names end in a dot, which only the prefix keeps.
TEST(FileSystem, ReachesLongPathsWithOrWithoutThePrefix) {
    const temp_directory directory;
    const std::wstring outer = directory.wide_path() + std::wstring(150, L'a');
    const std::wstring inner = outer + L'\\' + std::wstring(150, L'b') + L'.';
    const std::wstring prefixed = LR"(\\?\)" + inner;
    ASSERT_TRUE(create_directory(outer));
    ASSERT_TRUE(create_directory(inner));
    // Looks under the prefixed name, where the final dot counts. If the directory had been created
    // without the prefix, its name would have lost the dot and would not be found here.
    ASSERT_NE(GetFileAttributesW(prefixed.c_str()), INVALID_FILE_ATTRIBUTES);
    for (const std::wstring& folder : {inner, prefixed}) {
        EXPECT_TRUE(is_directory(folder));
        { const file_ex file(folder + L"\\file", file_ex::create_always); }
        EXPECT_EQ(get_file_size(folder + L"\\file"), 0u);
        // Lets the second round start without the file and leaves the directory empty, which its
        // removal below requires.
        EXPECT_TRUE(DeleteFileW((prefixed + L"\\file").c_str()));
    }
    RemoveDirectoryW(prefixed.c_str());
}

}  // namespace
}  // namespace quarven
