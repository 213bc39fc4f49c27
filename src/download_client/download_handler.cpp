#include "download_client/download_handler.h"

#include <algorithm>
#include <utility>

#include "download_client/global_lock.h"
#include "download_client/host_settings.h"
#include "download_client/integrity_label.h"
#include "download_client/proxy_loader.h"
#include "download_client/report_failure.h"
#include "download_client/restart_policy.h"
#include "download_client/stores/download_lib_state_manager.h"
#include "download_client/stores/operation_manager.h"
#include "download_client/stores/task_manager.h"
#include "foundation/numbers.h"
#include "foundation/scope_guard.h"

namespace quarven {
namespace {

unique_handle labelled(HANDLE object) {
    if (object) set_low_integrity_label(object);
    return unique_handle(object);
}

unique_handle create_event(const std::wstring& name) {
    return labelled(CreateEventW(nullptr, FALSE, FALSE, name.c_str()));
}

call_outcome read_answer(const channel::section& section, wq_parameter_list& reply) {
    const int32_t status = section.function_or_status;
    const uint32_t length = section.length;
    const bool usable = status >= 0 && length <= sizeof section.payload &&
                        decode_call_params(reply, section.payload, length);
    return usable ? call_outcome::answered : call_outcome::failed;
}

}  // namespace

download_handler::download_handler(link_owner& owner) noexcept : owner_(owner) {
    connect();
}

download_handler::~download_handler() {
    disconnect();
}

void download_handler::connect() noexcept try {
    const uint32_t result = connect_platform();
    if (result == proxy_connect_failed) {  // Reported whatever the product flag says.
        const std::string code = std::to_string(static_cast<int32_t>(result));
        report_failure("false", "connect_quarven_platform fail, ret = " + code, __FILE_NAME__,
                       __LINE__);
    }
    if (result != 0) return;

    uint32_t process_id = engine_process_id_;
    call_connect_qs(&process_id);
    engine_process_id_ = process_id;
    create_access_qs_mutex();
    keep_alive_name_ = object_name(channel::keep_alive_mutex_prefix);
    connected_ = open_channel();
} catch (...) {
    // Out of memory is one more way for a step to fail: the link stays unconnected.
}

void download_handler::disconnect() {
    connected_ = false;
    disconnect_platform();
    view_.reset();
    mapping_.reset();
    replies_.reset();
    request_event_.reset();
    access_mutex_.reset();
}

uint32_t download_handler::call_connect_qs(uint32_t* engine_process_id) {
    return ask_engine_process_id(engine_process_id);
}

void download_handler::create_access_qs_mutex() {
    const std::wstring name = object_name(channel::access_mutex_prefix);
    access_mutex_ = std::make_unique<zv::win32::multithread::mutex>(false, name.c_str());
    section_is_inherited_ = access_mutex_->is_new();
    if (access_mutex_->handle()) {
        set_low_integrity_label(access_mutex_->handle());
        return;
    }
    const DWORD error = GetLastError();
    report("In create_access_qs_mutex, CreateMutex failed with error code:" + to_string_u32(error));
}

bool download_handler::open_channel() {
    request_event_ = create_event(object_name(channel::request_event_prefix));
    if (!request_event_) return false;
    unique_handle reply_event = create_event(object_name(channel::reply_event_prefix));
    if (!reply_event) return false;
    replies_.emplace(std::move(reply_event), [this] { return is_qs_alive(); });
    constexpr DWORD size = sizeof(channel::section);
    mapping_ = labelled(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size,
                                           object_name(channel::section_prefix).c_str()));
    if (!mapping_) return false;
    // Naming the size refuses a section that another process made smaller.
    view_.reset(MapViewOfFile(mapping_.get(), FILE_MAP_WRITE, 0, 0, size));
    if (!view_) mapping_.reset();
    return view_ != nullptr;
}

std::wstring download_handler::object_name(const wchar_t* prefix) const {
    return prefix + to_wstring_u32(engine_process_id_);
}

// write_request fills the payload and gives its length, or answers false when it does not fit.
template <class Write>
call_outcome download_handler::exchange(int32_t function, Write write_request,
                                        wq_parameter_list& reply) {
    if (!connected_)
        return restart_or_report("Start QuarvenPlatform.exe failed, func_id: ", function);
    if (const auto outcome = take_turn(function, write_request, reply)) return *outcome;
    connected_ = false;
    return restart_or_report("QuarvenPlatform Crashed when handle func_id: ", function);
}

// The part of an exchange that holds the access mutex, which a restart deletes. No outcome means
// that the engine is gone.
template <class Write>
std::optional<call_outcome> download_handler::take_turn(int32_t function, Write write_request,
                                                        wq_parameter_list& reply) {
    const bool abandoned = access_mutex_->lock();
    const scope_guard unlock([this] { access_mutex_->unlock(); });

    auto& section = *static_cast<channel::section*>(view_.get());
    const bool unanswered =
        std::exchange(section_is_inherited_, false) && section.function_or_status > 0;
    if ((abandoned || unanswered) && !replies_->outwait_dead_client()) return std::nullopt;

    reply_wait waited;
    do {
        replies_->clear_stale_signal(section.client_process_id != own_process_id_);
        uint32_t length = payload_capacity;
        if (!write_request(section.payload, length)) return call_outcome::failed;
        section.length = length;
        section.client_process_id = own_process_id_;
        section.function_or_status = function;
        SetEvent(request_event_.get());
        waited = replies_->wait_for_reply();
    } while (waited == reply_wait::overwritten);

    if (waited == reply_wait::engine_gone) return std::nullopt;
    return read_answer(section, reply);
}

call_outcome download_handler::call(int32_t function, const wq_parameter_list& request,
                                    wq_parameter_list& reply) {
    const auto encode = [&](uint8_t* payload, uint32_t& size) {
        return encode_call_params(request, payload, size);
    };
    return exchange(function, encode, reply);
}

call_outcome download_handler::call_raw(int32_t function, const uint8_t* bytes, uint32_t length,
                                        wq_parameter_list& reply) {
    const auto copy = [&](uint8_t* payload, uint32_t& size) {
        if (length > size) return false;
        std::copy_n(bytes, length, payload);
        size = length;
        return true;
    };
    return exchange(function, copy, reply);
}

bool download_handler::is_qs_alive() const {
    return !keep_alive_name_.empty() &&
           zv::win32::multithread::mutex(true, keep_alive_name_.c_str()).handle();
}

call_outcome download_handler::restart_or_report(const char* message, int32_t function) {
    if (should_restart()) {
        restart();
        return call_outcome::restarted;
    }
    report(message + std::to_string(function));
    return call_outcome::failed;
}

bool download_handler::should_restart() {
    return restart_policy::instance().should_restart(registered_host_callback());
}

void download_handler::restart() {
    disconnect();
    connect();
    {
        const scoped_lock guard(&global_lock());
        owner_.clear_pending_calls();
        operation_manager::release_instance();
        task_manager::retire_all_ids();
        download_lib_state_manager::release_instance();
    }
    // From here nothing may throw: the request under way would take that for a failure and record
    // it under an id that now belongs to another.
    try {
        registered_host_callback()(QUARVEN_CALLBACK_RESTARTED, 0, nullptr);
        owner_.post_start_request();
    } catch (...) {
    }
}

void download_handler::report(const std::string& message, int32_t line) {
    if (reports_wanted()) report_failure("false", message, __FILE_NAME__, line);
}

}  // namespace quarven
