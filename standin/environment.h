// The environment variables that steer the stand-ins. With none set, the proxy starts an engine of
// its own, which simulates.
#pragma once

#include <windows.h>

#include <string>

namespace standin {

// The pipe of a script that the engine consults on every request.
inline constexpr const char* script_variable = "QUARVEN_STANDIN_SCRIPT";
// The process id of a running engine, for the proxy to join instead of starting one.
inline constexpr const char* shared_engine_variable = "QUARVEN_STANDIN_ENGINE";
// A code for connect_quarven_platform to fail with.
inline constexpr const char* connect_failure_variable = "QUARVEN_STANDIN_CONNECT_FAILURE";

// Empty when it is not set.
inline std::string environment(const char* variable) {
    char value[MAX_PATH];
    const DWORD length = GetEnvironmentVariableA(variable, value, MAX_PATH);
    return {value, length < MAX_PATH ? length : 0};
}

// Sets a variable for this process, and for those it starts, until the end of the scope.
class scoped_variable {
public:
    scoped_variable(const char* variable, const std::string& value) : variable_(variable) {
        SetEnvironmentVariableA(variable, value.c_str());
    }
    ~scoped_variable() { SetEnvironmentVariableA(variable_, nullptr); }
    scoped_variable(const scoped_variable&) = delete;
    scoped_variable& operator=(const scoped_variable&) = delete;

private:
    const char* variable_;
};

}  // namespace standin
