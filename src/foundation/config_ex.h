#pragma once

#include <string>

#include "foundation/config.h"
#include "foundation/own_module.h"

namespace quarven {

// The library's settings: "QuarvenService.ini" in its own directory. Empty without that file.
class config_ex : public zv::config::config {
public:
    explicit config_ex(const std::wstring& directory = own_module_directory());
};

// Read once, by the first caller.
config_ex& config_ex_instance();

}  // namespace quarven
