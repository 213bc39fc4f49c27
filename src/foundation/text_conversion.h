// Conversions between UTF-8, code page 936, the system code page ("acp", "ansi") and UTF-16.
// Lengths count source units. Null, empty or refused input gives an empty result, and a result that
// cannot be allocated leaves `out` as it was.
#pragma once

#include <string>

namespace quarven {

void utf8_to_wide(const char* text, int len, std::wstring& out);
void utf8_to_gbk(const char* text, int len, std::string& out);
void wide_to_acp(const wchar_t* text, int len, std::string& out);
void acp_to_wide(const char* text, int len, std::wstring& out);

inline void assign_wide(const wchar_t* text, int len, std::wstring& out) {
    out = text && len > 0 ? std::wstring(text, len) : std::wstring();
}

inline void assign_narrow(const char* text, int len, std::string& out) {
    out = text && len > 0 ? std::string(text, len) : std::string();
}

inline std::wstring ansi_to_wide(const char* text, int len) {
    std::wstring wide;
    acp_to_wide(text, len, wide);
    return wide;
}

inline std::wstring ansi_to_wide(const std::string& text) {
    return ansi_to_wide(text.data(), static_cast<int>(text.size()));
}

inline std::string wide_to_ansi(const std::wstring& text) {
    std::string narrow;
    wide_to_acp(text.data(), static_cast<int>(text.size()), narrow);
    return narrow;
}

}  // namespace quarven
