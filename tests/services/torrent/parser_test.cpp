// What the reader answers that no export shows.
#include <gmock/gmock.h>

#include "services/torrent/torrent_file_parser.h"
#include "support/torrent_text.h"

namespace quarven {
namespace {

using namespace torrent_text;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(TorrentParser, ListsOffsetsAndChecksumsUpToAMalformedFile) {
    CZTorrentFileParser parser;
    ASSERT_TRUE(parser.load_bytes(several_files({
        file({"a", "b", "c"}, 5'000'000'000),
        dict({{"length", num(7)},
              {"md5sum", str("sum")},
              {"path", list({str("x")})},
              {"path.utf-8", num(1)}}),
        file({"d"}, 0),
        file({"negative"}, -1),
        file({"never reached"}),
    })));
    std::vector<bt_file_entry> files;
    EXPECT_FALSE(parser.GetFileList(files));
    EXPECT_THAT(files, ElementsAre(FieldsAre("a\\b\\", "c", 0, 5'000'000'000, ""),
                                   FieldsAre("", "", 5'000'000'000, 7, "sum"),
                                   FieldsAre("", "d", 5'000'000'007, 0, "")));
}

TEST(TorrentParser, ALengthMakesASingleFileEvenBesideAFileList) {
    CZTorrentFileParser parser;
    ASSERT_TRUE(parser.load_bytes(torrent({{"files", list({file({"a"})})},
                                           {"length", num(9)},
                                           {"md5sum", str("sum")},
                                           {"name", str("one")}})));
    std::vector<bt_file_entry_w> files;
    EXPECT_TRUE(parser.GetFileListW(files));
    EXPECT_THAT(files, ElementsAre(FieldsAre(L"", L"one", 0, 9, "sum")));
}

TEST(TorrentParser, PrefersTheUtf8NameOnlyWhenItIsUtf8) {
    const struct {
        entries info;
        bool found;
        std::string name;
    } cases[] = {
        {{{"name", str("plain")}, {"name.utf-8", str("preferred")}}, true, "preferred"},
        {{{"name", str("plain")}, {"name.utf-8", str("caf\xE9")}}, true, "plain"},
        {{{"name", str("plain")}, {"name.utf-8", str("")}}, true, "plain"},
        {{{"name.utf-8", str("caf\xE9")}}, false, "caf\xE9"},
    };
    for (const auto& c : cases) {
        CZTorrentFileParser parser;
        ASSERT_TRUE(parser.load_bytes(torrent(c.info)));
        std::string name;
        EXPECT_EQ(parser.GetName(name), c.found);
        EXPECT_EQ(name, c.name);
    }
}

}  // namespace
}  // namespace quarven
