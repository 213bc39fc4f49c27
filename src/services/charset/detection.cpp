#include "services/charset/detection.h"

#include "services/charset/charset_analyser.h"
#include "services/charset/com.h"
#include "services/charset/well_formed.h"

namespace quarven {
namespace {

constexpr CLSID multi_language_class = {
    0x275C23E2, 0x3747, 0x11D0, {0x9F, 0xEA, 0x00, 0xAA, 0x00, 0x3F, 0x86, 0x46}};
constexpr IID multi_language2_interface = {
    0xDCCFC164, 0x2B38, 0x11D2, {0xB7, 0xEC, 0x00, 0xC0, 0x4F, 0x8F, 0x5D, 0x9A}};

}  // namespace

// Lends the analyser an MLang object of this thread's own, if one can be had.
class codepage_detector::mlang_connection {
public:
    mlang_connection() {
        CoCreateInstance(multi_language_class, nullptr, CLSCTX_INPROC_SERVER,
                         multi_language2_interface, mlang_.put_void());
        if (mlang_.get()) charset_analyser::instance().attach(mlang_.get());
    }
    ~mlang_connection() {
        if (mlang_.get()) charset_analyser::instance().detach();
    }

private:
    com_apartment apartment_;  // First, so that it outlives the object.
    com_ptr<IMultiLanguage2> mlang_;
};

codepage_detector::codepage_detector() = default;
codepage_detector::~codepage_detector() = default;

uint32_t codepage_detector::detect(std::string_view text) {
    if (is_plain_ascii(text)) return code_page_utf8;
    charset_analyser& analyser = charset_analyser::instance();
    if (!mlang_ && analyser.needs_mlang()) mlang_ = std::make_unique<mlang_connection>();
    return analyser.detect(text);
}

}  // namespace quarven
