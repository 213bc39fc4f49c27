// qp_proxy.dll: brings a stand-in engine up for the library and names its process.
#include <optional>

#include "standin/engine_process.h"
#include "standin/environment.h"

namespace {

constexpr uint32_t connect_failed = 0xB47C3501;

// A plain pointer, so that nothing waits under the loader lock when the host exits while connected.
standin::engine_process* own_engine = nullptr;
uint32_t engine_id = 0;

std::optional<uint32_t> number_in(const char* variable) {
    const std::string text = standin::environment(variable);
    if (text.empty()) return std::nullopt;
    return std::stoul(text, nullptr, 0);
}

}  // namespace

extern "C" {

uint32_t WINAPI connect_quarven_platform() try {
    if (const auto failure = number_in(standin::connect_failure_variable)) return *failure;
    const auto shared_engine = number_in(standin::shared_engine_variable);
    if (!shared_engine) own_engine = new standin::engine_process;
    engine_id = shared_engine ? *shared_engine : own_engine->id();
    return 0;
} catch (const std::exception&) {
    return connect_failed;
}

uint32_t WINAPI disconnect_quarven_platform() {
    delete own_engine;
    own_engine = nullptr;
    return 0;
}

uint32_t WINAPI connect_qs(uint32_t* process_id) {
    *process_id = engine_id;
    return 0;
}

// The library insists that these two exist, and never calls them.
void WINAPI LoadQuarvenAccount() {}
void WINAPI disconnect_qs() {}
}
