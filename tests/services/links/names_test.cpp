// The file names that links give, which depend on the system code page.
#include <windows.h>

#include <gmock/gmock.h>

#include "quarven_client.h"
#include "support/inside_folder.h"

namespace {

std::string by_code_page(const char* in_1252, const char* in_936) {
    return GetACP() == 936 ? in_936 : in_1252;
}

using name_cases = std::vector<std::pair<std::string, std::string>>;

std::string file_name_in(const std::string& url) {
    char name[2048];
    uint32_t len = sizeof name;
    return parse_filename(name, &len, url.data(), url.size()) == 0 ? std::string(name, len) : "";
}

void expect_file_names(const name_cases& cases) {
    for (const auto& [url, expected] : cases) EXPECT_EQ(file_name_in(url), expected) << url;
}

TEST(ParseFilename, FindsTheName) {
    expect_file_names({
        {"C:\\dl\\report", "report"},
        {"http://x/a%20b.txt%20\t", "a b.txt"},
        {"http://x/get?id=5&name=a", "get"},
        {"http://x/", "index.html"},
        {"http://x/<>", "index.html"},
        {"http://x/**a.txt|b", "a.txt"},
        {"a%2Fb", "a%2Fb"},
        {"dir%5Ca&b.txt", "a&b.txt"},
        {"dir%5Ca.txt?from=x%5Cy", "a.txt"},
        {"go?url=x%5Cb.txt&c", "b.txt"},
        // A name without a dot gives way to one with a known extension in the query.
        {"http://x/dl?f=my-$ong2.mp3", "my-$ong2.mp3"},
        {"dl?f=A.RMVB,1", "A.RMVB"},
        {"dl?f=a.zip b.avi c", "b.avi"},
        {"dl?f=a.mp3&x", "dl"},
        {"dl?f=.mp3", "dl"},
        {" ?f=song.mp3", "song.mp3"},
    });
}

TEST(ParseFilename, ConvertsUtf8ToTheSystemCodePage) {
    const std::string filler(1021, 'n');
    expect_file_names({
        {"http://x/caf%C3%A9.txt", by_code_page("caf\xE9.txt", "caf\xA8\xA6.txt")},
        {"http://x/%E4%B8%AD%E6%96%87.txt", by_code_page("__.txt", "\xD6\xD0\xCE\xC4.txt")},
        {"http://x/%D6%D0%CE%C4.txt", "\xD6\xD0\xCE\xC4.txt"},
        {filler + "%C3%A9", filler + by_code_page("\xE9", "\xA8\xA6")},
        {filler + "n%C3%A9", filler + "n\xC3\xA9"},
        // In 936 the second bytes of these two characters are a backslash and a bar.
        {"%E4%B9%97%E4%BA%85.txt", by_code_page("__.txt", "\x81\x5C\x81\x7C.txt")},
    });
}

TEST(ParseFilename, NeverLeavesTheFolder) {
    const name_cases hostile = {
        {"http://x/.", "index.html"},
        {"http://x/%2E%2E", "index.html"},
        {"http://x/.. ?a", "index.html"},
        {std::string(1024, '.'), "index.html"},
        {"http://x/%00a.exe%00.txt", "a.exe"},
        {"http://x/%20%20*", "index.html"},
        {std::string(1024, ' ') + '*', "index.html"},
        // Under 936 the narrow file functions drop a lead byte that ends a name.
        {"http://x/..%81", by_code_page("..\x81", "index.html")},
        {"http://x/.%81|", by_code_page(".\x81", "index.html")},
        {"http://x/%81", by_code_page("\x81", "index.html")},
        {"http://x/..%81%81", "..\x81\x81"},
        // 1252 has only the plain forms of the full-width dot, backslash and colon.
        {"%EF%BC%8E%EF%BC%8E%EF%BC%BCx.exe",
         by_code_page("index.html", "\xA3\xAE\xA3\xAE\xA3\xDCx.exe")},
        {"c%EF%BC%9Ax.txt", by_code_page("c", "c\xA3\xBAx.txt")},
        {"%E3%80%80", by_code_page("index.html", "\xA1\xA1")},  // And of the full-width blank.
        {"%EF%BC%BC", by_code_page("index.html", "\xA3\xDC")},
    };
    expect_file_names(hostile);
    for (const auto& [url, expected] : hostile)
        EXPECT_TRUE(lies_inside_its_folder(file_name_in(url))) << url;
}

TEST(ParseEd2kUrl, ConvertsAUtf8NameAndKeepsAnyOther) {
    const std::pair<std::string, std::string> cases[] = {
        {"caf%C3%A9.txt", by_code_page("caf\xE9.txt", "caf\xA8\xA6.txt")},
        {"\xE4\xB8\xAD\xE6\x96\x87.txt", by_code_page("__.txt", "\xD6\xD0\xCE\xC4.txt")},
        {"%D6%D0%CE%C4", "\xD6\xD0\xCE\xC4"},
        // A bar as the second byte of a character, inside the name and at its end.
        {"\x81|.txt", "\x81|.txt"},
        {"x\x81|", "x\x81|"},
    };
    for (const auto& [field, expected] : cases) {
        const std::string link = "ed2k://|file|" + field + "|1|" + std::string(32, '0') + "|/";
        ed2k_link_info info;
        ASSERT_EQ(parse_ed2k_url(link.data(), link.size(), &info), 0) << link;
        EXPECT_EQ(info.file_name, expected);
    }
}

}  // namespace
