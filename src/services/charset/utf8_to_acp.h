#pragma once

#include <string>

namespace quarven {

// From UTF-8 to the system code page, with "_" for what that lacks. Windows may pick a look-alike
// instead, such as a backslash for the full-width one. A text that needs more than 1024 UTF-16
// units, or 1024 bytes, stays as it is.
void utf8_to_acp_in_place(std::string& text) noexcept;

}  // namespace quarven
