/*
 * Checks the form of the generated names and that their leading time is not used twice, even by
 * eight threads at once. Both tests get the time with std::stoull, which stops at the underscore.
 */
#include "download_client/unique_name.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <thread>
#include <vector>

namespace quarven {
namespace {

TEST(UniqueName, IsTheFileTimeAndARandomNumber) {
    FILETIME time;
    GetSystemTimeAsFileTime(&time);
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined.
    const uint64_t before = uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
    const std::string name = make_unique_name();
    EXPECT_TRUE(std::regex_match(name, std::regex("[0-9]{18}_[0-9]{1,5}"))) << name;
    EXPECT_GE(std::stoull(name), before);
}

// Every thread's rand gives the same numbers, so only the time can keep their names apart.
TEST(UniqueName, NoTwoThreadsGetTheSameTime) {
    std::vector<uint64_t> times[8];
    {
        // The threads join at the end of this block, so the vectors are complete before they are
        // read. Each thread fills its own, which needs no lock.
        std::vector<std::jthread> threads;
        for (auto& own : times) {
            threads.emplace_back([&own] {
                for (int i = 0; i < 2000; ++i) own.push_back(std::stoull(make_unique_name()));
            });
        }
    }
    std::set<uint64_t> distinct;
    for (const auto& own : times) distinct.insert(own.begin(), own.end());
    EXPECT_EQ(distinct.size(), 16000u);
}

}  // namespace
}  // namespace quarven
