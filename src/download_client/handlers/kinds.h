// The six kinds of handler. Each function here makes a row's handler from its engine function id.
// A slot with steps of its own names them instead: `{steps, function}`, or async_steps.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <tuple>

#include "download_client/handlers/handler.h"
#include "download_client/handlers/job.h"
#include "download_client/stores/download_lib_state_manager.h"
#include "download_client/stores/operation_manager.h"
#include "download_client/stores/results.h"
#include "download_client/stores/task_manager.h"

namespace quarven {

// Short enough for a row to show its whole list.
using u8 = uint8_t;
using u16 = uint16_t;
using u32 = uint32_t;
using u64 = uint64_t;
using std::string;
using std::wstring;

// job::translate, for a request whose other items are only passed on.
template <class... Items>
bool translate_into(job& job, std::tuple<Items...>& items) {
    return std::apply([&](Items&... each) { return job.translate(each...); }, items);
}

// job::ask, for values in a tuple or an array.
template <class Values>
int32_t ask_into(job& job, Values& values) {
    return std::apply([&](auto&... each) { return job.ask(each...); }, values);
}

// Forward: the posted bytes go to the engine. Nothing depends on the answer, so it is not read.
constexpr handler forward(int32_t function) {
    return {[](job& job) { job.call(); }, function};
}

// Task command: a task id and these items go to the engine, if it has that task.
template <class... Items>
constexpr handler task_command(int32_t function) {
    const auto serve = [](job& job) {
        std::tuple<Items...> items{};
        if (translate_into(job, items)) job.call();
    };
    return {serve, function};
}

// Task query: a task command whose good answer, a Value, goes to a setter of the task table.
template <auto Setter, class Value, class... Items>
constexpr handler task_query(int32_t function) {
    const auto serve = [](job& job) {
        std::tuple<Items...> items{};
        Value value{};
        if (!translate_into(job, items)) return;
        int32_t status = 0;
        if constexpr (requires { std::tuple_size<Value>::value; }) {
            status = ask_into(job, value);
        } else {
            status = job.ask(value);
        }
        if (status == 0) (task_manager::get_instance().*Setter)(job.client_task_id(), value);
    };
    return {serve, function};
}

// Task creation: the client task id in the context is bound to the new task, or else removed.
void create_task(job& job, task_kind kind);

template <task_kind Kind>
constexpr handler task_creation(int32_t function) {
    return {[](job& job) { create_task(job, Kind); }, function};
}

// Puts the values of a global query under their keys; without a good answer the keys are cleared.
template <class Value, state_key... Keys>
bool refresh_keys(job& job) {
    auto& state = download_lib_state_manager::get_instance();
    std::array<Value, sizeof...(Keys)> values{};
    const bool good = ask_into(job, values) == 0;
    const Value* next = values.data();
    for (const state_key key : {Keys...}) {
        if (!good) {
            state.clear_value(key);
        } else if constexpr (sizeof(Value) == sizeof(u64)) {
            state.set_value64(key, *next++);
        } else {
            state.set_value(key, *next++);
        }
    }
    return good;
}

// Global query: the posted bytes go to the engine, which answers one Value for each key.
template <class Value, state_key... Keys>
constexpr handler global_query(int32_t function) {
    return {[](job& job) { refresh_keys<Value, Keys...>(job); }, function};
}

// The end of a global query about a ticket's activity: a value is kept only while the context is
// still the ticket's number, and no value clears the key.
class ticket;
void store_for_ticket(const job& job, const ticket& owner, state_key key, std::optional<u32> value);

// Async query: a Result is stored under the operation id in the context, whatever happens short of
// abandonment. `Steps(job, payload fields...)` fills it and answers its status.
template <class Result, auto Steps>
constexpr handler async_steps(int32_t function) {
    const auto serve = [](job& job) {
        auto result = std::make_unique<Result>();
        try {
            result->status =
                std::apply([&](auto&... fields) { return Steps(job, fields...); }, result->payload);
        } catch (const std::exception&) {
            result->status = job.failure_status();
        }
        operation_manager::get_instance().set_result(job.context(), std::move(result));
    };
    return {serve, function};
}

inline constexpr auto ask_for_fields = [](job& job, auto&... fields) { return job.ask(fields...); };

template <class... Items>
inline constexpr auto ask_task_for_fields = [](job& job, auto&... fields) {
    std::tuple<Items...> items{};
    return translate_into(job, items) ? job.ask(fields...) : QUARVEN_UNKNOWN_TASK;
};

// The posted bytes go to the engine, which answers the result's fields in order.
template <class Result>
constexpr handler async_query(int32_t function) {
    return async_steps<Result, ask_for_fields>(function);
}

// The same for a request of a task id and these items.
template <class Result, class... Items>
constexpr handler async_task_query(int32_t function) {
    return async_steps<Result, ask_task_for_fields<Items...>>(function);
}

}  // namespace quarven
