#include "services/charset/charset_analyser.h"

#include <string>

#include "services/charset/detection.h"
#include "services/charset/well_formed.h"

namespace quarven {

int32_t charset_analyser::attach(IMultiLanguage2* mlang) {
    scoped_lock lock(&lock_);
    attachment& own = by_thread_[GetCurrentThreadId()];
    if (!own.mlang && mlang) {
        own.mlang = mlang;
        mlang->AddRef();
    }
    ++own.count;
    return 1;
}

void charset_analyser::detach() {
    scoped_lock lock(&lock_);
    const auto own = by_thread_.find(GetCurrentThreadId());
    if (own == by_thread_.end() || --own->second.count > 0) return;
    IMultiLanguage2* const mlang = own->second.mlang;
    by_thread_.erase(own);
    if (mlang) mlang->Release();
}

uint32_t charset_analyser::detect(std::string_view text) {
    if (needs_mlang()) {
        const uint32_t code_page = ask_mlang(text);
        if (needs_mlang()) return code_page;  // Or else this was the question it declined.
    }
    return is_well_formed_utf8(text) ? code_page_utf8 : 0;
}

uint32_t charset_analyser::ask_mlang(std::string_view text) {
    IMultiLanguage2* const mlang = attached();
    if (!mlang) return 0;

    std::string bytes(text);  // MLang takes a writable pointer.
    INT length = static_cast<INT>(bytes.size());
    DetectEncodingInfo guesses[8] = {};
    INT count = std::size(guesses);
    const HRESULT result =
        mlang->DetectInputCodepage(MLDETECTCP_NONE, 0, bytes.data(), &length, guesses, &count);
    if (result == E_NOTIMPL) mlang_cannot_detect_ = true;
    if (FAILED(result) || count == 0) return 0;
    // Unsigned, so that a confidence of -1 passes.
    return static_cast<uint32_t>(guesses[0].nConfidence) > 50 ? guesses[0].nCodePage : 0;
}

IMultiLanguage2* charset_analyser::attached() {
    scoped_lock lock(&lock_);
    const auto own = by_thread_.find(GetCurrentThreadId());
    return own == by_thread_.end() ? nullptr : own->second.mlang;
}

}  // namespace quarven
