#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quarven {

class io_exception : public std::runtime_error {
public:
    explicit io_exception(const std::string& text) : std::runtime_error(text) {}
};

class file_exception : public io_exception {
public:
    explicit file_exception(const std::string& text, uint32_t code = 0);

    // The text followed by the error code.
    const char* what() const noexcept override { return message_.c_str(); }
    // The Windows error code, or 0.
    uint32_t error_code() const { return error_code_; }

private:
    uint32_t error_code_;
    std::string message_;
};

}  // namespace quarven
