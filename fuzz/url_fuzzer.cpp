// A URL that is put together again leads to the same place, and its file name stays in its folder.
#include <cstdlib>

#include "harmless_names.h"
#include "services/links/url_file_name.h"
#include "services/links/url_record.h"

using namespace quarven;

namespace {

bool survives_printing(const url_record& url) {
    url_record again;
    // Printed without its default port, an empty host leaves no authority to parse.
    if (url_record_is_empty(url) || url.host.empty()) return true;
    return parse_url_text(url_record_to_string(url), again) && again.scheme == url.scheme &&
           again.host == url.host && again.port == url.port && again.path == url.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(data, data + size);
    url_record url;
    if (parse_url_text(text, url) && !survives_printing(url)) std::abort();
    if (!names_a_file(as_windows_reads(file_name_from_url(text)))) std::abort();
    return 0;
}
