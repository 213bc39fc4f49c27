#include "download_client/asyn_handle_thread.h"

#include <stdexcept>
#include <utility>

#include "download_client/global_lock.h"
#include "download_client/host_settings.h"
#include "download_client/report_failure.h"
#include "download_client/slot.h"

namespace quarven {
namespace {

constexpr uint32_t idle_wait_ms = 1000;

// All four are guarded by the global lock.
asyn_handle_thread* the_worker = nullptr;
uint32_t client_count = 0;
uint32_t workers_ending = 0;
struct post_buffer {
    std::unique_ptr<uint8_t[]> bytes{new uint8_t[asyn_handle_thread::post_buffer_size]};
};

}  // namespace

asyn_handle_thread& asyn_handle_thread::instance() {
    const scoped_lock guard(&global_lock());
    if (workers_ending > 0 && client_count == 0) throw std::logic_error("the worker is ending");
    if (!the_worker) the_worker = new asyn_handle_thread;
    return *the_worker;
}

void asyn_handle_thread::add_ref() {
    const scoped_lock guard(&global_lock());
    ++client_count;
}

void asyn_handle_thread::release() {
    asyn_handle_thread* ending = nullptr;
    {
        const scoped_lock guard(&global_lock());
        if (client_count == 0 || --client_count > 0) return;
        ending = std::exchange(the_worker, nullptr);
        ++workers_ending;
    }
    delete ending;  // Outside the lock, which the worker's thread needs in order to end.
    const scoped_lock guard(&global_lock());
    --workers_ending;
}

asyn_handle_thread::asyn_handle_thread() {
    thread::start(true);
}

asyn_handle_thread::~asyn_handle_thread() {
    resume();  // A thread that never ran must run to see its stop request.
    stop();
}

bool asyn_handle_thread::post(int32_t func_id, const wq_parameter_list& list, uint32_t context,
                              std::unique_ptr<file_mapping> mapping) {
    if (func_id < 0 || func_id >= slot_count) return false;
    const scoped_lock guard(&global_lock());
    uint8_t* const bytes = process_wide<post_buffer>().bytes.get();
    uint32_t length = post_buffer_size;
    if (!encode_call_params(list, bytes, length)) return false;

    auto call = std::make_unique<call_info>(func_id, bytes, length, context);
    call->mapping = std::move(mapping);
    if (!queue_.push(call.get(), 0)) return false;
    call.release();  // Whoever takes it off the queue frees it.
    return true;
}

uint32_t asyn_handle_thread::get_qp_process_id() const {
    const scoped_lock guard(&global_lock());
    const bool connected = link_ && !link_->is_disconnected();
    return connected ? link_->engine_process_id() : download_handler::no_process_id;
}

uint32_t asyn_handle_thread::run() {
    init_handler_table();
    download_handler link(*this);
    publish(&link);
    while (!stop_requested()) {
        try {
            serve_next_request(link);
        } catch (...) {
            // That request is lost, but the worker goes on to the next.
        }
    }
    clear_pending_calls();
    publish(nullptr);
    return 0;
}

void asyn_handle_thread::init_handler_table() {
    fill_handler_table(handlers_);
}

// With no request to serve, it uses the pause to see whether the engine still lives.
void asyn_handle_thread::serve_next_request(download_handler& link) {
    call_info* next = nullptr;
    if (queue_.pop_unless_stopped(next, stop_event(), idle_wait_ms)) {
        const std::unique_ptr<call_info> current(next);
        run_handler(handlers_[current->func_id], link, *current);
    } else if (!link.is_qs_alive()) {
        if (link.should_restart()) {
            link.restart();
        } else {
            report("QuarvenPlatform Crashed, and don't restart");
        }
    }
}

void asyn_handle_thread::publish(const download_handler* link) {
    const scoped_lock guard(&global_lock());
    link_ = link;
}

void asyn_handle_thread::clear_pending_calls() {
    call_info* call = nullptr;
    for (int32_t n = 0; n < queue_capacity && queue_.pop(call, 0); ++n) delete call;
}

void asyn_handle_thread::post_start_request() {
    post(static_cast<int32_t>(slot::init), {}, 0);
}

void asyn_handle_thread::report(const std::string& message, int32_t line) {
    if (reports_wanted()) report_failure("false", message, __FILE_NAME__, line);
}

}  // namespace quarven
