#pragma once

#include <string>

namespace quarven {

// The name under which to save a download: never empty, and never more than one path component.
// A UTF-8 name arrives in the system code page.
std::string file_name_from_url(const std::string& text);

}  // namespace quarven
