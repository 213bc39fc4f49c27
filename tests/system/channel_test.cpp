#include "system/system_test.h"

namespace {

constexpr uint32_t payload_capacity = 1048528;
constexpr uint32_t post_capacity = 1048564;

class Channel : public system_test {
protected:
    static std::string object_name(const char* prefix) {
        return prefix + std::to_string(get_qp_process_id());
    }

    // The outcome of a query that the engine answers with an i32 status and a text.
    std::pair<int32_t, std::string> text_query(uint32_t task, const reply& answer) {
        engine.answer_raw(77, answer);
        uint32_t operation = 0, length = payload_capacity;
        submit_get_part_cid_opt(task, 0, &operation);
        settle();
        std::string text(length, '\0');
        const int32_t status = query_get_part_cid_result(operation, text.data(), &length);
        return {status, status == 0 ? text.substr(0, length) : ""};
    }
};

TEST_F(Channel, AnExchangeHoldsTheAccessMutexAndWritesOnlyItsThreeWords) {
    const quarven::unique_handle mutex(
        OpenMutexA(SYNCHRONIZE, FALSE, object_name("aqs_m_1269328668_").c_str()));
    const quarven::unique_handle section(
        OpenFileMappingA(FILE_MAP_WRITE, FALSE, object_name("qs_sm_1269752052_").c_str()));
    const quarven::unique_view view(MapViewOfFile(section.get(), FILE_MAP_WRITE, 0, 0, 0));
    ASSERT_TRUE(mutex && view);
    char* const header = static_cast<char*>(view.get());

    ASSERT_EQ(WaitForSingleObject(mutex.get(), INFINITE), WAIT_OBJECT_0);
    engine.stall(9);
    set_speed_limit(77);
    std::fill_n(header, 56, '.');
    ReleaseMutex(mutex.get());
    ASSERT_TRUE(engine.wait_until_stalled());

    const std::string gap(12, '.');
    bytes expected;
    expected.u32(GetCurrentProcessId())
        .raw(gap)
        .u32(9)
        .raw(gap)
        .u32(4)
        .raw(gap)
        .u32(77)
        .raw("....");
    EXPECT_EQ(bytes().raw(std::string_view(header, 56)), expected);
    EXPECT_EQ(WaitForSingleObject(mutex.get(), 0), DWORD{WAIT_TIMEOUT});
}

TEST_F(Channel, ARequestMustFitThePostBufferAndThenTheSection) {
    const uint32_t task = new_task(task_kind::p2sp, 500);
    const std::string text(post_capacity, 'x');
    // One is copied as it was posted, the other is encoded again with the engine's task id.
    const auto post_both = [&](uint32_t size) {
        return std::pair{delete_tempfile(text.data(), size - 4),
                         set_cookie(task, text.data(), size - 8)};
    };

    EXPECT_EQ(post_both(post_capacity + 1), std::pair(QUARVEN_POST_FAILED, QUARVEN_POST_FAILED));
    EXPECT_EQ(post_both(post_capacity), std::pair(0, 0));
    EXPECT_EQ(post_both(payload_capacity + 1), std::pair(0, 0));
    EXPECT_EQ(post_both(payload_capacity), std::pair(0, 0));
    EXPECT_EQ(sent(), (requests{{64, bytes().str(text.substr(0, payload_capacity - 4))},
                                {85, bytes().u32(500).str(text.substr(0, payload_capacity - 8))}}));
}

TEST_F(Channel, AnAnswerMayFillTheSectionOrCarrySpareBytesOrAPositiveStatus) {
    const uint32_t task = new_task(task_kind::p2sp, 500);
    const std::string longest(payload_capacity - 8, 'x');
    EXPECT_TRUE(text_query(task, {bytes().u32(0).str(longest)}) == std::pair(0, longest));
    EXPECT_THAT(text_query(task, {bytes().u32(0).str("cid").u64(9), 5}), testing::Pair(0, "cid"));
}

TEST_F(Channel, ALieFailsThatRequestAlone) {
    const uint32_t task = new_task(task_kind::p2sp, 500);
    const bytes good = bytes().u32(0).str("cid");
    const std::pair<const char*, reply> lies[] = {
        {"negative status", {good, -1}},
        {"lowest status", {good, INT32_MIN}},
        {"empty", {good, 0, 0}},
        {"a byte short", {good, 0, good.size() - 1}},
        {"longer than the section", {good, 0, payload_capacity + 1}},
        {"length of -1", {good, 0, 0xFFFFFFFF}},
        {"text past the section", {bytes().u32(0).u32(payload_capacity - 7), 0, payload_capacity}},
        {"text count that wraps", {bytes().u32(0).u32(0xFFFFFFFC).raw("cid")}},
    };
    for (const auto& [name, lie] : lies) {
        EXPECT_EQ(text_query(task, lie).first, QUARVEN_ENGINE_CALL_FAILED) << name;
        EXPECT_THAT(text_query(task, {good}), testing::Pair(0, "cid")) << name;
    }
    EXPECT_THAT(probes::take_debug_lines(), testing::IsEmpty());
}

TEST_F(Channel, AnInfoSetWithAFalseCountLeavesTheCachedOne) {
    const uint32_t task = new_task(task_kind::p2sp, 500);
    const auto refresh = [&](const bytes& answer) {
        settle();
        engine.answer(293, answer);
        cached_info_set_value(task);
        settle();
        return cached_info_set_value(task);
    };
    uint64_t held = 1;
    ASSERT_EQ(refresh(info_set_answer(held)), held);

    // Multiplied by its element's size, each of the later counts wraps to a few bytes.
    const claimed_counts lies[] = {
        {.blob = 0xFFFFFFFF},        {.pairs = 0x7FFFFFFF}, {.ranges = 3},
        {.cdn_records = 0xFFFFFFFF}, {.pairs = 0x15555556}, {.ranges = 0x10000001},
        {.cdn_records = 0x09D89D8A},
    };
    for (const claimed_counts& lie : lies) {
        EXPECT_EQ(refresh(info_set_answer(999, lie)), held);
        ++held;
        EXPECT_EQ(refresh(info_set_answer(held)), held);
    }
}

}  // namespace
