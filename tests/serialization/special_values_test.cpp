// Empty, null and negative values, and what a decoder leaves as it was.
#include "serialization/coding.h"
#include "serialization/heap_watch.h"
#include "serialization/info_set_samples.h"
#include "serialization/receiver.h"

namespace quarven {
namespace {

TEST(SpecialValues, EncodingOfNullAndEmptyValues) {
    for (const WQParameterType code : {37, 38, 40, 42, 43, 44}) {
        EXPECT_EQ(encode(code, nullptr), wire(0)) << code;
    }
    const auto entry = pointer_to(1, 2, big);
    const struct {
        WQParameterType code;
        image value;
        bytes expected;
    } cases[] = {
        {3, image(0, 0), wire(0)},
        {29, image(0, 0), record(0)},
        {23, image(0, 5), record(0)},
        {23, image(pointer_to(0), 5), record(0)},
        {26, image(0, -1), record(-1)},
        {41, image(20, big, 3, pointer_to(entry, 0, entry)),
         record(20, big, 2, 1, 2, big, 1, 2, big)},
        {41, image(20, big, -1, pointer_to(entry)), record(20, big, -1)},
        {42, image(samples::head(140), 0, 0, 2, 0, counting(1, 17), -1, 0, 132, 136),
         record(samples::head(140), 0, 0, counting(1, 17), -1, 132, 136)},
    };
    for (const auto& c : cases) EXPECT_EQ(encode(c.code, c.value.get()), c.expected) << &c - cases;
}

TEST(SpecialValues, BufferFreesOnlyWhatADecoderAllocated) {
    const heap_watch heap;
    const unique_array<uint32_t> callers(allocate_array<uint32_t>(2));
    {
        const param_buffer<uint32_t> view(2, callers.get());
        param_buffer<uint32_t> decoded;
        ASSERT_TRUE(decode(3, &decoded, wire(0)));
        EXPECT_TRUE(decoded.owned);
        EXPECT_EQ(heap.arrays_alive(), 2);
    }
    EXPECT_EQ(heap.arrays_alive(), 1);
}

TEST(SpecialValues, DecodingOfEmptyLists) {
    owned<seed_file_info> seed;
    ASSERT_TRUE(decode(15, &seed, record(bytes().zeros(40))));
    EXPECT_TRUE(seed.files && seed.trackers);

    char stale;
    char* block = &stale;
    slot_block slots{&block, 5};
    ASSERT_TRUE(decode(23, &slots, record(0)));
    EXPECT_TRUE(block == nullptr && slots.count == 0);

    downloaded_block earlier;
    blocks_buffer blocks{1, &earlier};
    ASSERT_TRUE(decode(29, &blocks, record(0)));
    EXPECT_TRUE(blocks.blocks == &earlier && blocks.count == 0);
}

TEST(SpecialValues, NegativeCountsAreStoredAndMeanNoElements) {
    receiver<emule_server_list> servers;
    ASSERT_TRUE(decode(26, &servers.value, record(-1)));
    EXPECT_EQ(servers.value.count, -1);

    owned<bt_info_set_request> request;
    ASSERT_TRUE(decode(41, &request, record(20, big, -1)));
    EXPECT_EQ(memory(&request, 20), wire(20, big, -1, 0));

    owned<p2sp_task_result_info_set> set;
    const bytes start = wire(samples::head(212), samples::ids);
    ASSERT_TRUE(decode(38, &set,
                       record(start, 0, counting(1, 14), -1, 160, 0, big, big, big, -2, 204, 208)));
    EXPECT_EQ(memory(&set, 212),
              wire(start, 0, 0, counting(1, 14), -1, 0, 160, 0, 0, big, big, big, -2, 0, 204, 208));
}

TEST(SpecialValues, StringListsAppendAndNeedTheirCount) {
    std::vector<std::wstring> texts{L"held"};
    ASSERT_TRUE(decode(44, &texts, record(2, L"a", L"bc")));
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"held", L"a", L"bc"}));
    EXPECT_FALSE(decode(44, &texts, wire(0, 0)));
    EXPECT_FALSE(decode(44, &texts, record(0xFFFFFFFF, L"d")));
}

TEST(SpecialValues, TaskInfoCarriesNoValue16) {
    p2sp_task_info info{};
    info.value_16 = 16;
    const bytes all_zero = record(bytes().zeros(68));
    EXPECT_EQ(encode(11, &info), all_zero);
    ASSERT_TRUE(decode(11, &info, all_zero));
    EXPECT_EQ(info.value_16, 16u);
}

TEST(SpecialValues, EmptyInfoSetIsFreshAndASmallerOneEndsAtItsSizeWord) {
    const struct {
        WQParameterType code;
        uint32_t size;
        char after_smaller;  // Only the BitTorrent set is cleared in every case.
    } cases[] = {{37, 212, '?'}, {38, 212, '?'}, {40, 64, '?'}, {42, 140, '\0'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        std::string set(c.size, '?');
        ASSERT_TRUE(decode(c.code, set.data(), record(c.size - 1, counting(1, 60))));
        EXPECT_EQ(raw(set), wire(c.size - 1, raw(std::string(c.size - 4, c.after_smaller))));

        set.assign(c.size, '?');
        ASSERT_TRUE(decode(c.code, set.data(), wire(0)));
        EXPECT_EQ(raw(set), wire(c.size).zeros(c.size - 4));
    }
}

}  // namespace
}  // namespace quarven
