// Cutting a text at a separator. A separator at the very end adds no empty last piece.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarven {

// Replaces `pieces` and answers their number. An empty text, or a null or empty separator, answers
// 0 and leaves `pieces` as it was.
int32_t split_string(std::string_view text, const char* separator, std::vector<std::string>& pieces,
                     bool keep_empty);

// Replaces `pieces`, keeping empty ones. An empty text has none.
void split_wstring(std::wstring_view text, wchar_t separator, std::vector<std::wstring>& pieces);

}  // namespace quarven
