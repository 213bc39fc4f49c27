#pragma once

#include "support/dll_test.h"
#include "system/probes.h"

// A running library with the probes attached.
class system_test : public dll_test {
protected:
    system_test() { probes::attach(GetModuleHandleA("quarven_client.dll")); }

    // Submits the query of engine function 76, which answers an i32 status and a u64.
    static uint32_t submit_on(uint32_t task) {
        uint32_t operation = 0;
        EXPECT_EQ(submit_get_origin_readbytes_opt(task, &operation), 0);
        return operation;
    }
    static int32_t status_of(uint32_t operation) {
        uint64_t value = 0;
        return query_get_origin_readbytes_result(operation, &value);
    }

    // Leaves the worker with no exchange in progress.
    static void become_idle() {
        const uint32_t last = submit_on(999999);
        ASSERT_TRUE(wait_until([&] { return status_of(last) == QUARVEN_UNKNOWN_TASK; }));
    }

    // Also posts the next refresh, under engine functions 23 and 74.
    static int32_t status_of_task(uint32_t task) {
        p2sp_task_info info;
        return query_p2sp_task_info(task, &info);
    }

    // Does not wait for the engine's answer.
    static uint32_t create_task() {
        uint32_t task = 0;
        EXPECT_EQ(create_new_task("url", 3, nullptr, 0, nullptr, 0, "dir", 3, nullptr, 0, &task),
                  0);
        return task;
    }

    // An answer to engine function 74 whose record starts with that value.
    static bytes task_info_answer(uint32_t value_0, int32_t status = 0) {
        return bytes().u32(status).record(bytes().u32(value_0).zeros(64));
    }

    // An answer to engine function 293 with one element in each array, whatever the counts claim.
    struct claimed_counts {
        uint32_t blob = 1, pairs = 1, cdn_records = 1, ranges = 1;
    };
    static bytes info_set_answer(uint64_t value_8, claimed_counts counts = {1, 1, 1, 1}) {
        bytes set;
        set.u32(212).u32(0).u64(value_8).zeros(4 * 4 + 8 + 2 * 24);
        set.u32(counts.blob).u8(7).zeros(14 * 4);
        set.u32(counts.pairs).u32(1).u64(2).u32(0);
        set.u32(counts.cdn_records).u16(3).u32(20).zeros(20).zeros(3 * 8);
        set.u32(counts.ranges).u64(4).u64(5).zeros(2 * 4);
        return bytes().u32(0).record(set);
    }

    // The value_8 of the task's cached info set, or 0 without one. Also posts the next refresh.
    static uint64_t cached_info_set_value(uint32_t task) {
        const info_set_request wanted{};
        p2sp_task_result_info_set* set = nullptr;
        if (query_p2sp_task_info_set(task, &wanted, &set) != 0) return 0;
        const uint64_t value = set->value_8;
        release_p2sp_task_result_info_set(set);
        return value;
    }
};
