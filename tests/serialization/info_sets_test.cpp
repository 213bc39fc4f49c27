#include "serialization/info_sets.h"

#include <gtest/gtest.h>

#include <cstring>

#include "serialization/allocations.h"
#include "serialization/coding.h"
#include "serialization/owned.h"

namespace quarven {
namespace {

template <class Set, uint16_t Code, uint32_t Size, const bytes& Full, auto& Init, auto& Clone,
          auto& Copy, auto Release>
struct set_kind {
    using type = Set;
    static constexpr uint16_t code = Code;
    static constexpr uint32_t size = Size;
    static constexpr auto& full = Full;
    static constexpr auto& init = Init;
    static constexpr auto& clone = Clone;
    static constexpr auto& copy = Copy;
    static constexpr auto release = Release;
};

struct emule : set_kind<emule_task_result_info_set, 37, 212, set_bytes::emule,
                        init_task_result_info_set, clone_emule_task_result_info_set,
                        copy_emule_task_result_info_set, release_emule_task_result_info_set> {};
struct p2sp : set_kind<p2sp_task_result_info_set, 38, 212, set_bytes::p2sp,
                       init_task_result_info_set, clone_p2sp_task_result_info_set,
                       copy_p2sp_task_result_info_set, release_p2sp_task_result_info_set> {};
struct global : set_kind<global_result_info_set, 40, 64, set_bytes::global,
                         init_global_result_info_set, clone_global_result_info_set,
                         copy_global_result_info_set, release_global_result_info_set> {};
struct bt : set_kind<bt_task_result_info_set, 42, 140, set_bytes::bt, init_bt_task_result_info_set,
                     clone_bt_task_result_info_set, copy_bt_task_result_info_set,
                     release_bt_task_result_info_set> {};

template <class Kind>
struct InfoSet : testing::Test {
    static bool is_fresh(const typename Kind::type& set) {
        return raw({reinterpret_cast<const char*>(&set), sizeof set}) ==
               wire(Kind::size).zeros(Kind::size - 4);
    }
};
using kinds = testing::Types<emule, p2sp, global, bt>;
TYPED_TEST_SUITE(InfoSet, kinds, );

TYPED_TEST(InfoSet, StartsAsZerosAndItsSize) {
    using Kind = TypeParam;
    typename Kind::type set;
    std::memset(&set, '!', sizeof set);
    Kind::init(&set);
    EXPECT_TRUE(this->is_fresh(set));

    std::memset(&set, '!', sizeof set);
    EXPECT_TRUE(decodes(Kind::code, &set, wire(0)) && this->is_fresh(set));

    auto* const empty = Kind::clone(nullptr);
    EXPECT_TRUE(this->is_fresh(*empty));
    EXPECT_EQ(Kind::release(empty), 0);
    EXPECT_EQ(Kind::release(nullptr), 0);
}

TYPED_TEST(InfoSet, ASizeWordBelowTheSetsOwnEndsTheDecoding) {
    owned<typename TypeParam::type> set;
    ASSERT_TRUE(decodes(TypeParam::code, &set, record(TypeParam::size - 4, 77)));
    EXPECT_EQ(set.size, TypeParam::size - 4);
    EXPECT_EQ(set.tick, 0u);
}

TYPED_TEST(InfoSet, CopiesAreDeepAndLeaveNothingBehind) {
    using Kind = TypeParam;
    const long before = allocations::live;
    typename Kind::type* copy = nullptr;
    {
        owned<typename Kind::type> source;
        ASSERT_TRUE(decodes(Kind::code, &source, Kind::full));
        const long arrays = allocations::live - before;
        copy = Kind::clone(&source);
        Kind::copy(copy, &source);
        Kind::copy(copy, copy);
        Kind::copy(copy, nullptr);
        Kind::copy(nullptr, &source);
        EXPECT_EQ(allocations::live - before, 2 * arrays + 1);
    }
    EXPECT_EQ(encoded(Kind::code, copy), Kind::full.data());
    Kind::release(copy);
    EXPECT_EQ(allocations::live, before);
}

TYPED_TEST(InfoSet, ACloneThatRunsOutOfMemoryIsNullAndFreesWhatItMade) {
    using Kind = TypeParam;
    owned<typename Kind::type> source;
    decodes(2, nullptr, {});  // The runtime allocates for its first exception.
    const long empty = allocations::live;
    ASSERT_TRUE(decodes(Kind::code, &source, Kind::full));
    const long before = allocations::live;
    for (long failing = 1; failing <= before - empty + 1; ++failing) {
        allocations::fail_in = failing;
        EXPECT_EQ(Kind::clone(&source), nullptr) << failing;
        EXPECT_EQ(allocations::live, before) << failing;
    }
}

TEST(InfoSetCopy, ANegativeCountIsAnEmptyArray) {
    info_set_pair pair{};
    p2sp_task_result_info_set source{};
    source.pair_count = -1;
    source.pairs = &pair;
    owned<p2sp_task_result_info_set> copy;
    copy_p2sp_task_result_info_set(&copy, &source);
    EXPECT_EQ(copy.pair_count, -1);
    EXPECT_EQ(copy.pairs, nullptr);
}

}  // namespace
}  // namespace quarven
