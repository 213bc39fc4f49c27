// Reads a torrent into both records. No file of it may lie outside the torrent's folder.
#include <algorithm>
#include <cstdlib>

#include "foundation/split.h"
#include "foundation/text_conversion.h"
#include "harmless_names.h"
#include "services/torrent/seed_record.h"

using namespace quarven;

namespace {

std::wstring as_wide(const char* text, uint32_t len) {
    return ansi_to_wide(text, len);
}

std::wstring as_wide(const wchar_t* text, uint32_t len) {
    return {text, len};
}

// A folder of blanks alone, or "." or none between two separators, leads nowhere else.
bool stays_inside(const std::wstring& dir) {
    std::vector<std::wstring> folders;
    split_wstring(dir, L'\\', folders);
    // Empty folders pass the test below, so a leading separator, which would make the path
    // absolute, has to be refused on its own.
    return !dir.starts_with(L'\\') && std::ranges::all_of(folders, [](const std::wstring& folder) {
        // In "a\..\b" the folder ".." has nothing but dots, so names_a_file refuses it and neither
        // exception admits it; "C:" fails by its colon.
        return names_a_file(folder) || folder == L"." ||
               folder.find_first_not_of(L' ') == folder.npos;
    });
}

template <class Char>
void read_record(const CZTorrentFileParser& torrent) {
    unique_seed_record<Char> record;
    make_seed_record<Char>(torrent, record);
    // A record left null ends the loop before file_count is read.
    for (uint32_t i = 0; record && i < record->file_count; ++i) {
        const auto& file = record->files[i];
        // A larger size would turn negative in a signed 64-bit integer.
        if (file.size > INT64_MAX) std::abort();
        if (!stays_inside(as_wide(file.dir, file.dir_len))) std::abort();
        const std::basic_string<Char> name(file.name, file.name_len);
        // An empty name is let through; a narrow one is judged after a cut-off last lead byte is
        // dropped.
        if (!name.empty() && !names_a_file(as_windows_reads(name))) std::abort();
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
