/*
 * Checks the functions that look for a torrent's files on disk: whether its temporary files exist,
 * which data files are there, and which files the engine keeps beside the torrent. The fixture
 * makes a real directory, and each test writes a torrent and some files, names the torrent with
 * use_seed and then asks. Every fixture helper calls the narrow and the wide function together,
 * and take compares the two lists before it releases them.
 */
#include <windows.h>

#include <gmock/gmock.h>

#include <span>

#include "quarven_client.h"
#include "support/temp_directory.h"
#include "support/torrent_text.h"

namespace {

using namespace torrent_text;
using testing::ElementsAre;
using testing::IsEmpty;

// Of single_file("a.txt").
const std::string hash = "FA3671E2915FE9E91A61556FB0E70EE4A44A87BB";

// In the system code page a character takes at least one byte, so a buffer of the text's length is
// large enough; the second resize cuts it to what was converted.
std::wstring widen(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), wide.data(), wide.size()));
    return wide;
}

// Each entry as "dir|name".
using listing = std::vector<std::string>;

// Copies each entry by its lengths into strings of its own, so the result outlives the list. The
// bar cannot occur in a Windows file name and so marks where the directory ends.
template <class Char>
auto entries_of(const auto& list) {
    std::vector<std::basic_string<Char>> all;
    for (const auto& entry : std::span(list.entries, list.count)) {
        all.push_back(std::basic_string(entry.dir, entry.dir_len) + Char('|') +
                      std::basic_string(entry.name, entry.name_len));
    }
    return all;
}

// Takes the lists of the two widths, which must agree.
listing take(bt_data_file_list* narrow, bt_data_file_list_u* wide) {
    // A missing list becomes an entry that no test expects, so the test fails instead of reading
    // through a null pointer.
    if (!narrow || !wide) return {"no list"};
    const listing found = entries_of<char>(*narrow);
    std::vector<std::wstring> widened;
    for (const std::string& entry : found) widened.push_back(widen(entry));
    EXPECT_EQ(entries_of<wchar_t>(*wide), widened);
    EXPECT_EQ(release_bt_data_file_list(narrow), 0);
    EXPECT_EQ(release_bt_data_file_list_u(wide), 0);
    return found;
}

// The torrent's path and the two list pointers are shared by the helpers, so use_seed has to come
// before any of them. The pointers are members so that a test can preset them and see whether a
// failing call changes them. Nothing here releases them at the end; that is left to take.
class BtTempFiles : public testing::Test {
protected:
    void use_seed(const std::string& path) {
        seed = path;
        seed_u = widen(path);
    }

    // Each of these calls both widths and expects the same status of them.
    void probe(int32_t status, uint32_t expected) {
        // 7 is neither yes nor no, so a test that expects 7 checks that the call wrote nothing.
        uint32_t exists = 7, exists_u = 7;
        EXPECT_EQ(is_bt_tempfile_exist(seed.data(), seed.size(), &exists), status);
        EXPECT_EQ(is_bt_tempfile_exist_u(seed_u.data(), seed_u.size(), &exists_u), status);
        EXPECT_EQ(exists, expected);
        EXPECT_EQ(exists_u, expected);
    }

    void list_data(const std::string& dir, int32_t status) {
        const std::wstring dir_u = widen(dir);
        EXPECT_EQ(get_bt_data_file_list(dir.data(), dir.size(), seed.data(), seed.size(), &out),
                  status);
        EXPECT_EQ(get_bt_data_file_list_u(dir_u.data(), dir_u.size(), seed_u.data(), seed_u.size(),
                                          &out_u),
                  status);
    }

    void list_cfg(int32_t status) {
        EXPECT_EQ(get_bt_cfg_file_list(seed.data(), seed.size(), &out), status);
        EXPECT_EQ(get_bt_cfg_file_list_u(seed_u.data(), seed_u.size(), &out_u), status);
    }

    listing data_files(const std::string& dir) {
        list_data(dir, 0);
        // The exchange clears the members as take receives the lists, so a list that has been
        // released cannot be handed on again by a later call.
        return take(std::exchange(out, nullptr), std::exchange(out_u, nullptr));
    }

    listing cfg_files() {
        // This function reports success as 1, where the data list gives 0.
        list_cfg(1);
        return take(std::exchange(out, nullptr), std::exchange(out_u, nullptr));
    }

    // Has to be declared before root, whose initializer reads it; members are initialized in the
    // order of declaration.
    temp_directory directory;
    const std::string root = directory.path(), data = root + "data\\";
    std::string seed;
    std::wstring seed_u;
    bt_data_file_list* out = nullptr;
    bt_data_file_list_u* out_u = nullptr;
};

TEST_F(BtTempFiles, FindsTheEnginesFilesBesideTheTorrent) {
    // In code page 936 the name's first character ends in a backslash.
    use_seed(
        directory.write(GetACP() == 936 ? "\x81\\.torrent" : "\xE9.torrent", single_file("a.txt")));
    probe(0, 0);
    EXPECT_THAT(cfg_files(), IsEmpty());

    const std::string prefix = root + '|' + hash;
    directory.write(hash + ".bt.dat.qd", "x");
    directory.write(hash + ".bt.cfg", "");
    // An empty .bt.cfg and a .bt.dat.qd are enough to be listed but not for the probe, which
    // answers 1 only after the next two writes.
    probe(0, 0);
    EXPECT_THAT(cfg_files(), ElementsAre(prefix + ".bt.cfg", prefix + ".bt.dat.qd"));

    directory.write(hash + ".bt.dat", "x");
    directory.write(hash + ".bt.cfg", "x");
    probe(0, 1);
    EXPECT_THAT(cfg_files(),
                ElementsAre(prefix + ".bt.cfg", prefix + ".bt.dat", prefix + ".bt.dat.qd"));
}

// "both" exists in two forms and only the unfinished one is listed. "missing" has no file and is
// left out. The entry made with -1 ends the reading, so "unread" is not listed although its file
// exists.
TEST_F(BtTempFiles, ListsUnfinishedBeforeFinishedFormsAndTheTorrentLast) {
    use_seed(directory.write(
        "t.torrent", several_files({file({"sub", "both"}), file({"missing"}), file({"done"}),
                                    file({"broken"}, -1), file({"unread"})})));
    for (const std::string name : {"sub\\both", "sub\\both.bt.qd", "done", "unread", "t.torrent"}) {
        directory.write("data\\" + name, "");
    }
    EXPECT_THAT(data_files(data),
                ElementsAre(data + "sub\\|both.bt.qd", data + "|done", data + "|t.torrent"));

    // The directory is put before the name as it stands: "data" and "done" make "datadone".
    directory.write("datadone", "");
    EXPECT_THAT(data_files(root + "data"), ElementsAre(root + "data|done"))
        << "no separator is added";
}

// Each name would reach a file that is there if it were used carelessly. "..\outside" climbs out
// of the directory, the name with a NUL would be cut to "bystander", and *, ?, > and < act as
// wildcards in a Windows file search, where "*.bt.qd" would find other.bt.qd.
TEST_F(BtTempFiles, AHostileTorrentNamesNothingThatIsNotItsOwn) {
    directory.write("outside", "");
    directory.write("data\\bystander", "");
    directory.write("data\\other.bt.qd", "");
    for (const std::string& contents :
         {several_files(
              {file({"..", "outside"}), file({".."}), file({"."}), file({" "}), file({""})}),
          single_file("..\\outside"), single_file(std::string("bystander\0x", 11)),
          single_file("*"), single_file("bystande?"), single_file("bystande>"), single_file("<"),
          single_file("")}) {
        use_seed(directory.write("t.torrent", contents));
        EXPECT_THAT(data_files(data), IsEmpty()) << contents;
    }
    // The torrent is still the last one of the loop, with the empty name, and without a separator
    // the path is that of the directory itself.
    EXPECT_THAT(data_files(root + "data"), IsEmpty()) << "an empty name is not the directory";
}

TEST_F(BtTempFiles, ALongDirectoryFailsOnlyWhenAFileIsFoundThere) {
    use_seed(directory.write("t.torrent", single_file("a")));
    // dir comes to 257 characters, the 256 that root and the filler make and the backslash. With
    // "a" it has 258, which still fits into MAX_PATH.
    const std::string folder = std::string(256 - root.size(), 'x') + '\\', dir = root + folder;
    EXPECT_THAT(data_files(dir), IsEmpty());

    directory.write(folder + "a", "");
    // The pointer starts at a local object, so the null below must come from the call. This
    // failure clears the output, unlike those in BadInputLeavesTheOutputsAlone.
    bt_data_file_list mine, *list = &mine;
    EXPECT_EQ(get_bt_data_file_list(dir.data(), dir.size(), seed.data(), seed.size(), &list), -4);
    EXPECT_EQ(list, nullptr);
}

TEST_F(BtTempFiles, BadInputLeavesTheOutputsAlone) {
    bt_data_file_list mine;
    bt_data_file_list_u mine_u;
    out = &mine;
    out_u = &mine_u;
    // The lists tell a file that cannot be found (-13) from one that is no torrent (-24); the
    // probe gives -24 for both.
    for (const auto& [path, status] :
         {std::pair(root + "missing", -13), {directory.write("text", "text"), -24}}) {
        use_seed(path);
        probe(-24, 7);
        list_data(data, status);
        list_cfg(status);
    }
    // "de" is a well-formed but empty dictionary, so it parses and fails for want of an info
    // entry.
    use_seed(directory.write("no info", "de"));
    probe(-24, 7);
    list_cfg(-24);

    uint32_t exists;
    EXPECT_THAT((std::vector{
                    is_bt_tempfile_exist(nullptr, 1, &exists),
                    is_bt_tempfile_exist_u(L"a", 1, nullptr),
                    get_bt_data_file_list(nullptr, 1, "a", 1, &out),
                    get_bt_data_file_list_u(L"a", 1, nullptr, 1, &out_u),
                    get_bt_cfg_file_list("a", 1, nullptr),
                    get_bt_cfg_file_list_u(nullptr, 1, &out_u),
                    release_bt_data_file_list(nullptr),
                    release_bt_data_file_list_u(nullptr),
                }),
                testing::Each(-11));
    EXPECT_EQ(out, &mine);
    EXPECT_EQ(out_u, &mine_u);
}

}  // namespace
