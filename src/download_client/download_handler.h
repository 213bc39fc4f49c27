#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "download_client/channel.h"
#include "download_client/reply_watch.h"
#include "foundation/handles.h"
#include "foundation/mutex.h"
#include "serialization/wq_parameter_list.h"

namespace quarven {

enum class call_outcome {
    answered,   // The reply list holds the answer.
    failed,     // Nothing usable came back.
    restarted,  // The engine is new and the stores are empty: the request must record nothing.
};

// What a restart needs from the worker that owns the link.
class link_owner {
public:
    virtual void clear_pending_calls() = 0;
    virtual void post_start_request() = 0;

protected:
    ~link_owner() = default;
};

// The worker's link to the engine. Other threads may only ask is_disconnected and
// engine_process_id.
class download_handler {
public:
    static constexpr uint32_t payload_capacity = sizeof(channel::section::payload);
    static constexpr uint32_t no_process_id = 0xFFFFFFFF;

    // Connects; a link that could not is there all the same, and its calls fail.
    explicit download_handler(link_owner& owner) noexcept;
    ~download_handler();

    // One exchange. It waits for as long as the engine lives.
    call_outcome call(int32_t function, const wq_parameter_list& request, wq_parameter_list& reply);
    // The same with a request that is already encoded.
    call_outcome call_raw(int32_t function, const uint8_t* bytes, uint32_t length,
                          wq_parameter_list& reply);

    bool is_qs_alive() const;
    bool is_disconnected() const { return !connected_; }
    uint32_t engine_process_id() const { return engine_process_id_; }

    // After the engine was found gone: whether the host wants it back, and bringing it back.
    static bool should_restart();
    void restart();

private:
    void connect() noexcept;
    void disconnect();
    uint32_t call_connect_qs(uint32_t* engine_process_id);
    void create_access_qs_mutex();
    bool open_channel();
    std::wstring object_name(const wchar_t* prefix) const;

    template <class Write>
    call_outcome exchange(int32_t function, Write write_request, wq_parameter_list& reply);
    template <class Write>
    std::optional<call_outcome> take_turn(int32_t function, Write write_request,
                                          wq_parameter_list& reply);
    call_outcome restart_or_report(const char* message, int32_t function);
    static void report(const std::string& message, int32_t line = __builtin_LINE());

    link_owner& owner_;
    std::atomic<bool> connected_{false};
    std::unique_ptr<zv::win32::multithread::mutex> access_mutex_;
    bool section_is_inherited_ = false;  // From clients that are all gone; until the first turn.
    const uint32_t own_process_id_ = GetCurrentProcessId();
    std::atomic<uint32_t> engine_process_id_{no_process_id};
    std::wstring keep_alive_name_;
    unique_handle request_event_;
    std::optional<reply_watch> replies_;
    unique_handle mapping_;
    unique_view view_;
};

}  // namespace quarven
