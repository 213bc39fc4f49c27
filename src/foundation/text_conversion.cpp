#include "foundation/text_conversion.h"

#include <windows.h>

#include <exception>

namespace quarven {
namespace {

constexpr UINT code_page_gbk = 936;

std::wstring widen(UINT code_page, DWORD flags, const char* text, int len) {
    if (!text || len <= 0) return {};
    std::wstring wide(len, L'\0');  // No byte gives more than one unit.
    wide.resize(MultiByteToWideChar(code_page, flags, text, len, wide.data(), len));
    return wide;
}

std::string narrow(UINT code_page, const wchar_t* text, int len) {
    if (!text || len <= 0) return {};
    const auto convert = [&](char* bytes, int room) {
        return WideCharToMultiByte(code_page, 0, text, len, bytes, room, nullptr, nullptr);
    };
    std::string bytes(convert(nullptr, 0), '\0');
    if (!bytes.empty()) bytes.resize(convert(bytes.data(), bytes.size()));
    return bytes;
}

void assign_if_allocated(auto& out, auto convert) {
    try {
        out = convert();
    } catch (const std::exception&) {
        // No room for the result: `out` keeps its text.
    }
}

}  // namespace

void utf8_to_wide(const char* text, int len, std::wstring& out) {
    assign_if_allocated(out, [&] { return widen(CP_UTF8, 0, text, len); });
}

void utf8_to_gbk(const char* text, int len, std::string& out) {
    assign_if_allocated(out, [&] {
        const std::wstring wide = widen(CP_UTF8, 0, text, len);
        return narrow(code_page_gbk, wide.data(), wide.size());
    });
}

void wide_to_acp(const wchar_t* text, int len, std::string& out) {
    assign_if_allocated(out, [&] { return narrow(CP_ACP, text, len); });
}

void acp_to_wide(const char* text, int len, std::wstring& out) {
    assign_if_allocated(out, [&] { return widen(CP_ACP, MB_PRECOMPOSED, text, len); });
}

}  // namespace quarven
