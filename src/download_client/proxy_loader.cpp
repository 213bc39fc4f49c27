#include "download_client/proxy_loader.h"

#include <optional>

#include "foundation/critical_section.h"
#include "foundation/handles.h"
#include "foundation/numbers.h"
#include "foundation/process_wide.h"

namespace quarven {
namespace {

struct proxy_entries {
    uint32_t(WINAPI* connect_quarven_platform)();
    uint32_t(WINAPI* disconnect_quarven_platform)();
    FARPROC LoadQuarvenAccount;  // Must exist, but is never called.
    uint32_t(WINAPI* connect_qs)(uint32_t* process_id);
    FARPROC disconnect_qs;  // Likewise.
};

struct proxy_library {
    critical_section lock;
    unique_module module;
    std::optional<proxy_entries> entries;  // Present while a connection is counted.
    uint32_t connections = 0;
};

template <class Entry>
bool resolve(HMODULE module, const char* name, Entry& entry) {
    entry = reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
    if (entry) return true;
    const DWORD error = GetLastError();
    const std::string line = "GetProcAddress failed, func_name: " + std::string(name) +
                             ", errno: " + to_string_u32(error);
    OutputDebugStringA(line.c_str());
    return false;
}

bool resolve_all(HMODULE module, proxy_entries& entries) {
    return resolve(module, "connect_quarven_platform", entries.connect_quarven_platform) &&
           resolve(module, "disconnect_quarven_platform", entries.disconnect_quarven_platform) &&
           resolve(module, "LoadQuarvenAccount", entries.LoadQuarvenAccount) &&
           resolve(module, "connect_qs", entries.connect_qs) &&
           resolve(module, "disconnect_qs", entries.disconnect_qs);
}

uint32_t load_qp_proxy(const std::wstring& directory, unique_module& module,
                       proxy_entries& entries) {
    // A bare name would be looked for along the DLL search path.
    if (directory.empty()) return proxy_not_loaded;
    // This also gives back the reference that an earlier, failed connect kept.
    module.reset(LoadLibraryW((directory + L"qp_proxy.dll").c_str()));
    if (!module) return proxy_not_loaded;
    if (!resolve_all(module.get(), entries)) {
        module.reset();
        return proxy_entry_missing;
    }
    return entries.connect_quarven_platform();
}

}  // namespace

uint32_t connect_platform(const std::wstring& directory) {
    auto& proxy = process_wide<proxy_library>();
    const scoped_lock guard(&proxy.lock);
    if (!proxy.entries) {
        proxy_entries entries{};
        if (const uint32_t failure = load_qp_proxy(directory, proxy.module, entries))
            return failure;
        proxy.entries = entries;
    }
    ++proxy.connections;
    return 0;
}

uint32_t disconnect_platform() {
    auto& proxy = process_wide<proxy_library>();
    const scoped_lock guard(&proxy.lock);
    if (proxy.connections == 0 || --proxy.connections > 0) return 0;
    const uint32_t result = proxy.entries->disconnect_quarven_platform();
    proxy.entries.reset();
    proxy.module.reset();
    return result;
}

uint32_t ask_engine_process_id(uint32_t* process_id) {
    auto& proxy = process_wide<proxy_library>();
    const auto entries = [&] {
        const scoped_lock guard(&proxy.lock);
        return proxy.entries;
    }();
    // The caller's own connection keeps the proxy loaded outside the lock.
    return entries ? entries->connect_qs(process_id) : proxy_not_connected;
}

}  // namespace quarven
