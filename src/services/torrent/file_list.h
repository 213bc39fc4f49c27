// The files of a torrent, as its "files" list gives them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/charset/detection.h"
#include "services/torrent/bencode.h"

namespace quarven {

constexpr char path_separator() {
    return '\\';
}

constexpr wchar_t path_separator_w() {
    return L'\\';
}

template <class Char>
struct basic_file_entry {
    std::basic_string<Char> subdir;  // Each folder followed by a separator.
    std::basic_string<Char> name;
    int64_t offset = 0;  // The lengths of the files before it, added up.
    int64_t length = 0;
    std::string md5sum;
};

using bt_file_entry = basic_file_entry<char>;
using bt_file_entry_w = basic_file_entry<wchar_t>;

// Appends an entry for each file, with safe names. False at the first malformed one; the entries
// before it stay. Narrow names that were UTF-8 come out in code page 936, whatever the system's is.
template <class Char>
bool append_files(const CZBCList& files, codepage_detector& detector,
                  std::vector<basic_file_entry<Char>>& out);

}  // namespace quarven
