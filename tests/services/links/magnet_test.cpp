/*
 * Checks that the narrow and the wide magnet parser read the same info hash from a link, or refuse
 * it with the same status. Nearly all cases go through expect_parse, which calls both on the same
 * text and compares status and output buffer. A refusal must leave the buffer at its fill, which
 * is why the bad links expect the untouched value as their hash.
 */
#include <gmock/gmock.h>

#include "quarven_client.h"

namespace {

using namespace std::string_literals;

const std::string hex_urn = "urn:btih:0123456789ABCDEF0123456789abcdef01234567";
const std::string hex_hash =
    "\x01\x23\x45\x67\x89\xAB\xCD\xEF\x01\x23\x45\x67\x89\xAB\xCD\xEF\x01\x23\x45\x67";
const std::string base32_urn = "urn:btih:ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
// The s suffix is needed because the first byte is zero; a plain literal would end there and give
// an empty string.
const std::string base32_hash =
    "\x00\x44\x32\x14\xC7\x42\x54\xB6\x35\xCF\x84\x65\x3A\x56\xD7\xC6\x75\xBE\x77\xDF"s;
const std::string untouched(20, '#');

// Runs both twins, with a byte behind the link that must not be read and one behind the hash that
// must not be written.
void expect_parse(const std::string& link, int32_t status, const std::string& hash) {
    SCOPED_TRACE(link);
    const std::string narrow = link + 'X';
    // Each char becomes one wchar_t, so the link has the same length in both widths.
    const std::wstring wide(narrow.begin(), narrow.end());
    std::vector<uint8_t> from_narrow(21, '#'), from_wide(21, '#');
    EXPECT_EQ(parse_magnet_url(narrow.data(), link.size(), from_narrow.data()), status);
    EXPECT_EQ(parse_magnet_url_u(wide.data(), link.size(), from_wide.data()), status);
    EXPECT_EQ(std::string(from_narrow.begin(), from_narrow.end()), hash + '#');
    EXPECT_EQ(from_wide, from_narrow);
}

// A hash may be hex or base32, and a later xt replaces an earlier one. The third link shows what
// is passed over: empty parts, broken escapes in other fields, and a key that merely starts with
// xt; xt.1 does count.
TEST(Magnet, GivesTheLastInfoHash) {
    expect_parse("magnet:?xt=" + hex_urn, 0, hex_hash);
    expect_parse("magnet:?xt=" + base32_urn, 0, base32_hash);
    expect_parse("magnet:?&&dn=%zz\xD6\xD0&xtra=1&tr=%&xt.1=" + hex_urn + "&", 0, hex_hash);
    expect_parse("magnet:?xt=" + hex_urn + "&xt=" + base32_urn, 0, base32_hash);
}

// The scheme, the urn prefix and base32 letters must match in case. An xt that cannot be read
// spoils the link even with a good one before or after it, as the last two links show.
TEST(Magnet, ABadLinkWritesNothing) {
    for (const std::string& link : {
             ""s,
             "magnet:?dn=a&tr=b"s,
             "Magnet:?xt=" + hex_urn,
             "magnet:xt=" + hex_urn,
             "magnet:?xt=URN:BTIH:" + std::string(40, '0'),
             "magnet:?xt=urn:btih:" + std::string(39, '0'),
             "magnet:?xt=urn:btih:" + std::string(39, '0') + "G",
             "magnet:?xt=urn:btih:" + std::string(31, 'A') + "a",
             "magnet:?xt=urn:btih:" + std::string(31, 'A') + "8",
             "magnet:?xt=urn:sha1:" + std::string(32, 'A') + "&xt=" + hex_urn,
             "magnet:?xt=" + hex_urn + "&xt",
         }) {
        expect_parse(link, 0x80004005, untouched);
    }
}

TEST(Magnet, ChecksItsArguments) {
    uint8_t hash[20];
    EXPECT_EQ(parse_magnet_url(nullptr, 0, hash), -11);
    EXPECT_EQ(parse_magnet_url("", 0, nullptr), -11);
    EXPECT_EQ(parse_magnet_url_u(nullptr, 0, hash), -11);
    EXPECT_EQ(parse_magnet_url_u(L"", 0, nullptr), -11);
    // To Windows' conversions, -1 would mean "up to the terminator".
    EXPECT_EQ(parse_magnet_url(("magnet:?xt=" + hex_urn + "&").c_str(), -1, hash), QUARVEN_FAILED);
    EXPECT_EQ(parse_magnet_url_u(L"magnet:?", -1, hash), QUARVEN_FAILED);
}

}  // namespace
