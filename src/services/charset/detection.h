// Guessing the code page of a text whose author did not state it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace quarven {

inline constexpr uint32_t code_page_utf8 = 65001;

// For a run of texts on one thread. It sets COM up when a text first needs that, and only once.
class codepage_detector {
public:
    codepage_detector();
    ~codepage_detector();

    // The most likely code page, or 0 for none. Plain ASCII counts as UTF-8.
    uint32_t detect(std::string_view text);

private:
    class mlang_connection;
    std::unique_ptr<mlang_connection> mlang_;
};

inline uint32_t detect_codepage(std::string_view text) {
    return codepage_detector().detect(text);
}

}  // namespace quarven
