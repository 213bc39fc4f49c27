#pragma once

#include <exception>
#include <string>
#include <utility>

namespace quarven {

// A value that does not fit its buffer, or bytes that do not fit their value.
class WQException : public std::exception {
public:
    explicit WQException(std::string message) : message_(std::move(message)) {}

    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

}  // namespace quarven
