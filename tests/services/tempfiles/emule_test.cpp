/*
 * Checks how the temporary file and the cfg file of an ed2k download are named, and when they
 * count as existing. A link, a save directory, a cfg directory and a file name go in; paths
 * returns the two resulting paths, and probe the yes or no. Most tests use real files, because the
 * choice of cfg directory depends on what is on disk and the answer on the end of the temporary
 * file. One link serves them all, so its size and hash decide which trailers match.
 */
#include <windows.h>

#include <gmock/gmock.h>

#include "quarven_client.h"
#include "support/temp_directory.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The name in the link appears in no expected path; names come from the separate argument. The
// hash gives the cfg file its name, in capitals.
const std::string file_link = "ed2k://|file|in-link|9|abababababababababababababababab|/";
const std::string cfg_name = "ABABABABABABABABABABABABABABABAB.cfg";

uint32_t probe(const std::string& save_dir, const std::string& cfg_dir, const std::string& name) {
    uint32_t exists = 7;
    EXPECT_EQ(is_emule_temp_file_exist(file_link.data(), file_link.size(), save_dir.data(),
                                       save_dir.size(), cfg_dir.data(), cfg_dir.size(), name.data(),
                                       name.size(), &exists),
              0);
    return exists;
}

// The two slots, each without the NULs that fill it.
std::vector<std::string> paths(const std::string& save_dir, const std::string& cfg_dir,
                               const std::string& name) {
    char* list = nullptr;
    uint32_t count = 0;
    EXPECT_EQ(
        get_temp_file_list(file_link.data(), file_link.size(), save_dir.data(), save_dir.size(),
                           cfg_dir.data(), cfg_dir.size(), name.data(), name.size(), &list, &count),
        0);
    std::vector<std::string> slots;
    for (uint32_t i = 0; i < count; ++i) {
        // Slots are 1024 bytes apart. The whole slot is copied and only the NULs at its end are
        // removed, so one inside the path would show. In an empty slot the search finds nothing,
        // and npos + 1 is 0, which erases everything.
        std::string& slot = slots.emplace_back(list + 1024 * i, 1024);
        slot.erase(slot.find_last_not_of('\0') + 1);
    }
    EXPECT_EQ(release_temp_file_list(list), 0);
    return slots;
}

// Builds 28 bytes: the size 9 from file_link as eight bytes, the hash as sixteen equal bytes, and
// a four-byte count, all little-endian. The count is 24 by default, the length of the two fields
// before it.
std::string trailer(char md4_byte, char count = 24) {
    return "\x09\0\0\0\0\0\0\0"s + std::string(16, md4_byte) + count + "\0\0\0"s;
}

TEST(EmuleFiles, AreNamedAsTheEngineNamesThem) {
    // Eight characters are replaced by x, but the quotation mark is kept.
    EXPECT_THAT(paths("C:\\dl\\", "", "?/\\|<>:*\"a"),
                ElementsAre("C:\\dl\\xxxxxxxx\"a.emule.qd", "C:\\dl\\" + cfg_name));
    EXPECT_EQ(paths("C:\\dl\\", "", "").at(0), "C:\\dl\\noname.emule.qd");
    // Replacement goes byte by byte, so a backslash is replaced even where it is the second byte
    // of a character.
    EXPECT_EQ(paths("C:\\dl\\", "", "\x81\x5C").at(0), "C:\\dl\\\x81x.emule.qd");
    EXPECT_EQ(paths("C:\\dl\\", "", std::string(200, 'n')).at(0),
              "C:\\dl\\" + std::string(190, 'n') + ".emule.qd");
    // Directory and name share 196 characters. "C:\dl\" takes 6 and leaves 190 for the name; a
    // directory of 196 leaves none, so the name becomes "noname". One more and the directory is
    // dropped from both paths, while the name stays.
    const std::string longest_dir(196, 'd');
    EXPECT_EQ(paths(longest_dir, "", "a").at(0), longest_dir + "noname.emule.qd");
    EXPECT_THAT(paths(longest_dir + "d", "", "a"), ElementsAre("a.emule.qd", cfg_name));
}

TEST(EmuleFiles, TheCfgDirIsUsedWhenItCanBeMadeAndTheSaveDirHasNoCfgFile) {
    const temp_directory dir;
    const std::string cfg_dir = dir.path() + "cfg\\";
    // Two levels are missing here, and only one would be made, so the path falls back to the save
    // directory.
    EXPECT_EQ(paths(dir.path(), cfg_dir + "deeper\\", "a").at(1), dir.path() + cfg_name);
    EXPECT_EQ(paths(dir.path(), cfg_dir, "a").at(1), cfg_dir + cfg_name);
    EXPECT_NE(GetFileAttributesA(cfg_dir.c_str()), INVALID_FILE_ATTRIBUTES);
    dir.write(cfg_name, "");
    EXPECT_EQ(paths(dir.path(), cfg_dir, "a").at(1), dir.path() + cfg_name);
}

TEST(EmuleFiles, APathTooLongForItsSlotIsCut) {
    const temp_directory dir;
    std::string cfg_dir = dir.path();
    while (cfg_dir.size() < 1024) {
        cfg_dir += std::string(200, 'd') + '\\';
        paths(dir.path(), cfg_dir, "a");  // Makes one more level.
    }
    // The directory alone fills the slot up to its terminator, so nothing is left of the file
    // name.
    EXPECT_EQ(paths(dir.path(), cfg_dir, "a").at(1), cfg_dir.substr(0, 1023));
}

TEST(EmuleFiles, ExistOnlyWhenBothDo) {
    const temp_directory dir;
    const std::string name = "\xD6\xD0.avi", cfg_dir = dir.path() + "cfg\\";
    dir.write(name + ".emule.qd", "");
    EXPECT_EQ(probe(dir.path(), cfg_dir, name), 0u);
    dir.write("cfg\\" + cfg_name, "");
    EXPECT_EQ(probe(dir.path(), cfg_dir, name), 1u);
    EXPECT_EQ(probe(dir.path(), cfg_dir, "other.avi"), 0u);
}

// The file is disowned when it ends in a well-formed trailer with another hash and has at least
// one byte before it. So the 28 bytes alone still count as the link's file, as does a trailer
// whose count is 25.
TEST(EmuleFiles, OnlyTheTrailerOfAnotherLinkDisownsThem) {
    const temp_directory dir;
    dir.write(cfg_name, "");
    const std::pair<std::string, uint32_t> cases[] = {
        {"data" + trailer('\xAB'), 1},
        {"d" + trailer('\xCD'), 0},
        {trailer('\xCD'), 1},
        {"data" + trailer('\xCD', 25), 1},
    };
    for (const auto& [contents, expected] : cases) {
        dir.write("a.emule.qd", contents);
        EXPECT_EQ(probe(dir.path(), "", "a"), expected) << testing::PrintToString(contents);
    }
}

TEST(EmuleFiles, TheTrailerIsReadWhileTheEngineWritesUnlessItSharesNothing) {
    const temp_directory dir;
    dir.write(cfg_name, "");
    const std::string path = dir.write("a.emule.qd", "data" + trailer('\xCD'));
    // The engine's handle is open for writing, so the probe can open the file only if it shares
    // writing itself. With no sharing it cannot be opened at all, the foreign trailer goes unread,
    // and the answer stays 1.
    for (const DWORD sharing : {FILE_SHARE_READ, 0}) {
        const HANDLE engine =
            CreateFileA(path.c_str(), GENERIC_WRITE, sharing, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_EQ(probe(dir.path(), "", "a"), sharing ? 0u : 1u);
        // Must be closed before the next round, because this handle does not share writing and
        // would make the second open fail.
        CloseHandle(engine);
    }
}

TEST(EmuleFiles, BadArgumentsAreRefused) {
    char stale = 0;
    char* list = &stale;
    uint32_t word = 7;
    // Each text in turn is null and the other three are empty, so every pointer is checked on its
    // own.
    for (int null_at = 0; null_at < 4; ++null_at) {
        const char* text[] = {"", "", "", ""};
        text[null_at] = nullptr;
        EXPECT_EQ(is_emule_temp_file_exist(text[0], 0, text[1], 0, text[2], 0, text[3], 0, &word),
                  -11);
        EXPECT_EQ(get_temp_file_list(text[0], 0, text[1], 0, text[2], 0, text[3], 0, &list, &word),
                  -11);
    }
    EXPECT_EQ(is_emule_temp_file_exist("", 0, "", 0, "", 0, "", 0, nullptr), -11);
    EXPECT_EQ(get_temp_file_list("", 0, "", 0, "", 0, "", 0, nullptr, &word), -11);
    EXPECT_EQ(get_temp_file_list("", 0, "", 0, "", 0, "", 0, &list, nullptr), -11);
    EXPECT_EQ(list, &stale);

    // For a bad link the list is set to null but the count is left alone; the probe below sets its
    // answer to 0. Releasing the null list is allowed and gives 0.
    EXPECT_EQ(get_temp_file_list("bad", 3, "", 0, "", 0, "", 0, &list, &word), 1);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(word, 7u);
    EXPECT_EQ(release_temp_file_list(list), 0);
    EXPECT_EQ(is_emule_temp_file_exist("bad", 3, "", 0, "", 0, "", 0, &word), int32_t(0x80070057));
    EXPECT_EQ(word, 0u);
}

}  // namespace
