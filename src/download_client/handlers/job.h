#pragma once

#include <cstdint>
#include <optional>

#include "download_client/handlers/handler.h"
#include "serialization/wq_parameter_list.h"

namespace quarven {

struct call_info;
class download_handler;

// Ends a handler on the spot with nothing recorded: its request does not decode, or the engine was
// restarted and the ids it holds now mean something else. Not a std::exception, because those are
// recorded as failures.
struct request_abandoned {};

// One request in the hands of its handler. Its calls send the posted bytes as they are, until
// translate or set_request gives them items to send instead; those must outlive the calls.
class job {
public:
    job(const handler& row, download_handler& link, const call_info& call)
        : row_(row), link_(link), call_(call) {}
    job(const job&) = delete;
    job& operator=(const job&) = delete;

    uint32_t context() const;
    int32_t failure_status() const { return row_.failure_status; }

    // Reads the posted bytes.
    template <class... Items>
    void decode(Items&... items) const {
        decode_list(wq_parameter_list::of(items...));
    }

    // Reads a request of a client task id and these items, and makes it the same request about the
    // engine's task. False when the id stands for none.
    template <class... Items>
    bool translate(Items&... items) {
        decode(client_task_id_, items...);
        set_request(engine_task_id_, items...);
        return find_engine_task();
    }
    int32_t client_task_id() const { return client_task_id_; }
    const uint32_t& engine_task_id() const { return engine_task_id_; }

    template <class... Items>
    void set_request(Items&... items) {
        request_ = wq_parameter_list::of(items...);
    }

    // One exchange under the slot's engine function: whether an answer filled exactly these values.
    template <class... Values>
    bool call(Values&... values) {
        return call_function(row_.function, values...);
    }
    template <class... Values>
    bool call_function(int32_t function, Values&... values) {
        return exchange(function, wq_parameter_list::of(values...));
    }

    // The slot's query as its row describes it. Answers the status, 0 when the values are good.
    template <class... Values>
    int32_t ask(Values&... values) {
        if (row_.has_preface) send_preface();
        int32_t status = 0;
        const bool answered = row_.status == handler::reply_status::absent
                                  ? call(values...)
                                  : call(status, values...);
        if (!answered) return row_.failure_status;
        return row_.status == handler::reply_status::kept ? status : 0;
    }

private:
    void decode_list(wq_parameter_list items) const;
    bool find_engine_task();
    void send_preface();
    bool exchange(int32_t function, wq_parameter_list reply);

    const handler& row_;
    download_handler& link_;
    const call_info& call_;
    std::optional<wq_parameter_list> request_;
    int32_t client_task_id_ = 0;
    uint32_t engine_task_id_ = 0;
};

}  // namespace quarven
