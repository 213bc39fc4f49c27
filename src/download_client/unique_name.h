#pragma once

#include <string>

namespace quarven {

// A name for a side mapping: the file time, "_" and a random number. No two calls in one process
// get the same.
std::string make_unique_name();

}  // namespace quarven
