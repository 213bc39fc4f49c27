#include "foundation/split.h"

#include <gmock/gmock.h>

namespace quarven {
namespace {

using testing::ElementsAre;

TEST(split_string, keeps_empty_pieces_when_asked_but_never_a_last_one) {
    std::vector<std::string> pieces{"old"};
    EXPECT_EQ(split_string("::a::::b:c::", "::", pieces, true), 4);
    EXPECT_THAT(pieces, ElementsAre("", "a", "", "b:c"));
    EXPECT_EQ(split_string("::a::::b:c::", "::", pieces, false), 2);
    EXPECT_THAT(pieces, ElementsAre("a", "b:c"));
}

TEST(split_string, leaves_the_pieces_alone_without_text_or_separator) {
    std::vector<std::string> pieces{"old"};
    EXPECT_EQ(split_string("", ";", pieces, true), 0);
    EXPECT_EQ(split_string("a", "", pieces, true), 0);
    EXPECT_EQ(split_string("a", nullptr, pieces, true), 0);
    EXPECT_THAT(pieces, ElementsAre("old"));
}

}  // namespace
}  // namespace quarven
