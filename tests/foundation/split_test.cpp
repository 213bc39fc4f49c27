#include "foundation/split.h"

#include <gmock/gmock.h>

namespace quarven {
namespace {

using testing::ElementsAre;

TEST(SplitString, KeepsEmptyPiecesWhenAskedButNeverALastOne) {
    std::vector<std::string> pieces{"old"};
    EXPECT_EQ(split_string("::a::::b:c::", "::", pieces, true), 4);
    EXPECT_THAT(pieces, ElementsAre("", "a", "", "b:c"));
    EXPECT_EQ(split_string("::a::::b:c::", "::", pieces, false), 2);
    EXPECT_THAT(pieces, ElementsAre("a", "b:c"));
}

TEST(SplitString, LeavesThePiecesAloneWithoutTextOrSeparator) {
    std::vector<std::string> pieces{"old"};
    EXPECT_EQ(split_string("", ";", pieces, true), 0);
    EXPECT_EQ(split_string("a", "", pieces, true), 0);
    EXPECT_EQ(split_string("a", nullptr, pieces, true), 0);
    EXPECT_THAT(pieces, ElementsAre("old"));
}

}  // namespace
}  // namespace quarven
