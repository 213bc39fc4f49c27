/*
 * Feeds messages to the hash through init, update and final and compares the digests as
 * hexadecimal text. The same message is cut in several ways, since the context has to carry an
 * unfinished block from one update to the next.
 */
#include "foundation/sha1.h"

#include <gtest/gtest.h>

#include <string>

namespace quarven {
namespace {

void update(sha1_context& context, std::string_view bytes) {
    sha1_update(&context, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string final_hex(sha1_context& context) {
    uint8_t digest[20];
    sha1_final(&context, digest);
    std::string hex;
    for (const uint8_t byte : digest) {
        // High half first: the byte 0xA9 gives 10 and 9, and so a9.
        for (const int nibble : {byte >> 4, byte & 15}) hex += "0123456789abcdef"[nibble];
    }
    return hex;
}

TEST(Sha1, GivesTheKnownDigestsHoweverTheMessageIsCut) {
    std::string every_byte;
    // After 255 the values start again at 0, so the message is 264 bytes long and ends with 0 to
    // 7.
    for (int i = 0; i < 264; ++i) every_byte += static_cast<char>(i);
    // From 56 bytes on, the padding needs a block of its own.
    const std::pair<std::string, const char*> cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {every_byte.substr(0, 55), "8ae2d46729cfe68ff927af5eec9c7d1b66d65ac2"},
        {every_byte.substr(0, 56), "636e2ec698dac903498e648bd2f3af641d3c88cb"},
        {every_byte.substr(0, 64), "c6138d514ffa2135bfce0ed0b8fac65669917ec7"},
        {every_byte, "205c3b9ed40f9f92a70e5920b85707f50689a618"},
    };
    for (const auto& [message, digest] : cases) {
        // Single bytes, one less than a block, a whole block, more than two blocks, and the
        // longest message in one go.
        for (const size_t piece : {1, 63, 64, 130, 264}) {
            sha1_context context;
            sha1_init(&context);
            // A null pointer must add nothing, not even to the length; five counted bytes would
            // change the digests.
            sha1_update(&context, nullptr, 5);
            for (size_t at = 0; at < message.size(); at += piece) {
                update(context, message.substr(at, piece));
            }
            EXPECT_EQ(final_hex(context), digest) << message.size() << " bytes by " << piece;
        }
    }
}

TEST(Sha1, CountsBeyondFourGibibytes) {
    // The state after 2^32 - 64 zero bytes.
    sha1_context context = {
        0xFFFFFFC0, 0, {0x3CCF4401, 0x79BF644F, 0x03833F7E, 0x3A9C8F25, 0x455CECF4}, {}};
    // The first 64 bytes bring the low half of the count from 0xFFFFFFC0 to 0, which must carry
    // into the high half. The remaining 65 are one more block and one byte for the final padding.
    update(context, std::string(129, '\0'));
    EXPECT_EQ(final_hex(context), "a7f455bf4d4c042999a720fa87f4b4d2d56a2a17");
}

}  // namespace
}  // namespace quarven
