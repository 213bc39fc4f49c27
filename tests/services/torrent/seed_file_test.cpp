#include <windows.h>

#include <gmock/gmock.h>

#include <memory>
#include <span>

#include "quarven_client.h"
#include "support/inside_folder.h"
#include "support/temp_directory.h"
#include "support/torrent_text.h"

namespace {

using namespace std::literals;
using namespace torrent_text;
using testing::ElementsAre;

// The SHA-1 of "d6:lengthi5e4:name5:a.txte".
constexpr uint8_t known_hash[] = {0xFA, 0x36, 0x71, 0xE2, 0x91, 0x5F, 0xE9, 0xE9, 0x1A, 0x61,
                                  0x55, 0x6F, 0xB0, 0xE7, 0x0E, 0xE4, 0xA4, 0x4A, 0x87, 0xBB};

template <class Record>
struct parsed {
    int32_t status;
    std::shared_ptr<Record> record;

    const Record* operator->() const {
        if (!record) throw std::runtime_error("no record: status " + std::to_string(status));
        return record.get();
    }

    auto title() const { return std::basic_string((*this)->title, record->title_len); }

    // Each file's dir and name, joined.
    auto paths() const {
        std::vector<decltype(title())> all;
        for (const auto& file : std::span((*this)->files, record->file_count)) {
            all.push_back(
                std::basic_string(file.dir, file.dir_len).append(file.name, file.name_len));
        }
        return all;
    }

    auto trackers() const {
        std::vector<decltype(title())> all;
        for (const auto& tracker : std::span((*this)->trackers, record->tracker_count)) {
            all.emplace_back(tracker.url, tracker.len);
        }
        return all;
    }
};

class SeedFile : public testing::Test {
protected:
    parsed<seed_file_info> narrow(const std::string& contents) {
        return parse<seed_file_info>(directory.write("t.torrent", contents), parse_seed_file,
                                     release_seed_file_info);
    }

    parsed<seed_file_info_u> wide(const std::string& contents) {
        return parse<seed_file_info_u>(directory.write(L"\x4E2D.torrent", contents),
                                       parse_seed_file_u, release_seed_file_info_u);
    }

    void expect_inside(const std::string& contents) {
        const auto inside =
            testing::Truly([](const auto& path) { return lies_inside_its_folder(path); });
        EXPECT_THAT(narrow(contents).paths(), ElementsAre(inside));
        EXPECT_THAT(wide(contents).paths(), ElementsAre(inside));
    }

    temp_directory directory;
    const bool chinese = GetACP() == 936;

private:
    // For a torrent that loads: any failure must clear the pointer.
    template <class Record>
    static parsed<Record> parse(auto path, auto parse_export, auto release_export) {
        Record unset;
        Record* record = &unset;
        path += 'x';  // Beyond the length given.
        const int32_t status = parse_export(path.data(), path.size() - 1, &record);
        if (status == 0) return {0, {record, [=](Record* r) { EXPECT_EQ(release_export(r), 0); }}};
        EXPECT_EQ(record, nullptr);
        return {status, nullptr};
    }
};

TEST_F(SeedFile, FillsEveryFieldInBothWidths) {
    const std::string contents = torrent(
        {{"files", list({file({"a", "b", "c.txt"}, 5'000'000'000), file({"d"}, 0)})},
         {"name", str("top")},
         {"publisher", str("")},
         {"publisher-url", str("inner")}},
        {{"announce", str("u1")}, {"publisher", str("root")}, {"publisher-url", str("outer")}});

    const auto n = narrow(contents);
    EXPECT_EQ(n.title(), "top");
    EXPECT_THAT(n.paths(), ElementsAre("a\\b\\c.txt", "d"));
    EXPECT_EQ(n->files[0].dir_len, 4u);
    EXPECT_EQ(n->files[0].size, 5'000'000'000u);
    EXPECT_THAT(n.trackers(), ElementsAre("u1"));
    EXPECT_EQ(std::string(n->publisher, n->publisher_len), "root");
    EXPECT_EQ(std::string(n->publisher_url, n->publisher_url_len), "inner");

    const auto w = wide(contents);
    EXPECT_EQ(w.title(), L"top");
    EXPECT_THAT(w.paths(), ElementsAre(L"a\\b\\c.txt", L"d"));
    EXPECT_THAT(w.trackers(), ElementsAre(L"u1"));
    EXPECT_EQ(std::wstring(w->publisher, w->publisher_len), L"root");
    EXPECT_EQ(std::wstring(w->publisher_url, w->publisher_url_len), L"inner");
}

TEST_F(SeedFile, HashesTheCanonicalForm) {
    for (const char* contents :
         {"d4:infod6:lengthi5e4:name5:a.txtee", "d4:infod4:name05:a.txt6:lengthi005eee trailing"}) {
        EXPECT_THAT(narrow(contents)->info_hash, testing::ElementsAreArray(known_hash));
        EXPECT_THAT(wide(contents)->info_hash, testing::ElementsAreArray(known_hash));
    }
}

TEST_F(SeedFile, FewerThanTwoFilesHaveNoTitleAndEmptyArraysAreNull) {
    const auto single = narrow(single_file("a.txt"));
    EXPECT_EQ(single.title(), "");
    EXPECT_THAT(single.paths(), ElementsAre("a.txt"));
    EXPECT_EQ(single->trackers, nullptr);
    EXPECT_EQ(wide(several_files({file({"a"})})).title(), L"");
    EXPECT_EQ(wide(several_files({}))->files, nullptr);
}

TEST_F(SeedFile, TakesTrackersFromTheListOrElseFromAnnounce) {
    const std::string tiers =
        list({list({str("a;b"), num(1), str("c")}), str("no tier"), list({str("d")})});
    const std::pair<entries, std::vector<std::string>> cases[] = {
        {{{"announce", str("u1;;u2;")}}, {"u1", "", "u2"}},
        {{{"announce", str("u")}, {"announce-list", tiers}}, {"a;b", "c", "d"}},
        {{{"announce", str("u")}, {"announce-list", str("no list")}}, {}},
    };
    for (const auto& [root, urls] : cases)
        EXPECT_EQ(narrow(single_file("a", root)).trackers(), urls);
}

TEST_F(SeedFile, ConvertsChineseAndAccentedNames) {
    const std::string utf8 = "\xE4\xB8\xAD\xC3\xA9", gbk = "\xD6\xD0\xA8\xA6";
    const std::string preferring_utf8 =
        dict({{"length", num(1)}, {"path", list({str("old")})}, {"path.utf-8", list({str(utf8)})}});
    const std::string contents =
        several_files({preferring_utf8, file({"\xD6\xD0", "caf\xC3\xA9"})}, utf8);

    const auto n = narrow(contents);
    EXPECT_EQ(n.title(), chinese ? gbk : "_\xE9");
    EXPECT_THAT(n.paths(), ElementsAre(gbk, "\xD6\xD0\\caf\xA8\xA6"));
    EXPECT_THAT(narrow(single_file(utf8)).paths(), ElementsAre(n.title()));

    const auto w = wide(contents);
    EXPECT_EQ(w.title(), L"\x4E2D\xE9");
    EXPECT_THAT(w.paths(),
                ElementsAre(L"\x4E2D\xE9", chinese ? L"\x4E2D\\caf\xE9" : L"\xD6\xD0\\caf\xE9"));
}

TEST_F(SeedFile, NoFileLiesOutsideTheTorrentsFolder) {
    const std::pair<std::string, std::string> cases[] = {
        {several_files({file({"..", ".. ", "...", "x"})}), "AA\\AA \\AAA\\x"},
        {several_files({file({".", "..a", "."})}), ".\\..a\\A"},
        {several_files({file({"..\0x"s, "\0"s, ":?\\/*<>|\""})}), "..Ax\\A\\AAAAAAAAA"},
        {single_file("..\\../c:*?<>|\"\0"s), "..A..AcA*?<>|\"A"},
        {single_file(". ."), "A A"},
        {several_files({file({"", "Windows", "win.ini"})}), "Windows\\win.ini"},
        {several_files({file({"", "", "host", "", "f"})}), "host\\\\f"},
        {several_files({file({" ", "  "})}), " \\AA"},
        {single_file(" "), "A"},
    };
    for (const auto& [contents, path] : cases) {
        expect_inside(contents);
        EXPECT_THAT(narrow(contents).paths(), ElementsAre(path));
        EXPECT_THAT(wide(contents).paths(), ElementsAre(std::wstring(path.begin(), path.end())));
    }
    EXPECT_EQ(narrow(several_files({file({"a"}), file({"b"})}, "..\\top")).title(), "..\\top");
}

// Under code page 936 the narrow file functions drop a lead byte that ends a path.
TEST_F(SeedFile, ALastLeadByteHidesNoDotsOrBlanks) {
    const std::pair<std::string, std::string> in_936[] = {
        {"..\x81", "AA\x81"}, {". \xFE", "A \xFE"}, {" \x81", "A\x81"},
        {"\x81", "A"},        {"a\x81", "a\x81"},   {"..\x81\x81", "..\x81\x81"},
    };
    for (const auto& [name, safe] : in_936) {
        for (const std::string& contents : {single_file(name), several_files({file({name})})}) {
            expect_inside(contents);
            EXPECT_THAT(narrow(contents).paths(), ElementsAre(chinese ? safe : name));
        }
        expect_inside(several_files({file({name, name, "x"})}));
    }
}

TEST_F(SeedFile, AnEmptyFileNameStaysEmpty) {
    EXPECT_THAT(narrow(several_files({file({"", ""}), file({"a", ""})})).paths(),
                ElementsAre("", "a\\"));
}

TEST_F(SeedFile, NamesAreMadeSafeAfterTheirConversion) {
    // Code page 1252 makes "..\" of the full-width forms.
    EXPECT_THAT(narrow(single_file("\xEF\xBC\x8E\xEF\xBC\x8E\xEF\xBC\xBCx")).paths(),
                ElementsAre(chinese ? "\xA3\xAE\xA3\xAE\xA3\xDCx" : "..Ax"));
    // In code page 936 this character ends in a backslash, which only a single file keeps.
    const std::string character = "\xE4\xB9\x97";
    EXPECT_THAT(narrow(single_file(character + "\\")).paths(),
                ElementsAre(chinese ? "\x81\\A" : "_A"));
    EXPECT_THAT(narrow(several_files({file({character})})).paths(), ElementsAre("\x81\x41"));
}

TEST_F(SeedFile, EachTextMayFillItsFieldButNoMore) {
    using maker = std::string (*)(const std::string&);
    const struct {
        size_t narrow_limit, wide_limit;
        maker make;
    } fields[] = {
        {1024, 1024, [](const auto& text) { return several_files({}, text); }},
        {8192, 8192,
         [](const auto& text) {
             return single_file("a", {{"publisher", str(text)}});
         }},
        {1024, 1024,
         [](const auto& text) {
             return single_file("a", {{"publisher-url", str(text)}});
         }},
        {1024, 1024,
         [](const auto& text) {
             return single_file("a", {{"announce", str(text)}});
         }},
        {1024, 1024, [](const auto& text) { return several_files({file({text})}); }},
        {255, 1023,
         [](const auto& text) {
             return several_files({file({text, "a"})});
         }},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(&field - fields);
        EXPECT_EQ(narrow(field.make(std::string(field.narrow_limit, 'x'))).status, 0);
        EXPECT_EQ(narrow(field.make(std::string(field.narrow_limit + 1, 'x'))).status, -4);
        EXPECT_EQ(wide(field.make(std::string(field.wide_limit, 'x'))).status, 0);
        EXPECT_EQ(wide(field.make(std::string(field.wide_limit + 1, 'x'))).status, -4);
    }
    EXPECT_EQ(narrow(torrent({{"name", str(std::string(1025, 'x'))}})).status, -4) << "before -24";
}

TEST_F(SeedFile, RefusesATorrentWithoutAReadableFileList) {
    for (const std::string& contents : {
             dict({}),
             torrent({{"name", str("a")}}),
             torrent({{"length", num(-1)}}),
             torrent({{"files", list({})}, {"length", str("5")}}),
             several_files({str("no dictionary")}),
             several_files({file({"a"}), file({})}),
             several_files({dict({{"length", num(1)}, {"path", list({num(1)})}})}),
         }) {
        EXPECT_EQ(narrow(contents).status, -24) << contents;
        EXPECT_EQ(wide(contents).status, -24) << contents;
    }
}

TEST_F(SeedFile, AnArrayWhoseSizeWouldWrapFailsCleanly) {
    std::string tier;
    for (int i = 0; i < 2'093'064; ++i) tier += "0:";  // At 2052 bytes each, just past 4 GiB.
    EXPECT_EQ(wide(single_file("a", {{"announce-list", list({list({tier})})}})).status,
              QUARVEN_FAILED);
}

TEST_F(SeedFile, FailuresBeforeTheRecordLeaveThePointerAlone) {
    const struct {
        std::string path;
        int32_t narrow_status, wide_status;
    } cases[] = {
        {directory.path() + "missing", -13, -13},
        {directory.write("empty", ""), -13, -24},
        {directory.write("list", "le"), -24, -24},
    };
    seed_file_info mine, *info = &mine;
    seed_file_info_u mine_u, *info_u = &mine_u;
    for (const auto& c : cases) {
        const std::wstring path(c.path.begin(), c.path.end());
        EXPECT_EQ(parse_seed_file(c.path.data(), c.path.size(), &info), c.narrow_status) << c.path;
        EXPECT_EQ(parse_seed_file_u(path.data(), path.size(), &info_u), c.wide_status) << c.path;
    }
    EXPECT_EQ(parse_seed_file(nullptr, 1, &info), -11);
    EXPECT_EQ(parse_seed_file_u(L"a", 1, nullptr), -11);
    EXPECT_EQ(release_seed_file_info(nullptr), -11);
    EXPECT_EQ(release_seed_file_info_u(nullptr), -11);
    EXPECT_EQ(info, &mine);
    EXPECT_EQ(info_u, &mine_u);
}

}  // namespace
