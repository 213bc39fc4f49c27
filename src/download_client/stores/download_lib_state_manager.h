#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "foundation/critical_section.h"
#include "quarven_client/info_sets.h"

namespace quarven {

// A query that answers several values numbers their keys in the order of its answer.
enum class state_key : uint32_t {
    proxy_verification = 0,
    upload_speed_1 = 1,
    upload_speed_2 = 2,
    dht_status = 3,
    upnp_status = 4,
    net_type = 5,
    network_status = 6,
    flow_rate_1 = 7,  // The flow rates and flow bytes are the 64-bit values.
    flow_rate_2 = 8,
    flow_rate_3 = 9,
    flow_rate_4 = 10,
    reimport_progress = 11,
    emule_status_1 = 12,
    emule_status_2 = 13,
    emule_status_3 = 14,
    flow_bytes_1 = 15,
    flow_bytes_2 = 16,
    flow_bytes_3 = 17,
    flow_bytes_tick = 18,
};

// The last answer of each query about the engine as a whole.
class download_lib_state_manager {
public:
    virtual ~download_lib_state_manager() = default;

    static download_lib_state_manager& get_instance();
    // Forgets every value and the info set.
    static void release_instance();

    // Every operation takes it. A caller may too, to keep the worker out for longer.
    critical_section& lock() const { return lock_; }

    // False, and nothing written, when the key has no value.
    bool get_value(state_key key, uint32_t* out) const;
    bool get_value64(state_key key, uint64_t* out) const;
    void set_value(state_key key, uint32_t value);
    void set_value64(state_key key, uint64_t value);
    void clear_value(state_key key);

    // Keeps a copy, stamped with the current tick.
    void set_global_info_set(const global_result_info_set& source);
    // Hands out a new copy; false when none is held or there is no memory for it.
    bool get_global_info_set(global_result_info_set** out) const;

private:
    mutable critical_section lock_;
    std::map<state_key, uint32_t> values_;
    std::map<state_key, uint64_t> values64_;
    std::optional<global_result_info_set> info_set_;
};

}  // namespace quarven
