#include "foundation/split.h"

namespace quarven {
namespace {

template <class Char>
std::vector<std::basic_string<Char>> split(std::basic_string_view<Char> text,
                                           std::basic_string_view<Char> separator,
                                           bool keep_empty) {
    std::vector<std::basic_string<Char>> pieces;
    while (!text.empty()) {
        const size_t end = text.find(separator);
        if (end != 0 || keep_empty) pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) break;
        text.remove_prefix(end + separator.size());
    }
    return pieces;
}

}  // namespace

int32_t split_string(std::string_view text, const char* separator, std::vector<std::string>& pieces,
                     bool keep_empty) {
    if (text.empty() || !separator || !*separator) return 0;
    pieces = split<char>(text, separator, keep_empty);
    return static_cast<int32_t>(pieces.size());
}

void split_wstring(std::wstring_view text, wchar_t separator, std::vector<std::wstring>& pieces) {
    pieces = split<wchar_t>(text, {&separator, 1}, true);
}

}  // namespace quarven
