/*
 * Checks the exported functions that split a URL into a url_info, join one back into text, and
 * tell whether a scheme is supported. The tests turn url_info into a tuple of strings and back
 * through parts_of and info_of, so that cases can be written as plain tables. The texts in
 * url_info go by their length fields and not by terminators. Output buffers are filled or zeroed
 * beforehand to show what a call leaves alone.
 */
#include <gmock/gmock.h>

#include "quarven_client.h"

namespace {

// Scheme, user, password, host, port and path.
using parts = std::tuple<std::string, std::string, std::string, std::string, uint32_t, std::string>;

// Takes each text by its length, since a host of 256 characters leaves no room to rely on a
// terminator.
parts parts_of(const url_info& url) {
    return {{url.scheme, url.scheme_len},
            {url.user, url.user_len},
            {url.password, url.password_len},
            {url.host, url.host_len},
            url.port,
            {url.path, url.path_len}};
}

// std::string::copy returns how many characters it wrote and adds no terminator, so its result is
// the length field. The limits keep a long test value inside the arrays.
url_info info_of(const parts& url) {
    const auto& [scheme, user, password, host, port, path] = url;
    url_info info{};
    info.scheme_len = scheme.copy(info.scheme, 256);
    info.user_len = user.copy(info.user, 256);
    info.password_len = password.copy(info.password, 256);
    info.host_len = host.copy(info.host, 256);
    info.port = port;
    info.path_len = path.copy(info.path, 1024);
    return info;
}

// The last @ before the path ends the login, and the first colon in the login ends the user. So
// "me@a%2@h" gives the user "me@a%2", whose incomplete escape stays as it is. A missing port takes
// the scheme's default, but a colon with nothing behind it gives 0. Without a slash, the query
// remains part of the host.
TEST(ParseUrl, TakesAUrlApart) {
    const std::string longest_host(256, 'h'), longest_path = "/" + std::string(1023, 'p');
    const std::pair<std::string, parts> cases[] = {
        {"http://u:a%3Ab:c@h:8080/d/f.zip?x=1#top",
         {"http://", "u", "a:b:c", "h", 8080, "/d/f.zip?x=1"}},
        {"ftp://me@a%2@h/x@y:z", {"ftp://", "me@a%2", "", "h", 21, "/x@y:z"}},
        {" \tHTTP://Host ", {"HTTP://", "", "", "Host ", 80, "/"}},
        {"http://h:", {"http://", "", "", "h", 0, "/"}},
        {"http://h:04294967295", {"http://", "", "", "h", 4294967295, "/"}},
        {"http://h?q#f", {"http://", "", "", "h?q#f", 80, "/"}},
        {"http://" + longest_host + longest_path,
         {"http://", "", "", longest_host, 80, longest_path}},
    };
    for (const auto& [text, expected] : cases) {
        url_info url{};
        EXPECT_EQ(parse_url(text.data(), text.size(), &url), 0) << text;
        EXPECT_EQ(parts_of(url), expected);
    }
}

// An unknown scheme gives -1, a malformed URL -9 and a part that is too long -4. The limits are
// 256 characters for user, password and host, and 1024 for the path, where the slash counts: 1024
// letters behind it make 1025.
TEST(ParseUrl, SaysWhyItRefuses) {
    const std::string too_long(257, 'x');
    const std::pair<std::string, int32_t> cases[] = {
        {"", -1},
        {"gopher://x", -1},
        {" ", -9},
        {"://h", -9},
        {"http://", -9},
        {"http:///p", -9},
        {"http://h:80x/", -9},
        {"http://h:-1/", -9},
        {"http://h:4294967296/", -9},
        {"http://" + too_long + "@h", -4},
        {"http://u:" + too_long + "@h", -4},
        {"http://" + too_long, -4},
        {"http://h/" + std::string(1024, 'p'), -4},
    };
    for (const auto& [text, status] : cases) {
        url_info url{};
        EXPECT_EQ(parse_url(text.data(), text.size(), &url), status) << text;
        // The struct starts zeroed, so a sum of 0 shows that neither field was filled.
        EXPECT_EQ(url.port + url.path_len, 0u) << text;
    }
}

TEST(UrlSchemes, HaveADefaultPortAndMostAreSupported) {
    const std::tuple<std::string, uint32_t, uint32_t> cases[] = {
        {"HTTP://", 80, 1},   {"https://", 443, 1}, {"ftp://", 21, 1},   {"ftps://", 21, 1},
        {"mms://", 1755, 1},  {"mmst://", 1755, 1}, {"rtsp://", 554, 1}, {"rtspt://", 554, 1},
        {"peer://", 3077, 0}, {"gopher://", 0, 0},  {"http", 0, 0},
    };
    for (const auto& [scheme, port, expected] : cases) {
        // The h gives parse_url a host; is_support_schema is told the scheme's length only and
        // must not count it.
        const std::string text = scheme + "h";
        uint32_t supported = 7;
        EXPECT_EQ(is_support_schema(text.data(), scheme.size(), &supported), 0);
        EXPECT_EQ(supported, expected) << scheme;
        url_info url{};
        parse_url(text.data(), text.size(), &url);
        EXPECT_EQ(uint32_t{url.port}, port) << scheme;
    }
}

// The port is left out when it is the scheme's default, so 80 is written for https but not for
// http, and port 0 gives an empty text. In the login, blanks, ~ and @ are escaped. A complete
// escape such as %41 is kept, while a stray percent sign becomes %25: "%2x%" turns into
// "%252x%25". The path is copied as it is.
TEST(UrlInfoToStr, PutsAUrlTogetherInABufferOfItsExactLength) {
    const std::pair<parts, std::string> cases[] = {
        {{"http://", "", "", "h", 80, "/a b"}, "http://h/a b"},
        {{"https://", "", "", "h", 80, "/a"}, "https://h:80/a"},
        {{"other://", "", "", "h", 80, "/a"}, "other://h/a"},
        {{"http://", "u", "p", "h", 0, "/a"}, ""},
        {{"ftp://", "a b~\x7F\xE9", "", "h", 21, "/"}, "ftp://a%20b%7E%7F\xE9:@h/"},
        {{"ftp://", "", "@%41%2x%", "h", 21, "/"}, "ftp://:%40%41%252x%25@h/"},
    };
    for (const auto& [url, expected] : cases) {
        const url_info info = info_of(url);
        // The extra byte lies behind the length that the call is given, so a terminator written
        // there would be noticed.
        std::string buffer(expected.size() + 1, '#');
        uint32_t len = expected.size();
        EXPECT_EQ(url_info_to_str(buffer.data(), &len, &info), 0);
        EXPECT_EQ(buffer, expected + '#');
        EXPECT_EQ(len, expected.size());
    }
}

TEST(Urls, WhatDoesNotFitWritesNothing) {
    url_info info = info_of({"http://", "", "", "h", 80, "/a"});
    char buffer[2048] = {};
    uint32_t len = 9;
    EXPECT_EQ(url_info_to_str(buffer, &len, &info), -4);
    EXPECT_EQ(parse_filename(buffer, &len, "/", 1), -4);  // "index.html"
    EXPECT_EQ(len, 9u);

    len = sizeof buffer;
    info.host_len = 257;
    EXPECT_EQ(url_info_to_str(buffer, &len, &info), -4);
    info.host_len = 1;
    // Added up in 32 bits, 7 for the scheme, 1 for the host and this length would wrap round to 7
    // and seem to fit.
    info.path_len = 0xFFFFFFFF;
    EXPECT_EQ(url_info_to_str(buffer, &len, &info), -4);
    EXPECT_EQ(len, sizeof buffer);
    EXPECT_STREQ(buffer, "");
}

// A null pointer is refused even when the length beside it is 0.
TEST(Urls, NullArgumentsAreRefused) {
    url_info info{};
    char buffer[16];
    uint32_t word = sizeof buffer;
    EXPECT_THAT((std::vector{
                    parse_url(nullptr, 0, &info),
                    parse_url("", 0, nullptr),
                    is_support_schema(nullptr, 0, &word),
                    is_support_schema("", 0, nullptr),
                    url_info_to_str(nullptr, &word, &info),
                    url_info_to_str(buffer, nullptr, &info),
                    url_info_to_str(buffer, &word, nullptr),
                    parse_filename(nullptr, &word, "", 0),
                    parse_filename(buffer, nullptr, "", 0),
                    parse_filename(buffer, &word, nullptr, 0),
                }),
                testing::Each(-11));
}

}  // namespace
