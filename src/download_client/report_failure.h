#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace quarven {

// Writes one line to the debug output. Any process may listen there, so a message never holds the
// contents of a request.
inline void report_failure(const char* expression, const std::string& message, const char* file,
                           int32_t line) {
    const std::string text = expression + (" not true, detail: " + message) + " file: " + file +
                             " line: " + std::to_string(line);
    OutputDebugStringA(text.c_str());
}

}  // namespace quarven
