// qp_proxy.dll, which lies beside this library, brings the engine up and knows its process id.
// It is loaded once per process, for as long as any connection is counted.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/own_module.h"

namespace quarven {

inline constexpr uint32_t proxy_not_loaded = 0xB47AF6D0;
inline constexpr uint32_t proxy_entry_missing = 0xB47AF719;
inline constexpr uint32_t proxy_not_connected = 0x80004002;
// The one failure of the proxy's own that is reported.
inline constexpr uint32_t proxy_connect_failed = 0xB47C3501;

// Counts a connection and answers 0, or answers why there is none.
uint32_t connect_platform(const std::wstring& directory = own_module_directory());
// Does nothing without a counted connection, so it may follow any connect_platform.
uint32_t disconnect_platform();
// Has the proxy write the engine's process id.
uint32_t ask_engine_process_id(uint32_t* process_id);

}  // namespace quarven
