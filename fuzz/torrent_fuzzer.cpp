// Reads a torrent into both records. No file of it may lie outside the torrent's folder.
#include <cstdlib>

#include "foundation/split.h"
#include "foundation/text_conversion.h"
#include "services/torrent/seed_record.h"

using namespace quarven;

namespace {

std::wstring as_wide(const char* text, uint32_t len) {
    return ansi_to_wide(text, len);
}

std::wstring as_wide(const wchar_t* text, uint32_t len) {
    return {text, len};
}

void require_harmless(const std::wstring& component) {
    const bool has_separator = component.find_first_of(L"\\/:\0", 0, 4) != component.npos;
    const bool is_bare_dots = component.find_first_not_of(L". ") == component.npos &&
                              component.find(L'.') != component.npos;
    if (has_separator || is_bare_dots) std::abort();
}

template <class Char>
void read_record(const CZTorrentFileParser& torrent) {
    unique_seed_record<Char> record;
    make_seed_record<Char>(torrent, record);
    for (uint32_t i = 0; record && i < record->file_count; ++i) {
        const auto& file = record->files[i];
        if (file.size > INT64_MAX) std::abort();
        require_harmless(as_wide(file.name, file.name_len));

        std::vector<std::wstring> folders;
        split_wstring(as_wide(file.dir, file.dir_len), L'\\', folders);
        for (const std::wstring& folder : folders) {
            if (folder != L".") require_harmless(folder);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CZTorrentFileParser torrent;
    if (torrent.load_bytes({reinterpret_cast<const char*>(data), size})) {
        read_record<char>(torrent);
        read_record<wchar_t>(torrent);
    }
    return 0;
}
