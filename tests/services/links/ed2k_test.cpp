/*
 * Checks the two exported ed2k parsers, one for file links and one for server links. Each helper
 * fills the outputs with known values before the call, so a test sees both what was written and
 * what was left alone. Links are passed as pointer and length, which lets embedded NULs reach the
 * parser. The refusal tests rest on this: a bad link has to return a failure and leave the fill as
 * it was.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "quarven_client.h"

namespace {

using namespace std::string_literals;

const std::string md4 = "0123456789ABCDEF0123456789abcdef";

int32_t parse(const std::string& link, ed2k_link_info& info) {
    std::memset(&info, '#', sizeof info);
    return parse_ed2k_url(link.data(), link.size(), &info);
}

// The text goes in unchecked, so a test can put signs, letters or numbers that are too large where
// the size belongs.
std::string with_size(const std::string& size) {
    return "ed2k://|file|a|" + size + "|" + md4 + "|/";
}

std::string with_field(const std::string& field) {
    return "ed2k://|file|a|1|" + md4 + "|" + field + "|/";
}

// The three spellings must give the same result: plain bars, bars escaped as %7C, and a link with
// a leading blank, other case and no closing bar. The third name has an escaped NUL, and the
// comparison ends there, so "cut" does not count.
TEST(Ed2kFile, GivesNameSizeAndHash) {
    for (const std::string& link : {
             "ed2k://|file|a%20b.txt|100|" + md4 + "|/",
             "ed2k://%7Cfile%7Ca%20b.txt%7C100%7C" + md4 + "%7C/",
             " ED2K://|FILE|a b.txt%00cut|100|" + md4,
         }) {
        ed2k_link_info info;
        ASSERT_EQ(parse(link, info), 0) << link;
        // The braces make a copy, so the macro binds its reference to that and not to the field.
        EXPECT_EQ(uint64_t{info.file_size}, 100u);
        EXPECT_STREQ(info.file_name, "a b.txt");
        EXPECT_EQ(std::string(info.md4, info.md4 + 16),
                  "\x01\x23\x45\x67\x89\xAB\xCD\xEF\x01\x23\x45\x67\x89\xAB\xCD\xEF");
    }
}

// 274877906944 is 2^38 and the largest size accepted; one more is refused in
// ABadLinkWritesNothing. Reading stops at the first character that is no digit, and a leading zero
// does not mean octal: " +010" is 10, not 8.
TEST(Ed2kFile, ReadsTheNumberThatTheSizeBeginsWith) {
    const std::pair<const char*, uint64_t> cases[] = {
        {"274877906944", 274877906944}, {"12abc", 12}, {" +010", 10}};
    for (const auto& [text, size] : cases) {
        ed2k_link_info info;
        ASSERT_EQ(parse(with_size(text), info), 0) << text;
        EXPECT_EQ(uint64_t{info.file_size}, size);
    }
}

// One character of the 1024 gives way to the terminator.
TEST(Ed2kFile, CutsALongName) {
    ed2k_link_info info;
    ASSERT_EQ(parse("ed2k://|file|" + std::string(1024, 'n') + "|1|" + md4, info), 0);
    EXPECT_EQ(info.file_name, std::string(1023, 'n'));
}

// One bad field refuses the whole link, even an optional one behind a good name, size and hash.
// Here the H hash is one character short or has padding, the second part hash has 30 digits, and
// the source has no port. If the two sizes around 2^64 were allowed to wrap, both would pass as 1.
TEST(Ed2kFile, ABadLinkWritesNothing) {
    for (const std::string& link : {
             ""s,
             "ed2k://|file|a|1|"s,
             "ed2k://%7cfile%7ca%7c1%7c" + md4,
             "http://|file|a|1|" + md4,
             "ed2k://|server|a|1|" + md4,
             "ed2k://|file|a|1|" + md4 + "0",
             "ed2k://|file|a|1|" + md4.substr(1),
             "ed2k://|file|a|1|G" + md4.substr(1),
             with_size("0"),
             with_size("x"),
             with_size("274877906945"),
             with_size("18446744073709551617"),   // 2^64 + 1
             with_size("-18446744073709551615"),  // 1, modulo 2^64
             with_field("h=" + std::string(31, 'A')),
             with_field("h=" + std::string(32, 'A') + "="),
             with_field("p=" + md4 + ":" + md4.substr(2)),
             with_field("sources,1.2.3.4"),
         }) {
        ed2k_link_info info;
        EXPECT_EQ(parse(link, info), QUARVEN_FAILED) << link;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(&info), 1048), std::string(1048, '#'));
    }
}

// The status, the whole address buffer, its length word and the port.
using server = std::tuple<int32_t, std::string, uint32_t, uint16_t>;

// The default capacity equals the buffer's length. The whole buffer is returned, so a terminator
// or a byte written past the address would show up in the comparison.
server parse_server(const std::string& link, uint32_t capacity = 8) {
    std::string ip(8, '#');
    uint16_t port = 7;
    const int32_t status =
        parse_ed2k_server_url(link.data(), link.size(), ip.data(), &capacity, &port);
    return {status, ip, capacity, port};
}

TEST(Ed2kServer, GivesAddressAndPort) {
    // The address takes seven characters and no terminator follows, so the eighth byte keeps its
    // fill.
    EXPECT_EQ(parse_server("ed2k://|server|1.2.3.4|4661|/"), server(0, "1.2.3.4#", 7, 4661));
    EXPECT_EQ(parse_server("ED2K://|Server|0x10.1|65535x"), server(0, "16.0.0.1", 8, 65535));
    // Six bytes cannot hold seven characters, so the buffer and the length stay as they were, but
    // the port is still given.
    EXPECT_EQ(parse_server("ed2k://|server|1.2.3.4|4661|", 6), server(-4, "########", 6, 4661));
}

// The port has to lie between 1 and 65535 before it is narrowed: 65537 would become 1 in 16 bits,
// and 4294967297 would become 1 in 32. The s suffix keeps the NUL inside the second address.
TEST(Ed2kServer, ABadLinkWritesNothing) {
    for (const std::string& link : {
             ""s,
             "ed2k://|server|1.2.3.4|"s,
             "ed2k://|server|1.2.3.4\0|4661|"s,
             "ed2k:|server|1.2.3.4|4661|"s,
             "ed2k://|file|1.2.3.4|4661|"s,
             "ed2k://|server|example.org|4661|"s,
             "ed2k://|server|255.255.255.255|4661|"s,
             "ed2k://|server|1.2.3.4|0|"s,
             "ed2k://|server|1.2.3.4|-1|"s,
             "ed2k://|server|1.2.3.4|65537|"s,
             "ed2k://|server|1.2.3.4|4294967297|"s,
         }) {
        EXPECT_EQ(parse_server(link), server(0x80004005, "########", 8, 7)) << link;
    }
}

TEST(Ed2k, ChecksItsArguments) {
    ed2k_link_info info;
    EXPECT_EQ(parse_ed2k_url(nullptr, 0, &info), -11);
    EXPECT_EQ(parse_ed2k_url("", 0, nullptr), -11);
    // The link itself is good, so the length alone causes the failure.
    EXPECT_EQ(parse_ed2k_url(with_size("1").c_str(), -1, &info), QUARVEN_FAILED);
    char ip[16];
    uint32_t len = sizeof ip;
    uint16_t port;
    EXPECT_EQ(parse_ed2k_server_url(nullptr, 0, ip, &len, &port), -11);
    EXPECT_EQ(parse_ed2k_server_url("", 0, nullptr, &len, &port), -11);
    EXPECT_EQ(parse_ed2k_server_url("", 0, ip, nullptr, &port), -11);
    EXPECT_EQ(parse_ed2k_server_url("", 0, ip, &len, nullptr), -11);
}

}  // namespace
