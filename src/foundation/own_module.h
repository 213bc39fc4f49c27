#pragma once

#include <string>

namespace quarven {

// The file of the module that holds this code; empty when it is unknown or 260 characters or
// longer.
std::wstring own_module_path();
// Its directory with the trailing separator, or empty.
std::wstring own_module_directory();

}  // namespace quarven
