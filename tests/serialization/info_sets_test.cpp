#include <malloc.h>
#include <windows.h>

#include <bit>

#include "serialization/coding.h"
#include "serialization/heap_watch.h"
#include "serialization/info_set_samples.h"
#include "serialization/owned.h"

namespace quarven {
namespace {

struct facts {
    uint32_t size;
    const image& sample;
    int arrays;  // That the sample owns.
    const char* release_export;
};

facts facts_of(emule_task_result_info_set*) {
    return {212, samples::emule_set.in_memory, 4, "release_emule_task_result_info_set"};
}
facts facts_of(p2sp_task_result_info_set*) {
    return {212, samples::p2sp_set.in_memory, 4, "release_p2sp_task_result_info_set"};
}
facts facts_of(global_result_info_set*) {
    return {64, samples::global_set.in_memory, 0, "release_global_result_info_set"};
}
facts facts_of(bt_task_result_info_set*) {
    return {140, samples::bt_set.in_memory, 7, "release_bt_task_result_info_set"};
}

// In the C runtime's heap, which this program shares with the DLL.
size_t heap_bytes_in_use() {
    size_t total = 0;
    for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) {
        if (block._useflag == _USEDENTRY) total += block._size;
    }
    return total;
}

template <class Set>
class InfoSet : public testing::Test, protected facts {
protected:
    InfoSet() : facts(facts_of(none)) {}

    const Set* full() const { return this->sample.template get<Set>(); }
    bool is_full(const Set* set) const { return this->sample.read(set) == this->sample.contents(); }
    bool is_fresh(const Set* set) const {
        return memory(set, this->size) == wire(this->size).zeros(this->size - 4);
    }

    static constexpr Set* none = nullptr;
    heap_watch heap;
};

using all_sets = testing::Types<emule_task_result_info_set, p2sp_task_result_info_set,
                                global_result_info_set, bt_task_result_info_set>;
TYPED_TEST_SUITE(InfoSet, all_sets);

TYPED_TEST(InfoSet, FreshSetIsZeroButForItsSize) {
    TypeParam set = *this->full();
    init_info_set(&set);
    EXPECT_TRUE(this->is_fresh(&set));
    init_info_set(this->none);

    TypeParam* const clone = clone_info_set(this->none);
    EXPECT_TRUE(this->is_fresh(clone));
    free_info_set(clone);
}

TYPED_TEST(InfoSet, CopiesAreDeepAndReplaceTheArraysHeld) {
    TypeParam* const set = clone_info_set(this->full());
    const TypeParam* const sources[] = {this->none, set, this->full()};
    for (const TypeParam* source : sources) {
        copy_info_set(set, source);
        copy_info_set(this->none, source);
        EXPECT_TRUE(this->is_full(set));
        EXPECT_EQ(this->heap.arrays_alive(), 1 + this->arrays);
    }

    const owned<TypeParam> fresh;
    copy_info_set<TypeParam>(set, &fresh);
    EXPECT_TRUE(this->is_fresh(set));
    free_info_set(set);
    EXPECT_EQ(this->heap.arrays_alive(), 0);
}

TYPED_TEST(InfoSet, RunningOutOfMemoryAnywhereLeaksAndChangesNothing) {
    for (int allowed = 0; allowed <= this->arrays; ++allowed) {
        this->heap.allow_arrays(allowed);
        EXPECT_EQ(clone_info_set(this->full()), nullptr) << allowed;
        EXPECT_EQ(this->heap.arrays_alive(), 0) << allowed;
    }
    for (int allowed = 0; allowed < this->arrays; ++allowed) {
        owned<TypeParam> set;
        this->heap.allow_arrays(allowed);
        EXPECT_THROW(copy_info_set<TypeParam>(&set, this->full()), std::bad_alloc);
        EXPECT_TRUE(this->is_fresh(&set)) << allowed;
    }
}

TYPED_TEST(InfoSet, ReleaseExportFreesEveryByteAndAcceptsNull) {
    const FARPROC entry = GetProcAddress(LoadLibraryA("quarven_client.dll"), this->release_export);
    ASSERT_NE(entry, nullptr);
    const auto release = std::bit_cast<int32_t(__stdcall*)(TypeParam*)>(entry);
    EXPECT_EQ(release(nullptr), 0);

    const size_t before = heap_bytes_in_use();
    TypeParam* const set = clone_info_set(this->full());
    EXPECT_GE(heap_bytes_in_use(), before + this->size);
    EXPECT_EQ(release(set), 0);
    EXPECT_EQ(heap_bytes_in_use(), before);
}

TEST(InfoSetCounts, CountBelowOneIsCopiedWithoutAnArray) {
    auto source = *samples::emule_set.in_memory.get<emule_task_result_info_set>();
    source.pair_count = -1;
    source.range_count = 0;
    owned<emule_task_result_info_set> copy;
    copy_emule_task_result_info_set(&copy, &source);
    EXPECT_EQ(copy.pair_count, -1);
    EXPECT_TRUE(!copy.pairs && !copy.ranges);
}

}  // namespace
}  // namespace quarven
