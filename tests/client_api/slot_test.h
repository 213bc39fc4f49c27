// The fixture of the slot tables: each expect_ function checks one row, from the export's arguments
// to the engine and back. Rows pass their texts as "bb-", 2: the dash lies past the length, and
// must not be sent. A failure names its row by the engine function.
#pragma once

#include "client_api/export_call.h"
#include "support/dll_test.h"

// What the first word of a reply is to the host.
enum class first_word { status, no_status };

struct query_rules {
    first_word reply_starts_with = first_word::status;
    int32_t failure_status = QUARVEN_ENGINE_CALL_FAILED;
};
inline constexpr query_rules no_status{.reply_starts_with = first_word::no_status};
inline constexpr query_rules fails_with_minus_1{.failure_status = -1};

// Replies that must not count as the good one they are made from.
bytes one_byte_short(const bytes& reply);
bytes with_status(int32_t status, const bytes& reply);

// Waits for the tick count to move on, so that nothing stored so far carries the answer.
uint32_t fresh_tick();

class slot_test : public dll_test {
protected:
    // The engine's name for `task`, and for every other task of these tests.
    static constexpr uint32_t engine_task = 500;
    static constexpr uint32_t unknown_task = 404;

    void SetUp() override;
    uint32_t a_task(task_kind kind) { return new_task(kind, engine_task); }

    // The export refuses each required pointer as null, and otherwise sends just this.
    void expect_sent(const export_call& post, const request& expected);
    void expect_refused(const export_call& post);
    // For a creator that writes to `task`: the id then names the engine's task, of that kind.
    void expect_created(const export_call& create, const request& expected, task_kind kind);

    // For a submit that writes to `operation`: this reply gives the reader these outputs, one that
    // is a byte short the failure status, and one with another status that status.
    void expect_query(const export_call& submit, const request& expected, const bytes& reply,
                      const export_call& read, const bytes& outputs, query_rules rules = {});
    // Makes `operation` name the result of this reply.
    void answered(const export_call& submit, int32_t function, const bytes& reply);
    // A call of a reader for whatever `operation` is by then.
    template <class Reader, class... Arguments>
    export_call reader(Reader read, const Arguments&... arguments) {
        return call(read, std::ref(operation), arguments...);
    }

    // A cached query for a new task answers `before`, by default that there is no answer yet, until
    // this reply has come whole and with status 0 to the last of its requests.
    void expect_cached(const export_call& query, const requests& expected, const bytes& reply,
                       const bytes& outputs, const std::optional<outcome>& before = {});
    // Has the query's refresh answered with this reply, and asks again.
    outcome refreshed(const export_call& query, int32_t function, const bytes& reply);
    // What the query answers before the refresh that it posts can change that.
    outcome held(const export_call& query, int32_t function);
    // Kills the engine and agrees to its restart.
    void restart_engine();

    // The request that goes ahead of some task queries.
    static request prelude() { return {23, wire(engine_task, 0x10000)}; }

    uint32_t task = 0;  // At first a P2SP task.
    uint32_t operation = 0;
};
