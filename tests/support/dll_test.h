// The fixture of the tests that go through the built DLL to a stand-in engine in another process:
//
//     engine.answer(76, bytes().u32(0).u64(42));
//     submit_get_origin_readbytes_opt(new_task(task_kind::p2sp, 500), &operation);
//     EXPECT_EQ(sent(), (requests{{76, bytes().u32(500)}}));
//     // By now the answer is in the store.
#pragma once

#include <gmock/gmock.h>

#include "quarven_client.h"
#include "support/engine_script.h"
#include "support/wait_until.h"

using standin::byte_reader;
using standin::bytes;
using standin::open_request;
using standin::reply;
using standin::request;
using requests = std::vector<request>;

class dll_test : public testing::Test {
protected:
    enum class task_kind { p2sp, bt, emule, magnet };

    // Starts the library and its engine, and forgets the start request.
    void SetUp() override {
        ASSERT_EQ(init(nullptr), 0);
        start_process_thread();
        ASSERT_TRUE(engine.wait_and_drop({214, {}}));
    }

    void TearDown() override {
        engine.resume();
        uninit();
    }

    // Waits until every request posted so far has been handled and its answer stored. Requests are
    // handled in order, so that is when one more, posted now, reaches the engine.
    void settle() {
        const std::string marker = "settled";
        ASSERT_EQ(set_cur_language(marker.data(), marker.size()), 0);
        ASSERT_TRUE(engine.wait_and_drop({5, bytes().str(marker)}));
    }

    // Settles, and hands over what the engine has received since the last call.
    requests sent() {
        settle();
        return engine.take_requests();
    }

    // The client's id of a new task that the engine knows as engine_id. Forgets what was sent.
    uint32_t new_task(task_kind kind, uint32_t engine_id) {
        const auto created_by = [&](int32_t function, auto create, auto... arguments) {
            uint32_t id = 0;
            engine.answer(function, bytes().u32(0).u32(engine_id));
            EXPECT_EQ(create(arguments..., &id), 0);
            sent();
            engine.simulate(function);
            return id;
        };
        const uint32_t no_files[1]{};
        const seed_tracker_entry no_trackers[1]{};
        switch (kind) {
        case task_kind::bt:
            return created_by(101, create_new_bt_task, "", 0, "", 0, 0, no_files, 0, no_trackers);
        case task_kind::emule:
            return created_by(127, create_new_emule_task, "", 0, "", 0, "", 0, "", 0, "", 0);
        case task_kind::magnet:
            return created_by(232, create_magnet_task, "", 0, "", 0, "", 0);
        default:
            return created_by(60, create_new_task, "", 0, "", 0, "", 0, "", 0, "", 0);
        }
    }

    standin::engine_script engine;
};
