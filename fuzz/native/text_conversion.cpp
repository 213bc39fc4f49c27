// The text conversions over iconv, with 936 as the system code page, where a text's length changes
// as it is converted. Wide texts hold UTF-16 units as on Windows, although wchar_t is wider here.
#include "foundation/text_conversion.h"

#include <iconv.h>

#include <cstdlib>

namespace quarven {
namespace {

iconv_t open_converter(const char* from, const char* to) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) std::abort();
    return converter;
}

// Like Windows, it replaces a unit that it cannot convert and goes on.
template <class To, class From>
std::basic_string<To> convert(iconv_t converter, std::basic_string<From> text, To replacement) {
    std::basic_string<To> result(2 * text.size(), To());
    char* in = reinterpret_cast<char*>(text.data());
    size_t in_left = text.size() * sizeof(From);
    char* out = reinterpret_cast<char*>(result.data());
    size_t out_left = result.size() * sizeof(To);
    const auto written = [&] { return result.size() - out_left / sizeof(To); };
    while (iconv(converter, &in, &in_left, &out, &out_left) == static_cast<size_t>(-1)) {
        result[written()] = replacement;
        in += sizeof(From);
        in_left -= sizeof(From);
        out += sizeof(To);
        out_left -= sizeof(To);
    }
    result.resize(written());
    return result;
}

std::wstring widen(iconv_t converter, const char* text, int len) {
    if (!text || len <= 0) return {};
    const std::u16string units = convert(converter, std::string(text, len), u'\xFFFD');
    return {units.begin(), units.end()};
}

}  // namespace

void utf8_to_wide(const char* text, int len, std::wstring& out) {
    static const iconv_t converter = open_converter("UTF-8", "UTF-16LE");
    out = widen(converter, text, len);
}

void acp_to_wide(const char* text, int len, std::wstring& out) {
    static const iconv_t converter = open_converter("GBK", "UTF-16LE");
    out = widen(converter, text, len);
}

void wide_to_acp(const wchar_t* text, int len, std::string& out) {
    static const iconv_t converter = open_converter("UTF-16LE", "GBK");
    out = text && len > 0 ? convert(converter, std::u16string(text, text + len), '?') : "";
}

void utf8_to_gbk(const char* text, int len, std::string& out) {
    std::wstring wide;
    utf8_to_wide(text, len, wide);
    wide_to_acp(wide.data(), static_cast<int>(wide.size()), out);
}

}  // namespace quarven
