/*
 * Drives the shared task table, which the fixture empties before each test so that ids count from
 * 1 again. An id is issued, bound to an engine id and a kind, then written and read, and in the
 * end removed or made stale by a restart; the status codes of the reads tell these states apart.
 * Further tests cover which cache goes with which kind, how info sets and lists are copied, and
 * that ids stay distinct while another thread keeps retiring them.
 */
#include "download_client/stores/task_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <vector>

#include "foundation/arrays.h"
#include "foundation/handles.h"
#include "serialization/info_sets.h"

namespace quarven {
namespace {

class TaskTable : public testing::Test {
protected:
    // The member initialisers run before this body, so tasks is already bound when the table is
    // released. The release must therefore clear the object in place, or the reference would
    // dangle.
    TaskTable() { task_manager::release_instance(); }

    // Issues an id and binds it. The engine id is 500 higher, so the two cannot be mistaken for
    // each other.
    int32_t bound(task_kind kind) {
        const int32_t id = tasks.new_task_id();
        tasks.bind_task(id, 500 + id, kind);
        return id;
    }

    // The table fills five separate outputs; the structured binding names the members so that
    // their addresses can be passed.
    int32_t read_channel(int32_t id) {
        auto& [a, b, c, d, e] = channel;
        return tasks.get_task_channel_data(id, {&a, &b, &c, &d, &e}, &tick);
    }

    task_manager& tasks = task_manager::get_instance();
    // Nines, so that zeros written by the table can be told from values it left alone.
    channel_values channel{9, 9, 9, 9, 9};
    uint32_t tick = 0;
};

TEST_F(TaskTable, AnIdIsIssuedThenBoundOnceThenRemovedForGood) {
    uint32_t engine_id = 0;
    ASSERT_EQ(tasks.new_task_id(), 1);
    tasks.bind_task(1, 69, task_kind{4});  // No such kind.
    EXPECT_FALSE(tasks.get_engine_task_id(1, &engine_id));
    EXPECT_EQ(read_channel(1), QUARVEN_NO_ANSWER_YET);

    // The refused binding above left the id free, so this one takes effect. The next comes too
    // late, and the engine id stays 70.
    tasks.bind_task(1, 70, task_kind::p2sp);
    tasks.bind_task(1, 71, task_kind::magnet);
    EXPECT_TRUE(tasks.get_engine_task_id(1, &engine_id));
    EXPECT_EQ(engine_id, 70u);
    EXPECT_EQ(read_channel(1), QUARVEN_OK);

    tasks.remove_task(1);
    // Binding does not bring a removed id back: it stays unknown.
    tasks.bind_task(1, 72, task_kind::p2sp);
    EXPECT_FALSE(tasks.get_engine_task_id(1, &engine_id));
    EXPECT_EQ(read_channel(1), QUARVEN_UNKNOWN_TASK);
    // A negative id counts as stale, not as unknown, although there was no restart.
    EXPECT_EQ(read_channel(-5), QUARVEN_STALE_TASK);
}

TEST_F(TaskTable, ARestartMakesIdsStaleAndSkipsOne) {
    while (bound(task_kind::p2sp) < 7) {
    }
    // With 1 to 7 issued, retiring makes 7 stale and skips 8. As 8 was not handed out, it reads as
    // unknown, and the next id is 9. The second restart below skips 10 in the same way.
    task_manager::retire_all_ids();
    uint32_t engine_id = 0;
    EXPECT_FALSE(tasks.get_engine_task_id(7, &engine_id));
    EXPECT_EQ(read_channel(7), QUARVEN_STALE_TASK);
    EXPECT_EQ(read_channel(8), QUARVEN_UNKNOWN_TASK);
    EXPECT_EQ(tasks.new_task_id(), 9);

    task_manager::retire_all_ids();
    EXPECT_EQ(read_channel(9), QUARVEN_STALE_TASK);
    EXPECT_EQ(tasks.new_task_id(), 11);
}

TEST_F(TaskTable, NoIdIsIssuedTwiceWhileRestartsGoOn) {
    std::atomic<bool> done = false;
    const LPTHREAD_START_ROUTINE restart = [](void* flag) WINAPI -> DWORD {
        for (int i = 0; i < 20000; ++i) task_manager::retire_all_ids();
        *static_cast<std::atomic<bool>*>(flag) = true;
        return 0;
    };
    // The worker gets a pointer to done on this stack, so the wait further down must finish before
    // the test returns.
    const unique_handle worker(CreateThread(nullptr, 0, restart, &done, 0, nullptr));
    ASSERT_TRUE(worker);
    int32_t highest = 0, repeats = 0;
    while (!done) {
        const int32_t id = tasks.new_task_id();
        // Ids have to rise strictly. One that is equal to or below the highest so far counts as a
        // repeat, which also catches a counter set back by a restart.
        repeats += id <= highest;
        highest = std::max(highest, id);
    }
    WaitForSingleObject(worker.get(), INFINITE);
    EXPECT_EQ(repeats, 0);
}

TEST_F(TaskTable, ACacheBelongsToItsOwnKindAlone) {
    p2sp_task_info p2sp{};
    bt_task_info bt{};
    emule_task_info emule{};
    int32_t magnet = 0;
    // Pairs each kind with the reader of its cache, so that the loops below can try every reader
    // on an id of every kind.
    const std::pair<task_kind, std::function<int32_t(int32_t)>> caches[] = {
        {task_kind::p2sp, [&](int32_t id) { return tasks.get_p2sp_task_info(id, &p2sp, &tick); }},
        {task_kind::bt, [&](int32_t id) { return tasks.get_bt_task_info(id, &bt, &tick); }},
        {task_kind::emule,
         [&](int32_t id) { return tasks.get_emule_task_info(id, &emule, &tick); }},
        {task_kind::magnet, [&](int32_t id) { return tasks.get_magnet_task_status(id, &magnet); }},
    };
    for (const auto& [kind, read_own] : caches) {
        SCOPED_TRACE(static_cast<int>(kind));
        const int32_t id = bound(kind);
        EXPECT_EQ(read_own(id), QUARVEN_NO_ANSWER_YET);
        // All four answers are sent to an id of one kind. Afterwards its own reader succeeds and
        // the other three call the task unknown: a bt id gives bt data but no p2sp data.
        tasks.set_p2sp_task_info(id, p2sp);
        tasks.set_bt_task_info(id, bt);
        tasks.set_emule_task_info(id, emule);
        tasks.set_magnet_task_status(id, 3);
        for (const auto& [owner, read] : caches) {
            EXPECT_EQ(read(id), owner == kind ? QUARVEN_OK : QUARVEN_UNKNOWN_TASK);
        }
        // Channel data exists from the binding on, except for magnet tasks, which have none.
        EXPECT_EQ(read_channel(id), kind == task_kind::magnet ? QUARVEN_UNKNOWN_TASK : QUARVEN_OK);
    }
}

TEST_F(TaskTable, PartialChannelAnswersChangeOnlyTheirValues) {
    const int32_t id = bound(task_kind::emule);
    ASSERT_EQ(read_channel(id), QUARVEN_OK);
    // Binding alone provides five zeros; the nines of the fixture are gone because the read wrote
    // over them.
    EXPECT_EQ(channel, channel_values{});
    tasks.set_task_channel_data(id, {1, 2, 3, 4, 5});
    tasks.set_channel_value_1(id, 10);
    tasks.set_channel_values_2_3(id, 20, 30);
    ASSERT_EQ(read_channel(id), QUARVEN_OK);
    EXPECT_EQ(channel, (channel_values{10, 20, 30, 4, 5}));
}

TEST_F(TaskTable, AnInfoSetIsCopiedDeeplyBothWaysAndStamped) {
    const int32_t id = bound(task_kind::p2sp);
    p2sp_task_result_info_set* copy = nullptr;
    EXPECT_EQ(tasks.get_p2sp_task_info_set(id, &copy), QUARVEN_NO_ANSWER_YET);

    const uint32_t before = GetTickCount();
    uint8_t blob = 1;
    p2sp_task_result_info_set answer{};
    // An outdated stamp: if the table kept it, the unsigned difference below would be 0xFFFFFFFF.
    answer.tick = before - 1;
    answer.blob_len = 1;
    answer.blob = &blob;
    // Stores the set with blob 1, then with blob 2, through the same pointer, and leaves blob at
    // 3. Reading 2 later proves that the second answer replaced the first and that the byte was
    // copied when it was stored.
    for (; blob <= 2; ++blob) tasks.set_p2sp_task_info_set(id, answer);

    for (int reading = 0; reading < 2; ++reading) {
        ASSERT_EQ(tasks.get_p2sp_task_info_set(id, &copy), QUARVEN_OK);
        EXPECT_EQ(copy->blob[0], 2);
        EXPECT_LE(copy->tick - before, GetTickCount() - before);
        // Spoils the copy before freeing it. The second reading must still find 2, so the copy
        // shares no memory with the table.
        copy->blob[0] = 0;
        free_info_set(copy);
    }
}

TEST_F(TaskTable, AnEmptyAnswerReplacesTheDownloadedBlocks) {
    const int32_t id = bound(task_kind::bt);
    downloaded_block block{1, 2};
    tasks.set_downloaded_blocks(id, {1, &block});
    // No blocks is an answer too: it replaces the one block and is read with QUARVEN_OK, not as an
    // answer still to come.
    tasks.set_downloaded_blocks(id, {0, nullptr});
    blocks_buffer* copy = nullptr;
    ASSERT_EQ(tasks.get_downloaded_blocks(id, &copy), QUARVEN_OK);
    EXPECT_TRUE(copy->count == 0 && copy->blocks == nullptr);
    free_array(copy);
}

TEST_F(TaskTable, AListThatDoesNotFitWritesNothing) {
    const int32_t id = bound(task_kind::bt);
    const uint32_t indexes[] = {4, 6};
    const resource_bytes_entry entries[] = {{1, 10}, {2, 20}};
    tasks.set_bt_sub_task_file_indexs(id, indexes);
    tasks.set_resource_data_bytes(id, 3, entries);

    uint32_t count = 1, index_room[2]{};
    resource_bytes_entry entry_room[2]{};
    // Two entries are stored and there is room for one. The two getters report this with different
    // codes, and both leave the count and the arrays untouched.
    EXPECT_EQ(tasks.get_bt_sub_task_file_indexs(id, index_room, &count), QUARVEN_BUFFER_TOO_SMALL);
    EXPECT_EQ(tasks.get_resource_data_bytes(id, 3, &count, entry_room), QUARVEN_COUNT_TOO_SMALL);
    EXPECT_TRUE(count == 1 && index_room[0] == 0 && entry_room[0].value_0 == 0);

    count = 0x80000000;  // Unsigned, and so room enough.
    EXPECT_EQ(tasks.get_bt_sub_task_file_indexs(id, index_room, &count), QUARVEN_OK);
    // Success sets the count to the number of entries. That 2 is then exactly the room the next
    // call needs, so an equal count is enough.
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(tasks.get_resource_data_bytes(id, 3, &count, entry_room), QUARVEN_OK);
    EXPECT_TRUE(index_room[1] == 6 && entry_room[1].value_4 == 20);
}

TEST_F(TaskTable, DeselectedFilesLoseTheirDataBytes) {
    const int32_t id = bound(task_kind::bt);
    // Lists the files from 0 to 9 that have an entry. The stored lists are empty, so they fit
    // whatever count is carried over from the file before.
    const auto cached_files = [&] {
        std::vector<uint32_t> files;
        resource_bytes_entry room;
        for (uint32_t file = 0, count = 1; file < 10; ++file) {
            if (tasks.get_resource_data_bytes(id, file, &count, &room) == 0) files.push_back(file);
        }
        return files;
    };
    for (const uint32_t file : {1, 2, 3}) tasks.set_resource_data_bytes(id, file, {});
    const uint32_t wanted[] = {3, 9, 1, 3};
    // Of the cached files 1, 2 and 3, file 2 is not wanted and goes. File 9 gets no entry by being
    // wanted, and naming 3 twice changes nothing.
    tasks.reset_need_download_files(id, 4, wanted);
    EXPECT_EQ(cached_files(), (std::vector<uint32_t>{1, 3}));
    // A count of 0 deselects everything, whatever the array holds.
    tasks.reset_need_download_files(id, 0, wanted);
    EXPECT_TRUE(cached_files().empty());
}

}  // namespace
}  // namespace quarven
