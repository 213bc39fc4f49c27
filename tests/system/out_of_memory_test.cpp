// An exception stops at the export, or at the one request that it arose in.
#include "system/system_test.h"

namespace {

using OutOfMemory = system_test;

constexpr size_t too_much = 100000;

TEST_F(OutOfMemory, AnExportAnswersAStatusAndUndoesItsReservation) {
    const std::vector<uint32_t> files(too_much);
    const seed_tracker_entry no_trackers[1]{};
    const std::string url = "http://host/" + std::string(too_much, 'x');
    probes::refuse_blocks_above(too_much);

    uint32_t task = 0;
    EXPECT_EQ(create_new_bt_task("", 0, "", 0, files.size(), files.data(), 0, no_trackers, &task),
              QUARVEN_POST_FAILED);
    EXPECT_EQ(task, 1u);
    EXPECT_EQ(status_of_task(task), QUARVEN_UNKNOWN_TASK);
    url_info parts;
    EXPECT_EQ(parse_url(url.data(), url.size(), &parts), QUARVEN_FAILED);
    EXPECT_EQ(sent(), requests{});
}

TEST_F(OutOfMemory, AnAnswerThatCannotBeKeptFailsItsRequestAloneAndFreesTheChannel) {
    const uint32_t task = new_task(task_kind::p2sp, 500);
    engine.answer(77, bytes().u32(0).str(std::string(too_much, 'x')));
    engine.answer(76, bytes().u32(0).u64(42));
    probes::refuse_blocks_above(too_much);

    uint32_t failing = 0, length = 1;
    char text;
    submit_get_part_cid_opt(task, 0, &failing);
    const uint32_t next = submit_on(task);
    settle();
    EXPECT_EQ(query_get_part_cid_result(failing, &text, &length), QUARVEN_ENGINE_CALL_FAILED);
    EXPECT_EQ(status_of(next), QUARVEN_OK);

    // The worker itself could enter a mutex that it had kept, so another thread has to try.
    const std::string name = "aqs_m_1269328668_" + std::to_string(get_qp_process_id());
    const HANDLE access = OpenMutexA(MUTEX_ALL_ACCESS, FALSE, name.c_str());
    EXPECT_TRUE(wait_until([&] { return WaitForSingleObject(access, 0) == WAIT_OBJECT_0; }));
    ReleaseMutex(access);
    CloseHandle(access);
}

}  // namespace
