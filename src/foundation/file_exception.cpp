#include "foundation/file_exception.h"

#include "foundation/numbers.h"

namespace quarven {

file_exception::file_exception(const std::string& text, uint32_t code)
    : io_exception(text),
      error_code_(code),
      message_(text + ", error code: " + to_string_u32(code)) {}

}  // namespace quarven
