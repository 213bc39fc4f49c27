#pragma once

#include <objbase.h>

#include <mlang.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <string_view>

#include "foundation/critical_section.h"
#include "foundation/process_wide.h"

namespace quarven {

template <class T>
struct singleton {
    static T& instance() { return process_wide<T>(); }
};

// Asks MLang for the code page of a text. An interface pointer belongs to the apartment that made
// it, so each thread attaches its own and never sees another's.
class charset_analyser : public singleton<charset_analyser> {
public:
    virtual ~charset_analyser() = default;

    // Attachments nest: the thread's first pointer is held until its last detach. Answers 1.
    int32_t attach(IMultiLanguage2* mlang);
    void detach();

    // 0 when the thread has nothing attached, or MLang fails or is unsure.
    uint32_t detect(std::string_view text);

    // False once MLang has said that it cannot detect, as Wine's does. From then on detect tells
    // only well-formed UTF-8 from the rest, and needs nothing attached.
    bool needs_mlang() const { return !mlang_cannot_detect_; }

private:
    struct attachment {
        IMultiLanguage2* mlang = nullptr;
        int32_t count = 0;
    };

    uint32_t ask_mlang(std::string_view text);
    IMultiLanguage2* attached();

    critical_section lock_;  // Guards the map, and is never held while MLang detects.
    std::map<DWORD, attachment> by_thread_;
    std::atomic<bool> mlang_cannot_detect_ = false;
};

}  // namespace quarven
