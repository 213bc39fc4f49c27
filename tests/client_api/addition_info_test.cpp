// set_addition_info hands its block to the engine in a file mapping.
#include "client_api/mappings.h"
#include "client_api/slot_test.h"

namespace {

class AdditionInfo : public slot_test {
protected:
    int32_t post(uint32_t id) {
        return set_addition_info(id, info.data().data(), extra.data().data(), extra.size());
    }
    int holds() const { return holds_on_mappings(628 + extra.size()); }

    const bytes info = counting(1, 157);
    const bytes extra = counting(1000, 90'000);
};

TEST_F(AdditionInfo, TheEngineReadsTheBlockAndTheExtraBytesDuringTheCall) {
    std::vector<std::optional<bytes>> seen;
    engine.on(271, [&](const open_request& open) {
        byte_reader in(open.payload);
        in.u32();
        const uint32_t size = in.u32();
        const std::string name = in.str();
        const uint32_t handle = in.u32(), view = in.u32();
        EXPECT_EQ(open.payload, wire(engine_task, size, name, handle, view));
        seen.push_back(open.read_mapping(name, size));

        // The handle and the view are the library's own, in this process.
        void* second_view = MapViewOfFile(from_word<HANDLE>(handle), FILE_MAP_READ, 0, 0, 0);
        EXPECT_EQ(memory(second_view, size), seen.back());
        EXPECT_EQ(memory(from_word<void*>(view), size), seen.back());
        UnmapViewOfFile(second_view);
        return reply{wire(0)};
    });
    EXPECT_EQ(post(task), 0);
    EXPECT_EQ(set_addition_info(task, info.data().data(), nullptr, 0xFFFFFFFF), 0);
    settle();
    EXPECT_THAT(seen, testing::ElementsAre(wire(info, extra), info));
    EXPECT_EQ(holds(), 0);
}

TEST_F(AdditionInfo, SendsAndKeepsNothingForABadArgument) {
    EXPECT_EQ(set_addition_info(task, nullptr, "", 0), -11);
    // With the 628 bytes the first three wrap round, and the last is too much to map.
    for (const uint32_t size : {0u - 628, 0u - 627, 0xFFFFFFFFu, 0xFFF00000u})
        EXPECT_EQ(set_addition_info(task, info.data().data(), "", size), -13) << size;
    EXPECT_EQ(post(unknown_task), 0);
    EXPECT_EQ(sent(), requests{});
    EXPECT_EQ(holds(), 0);
}

TEST_F(AdditionInfo, ARestartReleasesTheMappingsInHandAndInTheQueue) {
    engine.stall(271);
    EXPECT_EQ(post(task), 0);
    EXPECT_EQ(post(task), 0);
    ASSERT_TRUE(engine.wait_until_stalled());
    EXPECT_EQ(holds(), 4);
    restart_engine();
    EXPECT_EQ(holds(), 0);
}

TEST_F(AdditionInfo, AFailedPostAndAStopReleaseTheMapping) {
    // This worker is never started, so its queue only fills.
    uninit();
    ASSERT_EQ(init(nullptr), 0);
    EXPECT_EQ(post(task), 0);
    while (cancel_speed_limit() == 0) continue;
    EXPECT_EQ(post(task), QUARVEN_POST_FAILED);
    EXPECT_EQ(holds(), 2);
    uninit();
    EXPECT_EQ(holds(), 0);
}

}  // namespace
