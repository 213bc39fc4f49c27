#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "download_client/call_info.h"
#include "download_client/download_handler.h"
#include "download_client/slot_table.h"
#include "download_client/zv_queue.h"
#include "foundation/thread.h"

namespace quarven {

// The one worker: it takes the posted requests in order, and alone talks to the engine.
class asyn_handle_thread final : public zv::win32::multithread::thread, private link_owner {
public:
    static constexpr int32_t queue_capacity = 65536;
    static constexpr uint32_t post_buffer_size = 1048564;

    // Makes the worker on first use, its thread suspended. The reference is good while the caller
    // holds the global lock. Throws while the last release waits for the worker, whose thread may
    // be in the host's callback: nobody would end a worker made then.
    static asyn_handle_thread& instance();
    // Count the clients. The release that ends the last one stops the worker and waits for it.
    static void add_ref();
    static void release();

    // Lets the thread run.
    void start() { resume(); }
    // Encodes and queues a request. False at once when it is too large or the queue is full.
    bool post(int32_t func_id, const wq_parameter_list& list, uint32_t context,
              std::unique_ptr<file_mapping> mapping = {});
    // 0xFFFFFFFF unless the link is connected.
    uint32_t get_qp_process_id() const;

private:
    asyn_handle_thread();
    ~asyn_handle_thread() override;

    uint32_t run() override;
    void init_handler_table();
    void serve_next_request(download_handler& link);
    void publish(const download_handler* link);
    void clear_pending_calls() override;
    void post_start_request() override;
    static void report(const std::string& message, int32_t line = __builtin_LINE());

    const download_handler* link_ = nullptr;  // For other threads, under the global lock.
    zv_queue<call_info*> queue_{queue_capacity};
    handler_table handlers_{};
};

}  // namespace quarven
