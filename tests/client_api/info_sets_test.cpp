// The global, P2SP and eMule info sets, from the engine's answer to the host's own copy.
#include "client_api/slot_test.h"

namespace {

const info_set_request wanted{7, big};

class InfoSets : public slot_test {
protected:
    // The query writes to `set`, which is then the host's copy of this body.
    template <class Set>
    void fetch(const export_call& query, const requests& expected, const bytes& body, Set*& set,
               int32_t(QUARVEN_CALL* release)(Set*)) {
        const int32_t function = expected.back().function;
        engine.answer(function, wire(9, record(body)));
        query.expect_null_checks();
        EXPECT_EQ(query().status, QUARVEN_NO_ANSWER_YET);
        EXPECT_EQ(sent(), expected);

        const uint32_t earliest = fresh_tick();
        engine.answer(function, wire(0, record(body)));
        EXPECT_EQ(held(query, function).status, QUARVEN_NO_ANSWER_YET);
        EXPECT_EQ(set, nullptr);

        // Neither a refused refresh nor the release of a copy touches the held set.
        engine.answer(function, wire(9, record()));
        ASSERT_EQ(held(query, function), ok());
        EXPECT_EQ(release(set), 0);
        engine.answer(function, wire(0, record()));
        ASSERT_EQ(held(query, function), ok());
        EXPECT_LE(set->tick - earliest, GetTickCount() - earliest);

        // A new answer, here an empty set, replaces the held one and leaves the copy alone.
        Set* const copy = set;
        ASSERT_EQ(held(query, function), ok());
        EXPECT_EQ(memory(set, sizeof(Set)), wire(sizeof(Set), set->tick).zeros(sizeof(Set) - 8));
        EXPECT_EQ(release(set), 0);
        set = copy;
    }

    // The two task sets differ only in the counters before the pairs and before the ranges.
    template <class Query, class Set>
    void expect_task_set(Query query, task_kind kind, int32_t function,
                         int32_t(QUARVEN_CALL* release)(Set*), const bytes& before_pairs,
                         const bytes& before_ranges) {
        const bytes head = wire(big, 1, 2, 3, 4, big + 1, 1, padded("a", 20), 2, padded("bb", 20));
        const bytes body = wire(212, 0, head, "blob", before_pairs, 1, 5, big + 2, 6, 1, u16(7), 3,
                                padded("cdn", 20), before_ranges, 1, big + 3, big + 4, 8, 9);
        Set* set = nullptr;
        ASSERT_NO_FATAL_FAILURE(fetch(call(query, a_task(kind), &wanted, &set),
                                      {prelude(), {function, wire(engine_task, record(7, big))}},
                                      body, set, release));

        const auto address = [](const void* array) { return reinterpret_cast<uintptr_t>(array); };
        EXPECT_EQ(memory(set, 212), wire(212, set->tick, head, 4, address(set->blob), before_pairs,
                                         1, address(set->pairs), 6, 1, address(set->cdn_records),
                                         before_ranges, 1, address(set->ranges), 8, 9));
        EXPECT_EQ(memory(set->blob, 4), raw("blob"));
        EXPECT_EQ(memory(set->pairs, 12), wire(5, big + 2));
        EXPECT_EQ(memory(set->cdn_records, 26), wire(padded("cdn", 20), 3, u16(7)));
        EXPECT_EQ(memory(set->ranges, 16), wire(big + 3, big + 4));
        release(set);
    }
};

TEST_F(InfoSets, Global) {
    const bytes values = wire(big, 1, 2, 3, 4, big + 1, big + 2, big + 3, big + 4);
    global_result_info_set* set = nullptr;
    ASSERT_NO_FATAL_FAILURE(fetch(call(query_global_info_set, &wanted, &set),
                                  {{294, record(7, big)}}, wire(64, 0, values), set,
                                  release_global_result_info_set));
    EXPECT_EQ(memory(set, 64), wire(64, set->tick, values));
    release_global_result_info_set(set);
}

TEST_F(InfoSets, P2sp) {
    expect_task_set(query_p2sp_task_info_set, task_kind::p2sp, 293,
                    release_p2sp_task_result_info_set, counting(11, 24),
                    wire(big + 5, big + 6, big + 7));
}

TEST_F(InfoSets, Emule) {
    expect_task_set(query_emule_task_info_set, task_kind::emule, 296,
                    release_emule_task_result_info_set, counting(11, 23),
                    wire(big + 5, big + 6, big + 7, 24));
}

}  // namespace
