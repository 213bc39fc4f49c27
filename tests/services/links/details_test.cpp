// What the link parsers read but no export hands out.
#include <gmock/gmock.h>

#include "services/links/ed2k_file_link.h"
#include "services/links/magnet_url_info.h"

namespace quarven {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The link packs every optional field in at once. The hash after H= is 32 base32 letters of 5
// bits, in either case, which make 20 bytes: a, b, c, d give 00 44 and the first bits of 32.
TEST(Ed2kFileLink, ReadsTheOptionalFields) {
    const std::string zeros(30, '0');
    ed2k_file_link link;
    ASSERT_TRUE(parse_ed2k_file_link(
        link, "ed2k://|file|a|1|00" + zeros + "|H=abcdefghijklmnopQRSTUVWXYZ234567||p=1a" + zeros +
                  ":2B" + zeros + "F|s=http://x/?path=1&p=2|/|sources,1.2.3.4:4662,h:0x10,i:|/"));

    EXPECT_THAT(link.get_aich().bytes,
                ElementsAre(0x00, 0x44, 0x32, 0x14, 0xC7, 0x42, 0x54, 0xB6, 0x35, 0xCF, 0x84, 0x65,
                            0x3A, 0x56, 0xD7, 0xC6, 0x75, 0xBE, 0x77, 0xDF));
    // The stray F behind the second 32-digit hash is dropped.
    EXPECT_THAT(link.get_part_hashes(), ElementsAre(ed2k_hash{{0x1A}}, ed2k_hash{{0x2B}}));
    EXPECT_EQ(link.web_source, "http://x/?path=1&p=2");
    // Ports are read as numbers with a base prefix, so 0x10 gives 16, and an empty one gives 0.
    EXPECT_THAT(link.sources,
                ElementsAre(FieldsAre("1.2.3.4", 4662), FieldsAre("h", 16), FieldsAre("i", 0)));
}

TEST(MagnetUrlInfo, DecodesTheNameOnceAndTrackersTwice) {
    magnet_url_info magnet(L"magnet:?dn=old&dn.1=caf%E9%2520&tr=udp%3A%2F%2Fa&tr.2=%2541%252F&" +
                           (L"xt=urn:btih:" + std::wstring(32, L'A')));
    ASSERT_TRUE(magnet.parse());
    // The last dn wins. One pass turns %2520 into %20, which stays.
    EXPECT_EQ(magnet.display_name, L"caf\u00E9%20");
    // The second pass turns %41 into A but leaves %2F escaped.
    EXPECT_THAT(magnet.trackers, ElementsAre(L"udp://a", L"A%2F"));
}

}  // namespace
}  // namespace quarven
