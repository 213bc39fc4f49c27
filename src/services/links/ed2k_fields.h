// Reading the fields of an ed2k link, for file links and server links alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarven {

// The first occurrence of the word, ignoring ASCII case. Null also when either is null or empty.
const char* stristr(const char* text, const char* word);

// Whether the first two fields are those of "ed2k://|kind|". They may hold other text as well.
bool is_ed2k_link(const std::vector<std::string>& fields, const char* kind);

// The decimal number that a field begins with, after any white space and a '+'. It is 0 when there
// is none, or when it is negative or above `limit`.
uint64_t leading_number(std::string_view field, uint64_t limit);

}  // namespace quarven
