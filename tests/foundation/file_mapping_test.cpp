#include "foundation/file_mapping.h"

#include <gmock/gmock.h>

namespace quarven {
namespace {

// The second user would write into the first one's block, and past its end if it asked for more.
TEST(FileMapping, ANameInUseIsNotReused) {
    const std::string name = "quarven_test_mapping_" + std::to_string(GetCurrentProcessId());
    auto first = file_mapping::create(name, 100);
    ASSERT_TRUE(first);
    EXPECT_FALSE(file_mapping::create(name, 100'000));
    first.reset();
    EXPECT_TRUE(file_mapping::create(name, 100'000));
}

}  // namespace
}  // namespace quarven
