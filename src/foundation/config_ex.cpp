#include "foundation/config_ex.h"

namespace quarven {

config_ex::config_ex(const std::wstring& directory) {
    // Without a directory the name would be looked for in the host's current one.
    if (!directory.empty()) load((directory + L"QuarvenService.ini").c_str());
}

config_ex& config_ex_instance() {
    static config_ex instance;
    return instance;
}

}  // namespace quarven
