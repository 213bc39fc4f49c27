#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/charset/detection.h"
#include "services/torrent/bencode.h"
#include "services/torrent/file_list.h"

namespace quarven {

// Loads one torrent and answers questions about it, on one thread. A getter answers false for a key
// that is missing or of the wrong kind. The W forms answer in UTF-16, and take bytes that are not
// known to be UTF-8 as the system code page.
class CZTorrentFileParser {
public:
    enum load_error : int32_t { no_error = 0, cannot_open = 1, not_bencode = 2 };

    virtual ~CZTorrentFileParser() = default;

    // A file that opens but cannot be read fails with no_error. So does an empty one in LoadFile,
    // which LoadFileW calls not_bencode.
    bool LoadFile(const char* path);
    bool LoadFileW(const wchar_t* path);
    // Bytes after the root dictionary are ignored.
    bool load_bytes(std::string_view bytes);
    int32_t error_state() const { return error_; }

    // "name.utf-8" if it really is UTF-8 and not empty, else "name". It is not a safe path. A
    // "name.utf-8" that is something else stays in `out` when the answer is false.
    bool GetName(std::string& out) const;
    bool GetNameW(std::wstring& out) const;
    bool GetUtf8Name(std::string& out) const;
    bool GetUtf8NameW(std::wstring& out) const;

    // The tiers of "announce-list", flattened; or without that key, GetAnnounce.
    bool GetTrackers(std::vector<std::string>& out) const;
    bool GetTrackersW(std::vector<std::wstring>& out) const;
    // "announce", cut at each ';'.
    bool GetAnnounce(std::vector<std::string>& out) const;

    // Both are of the canonical form, which need not be the bytes in the file.
    bool GetInfoBencoded(std::string& out) const;
    bool GetInfoHash(uint8_t hash[20]) const;

    // A string of the root dictionary, or of the info dictionary.
    bool GetStringValue(std::string_view key, std::string& out) const;
    bool GetStringValueW(std::string_view key, std::wstring& out) const;
    bool GetInfoStringValue(std::string_view key, std::string& out) const;
    bool GetInfoStringValueW(std::string_view key, std::wstring& out) const;
    bool GetMd5(std::string& out) const { return GetInfoStringValue("md5sum", out); }

    // Appends the files, with safe names. Those before a malformed one stay when it answers false.
    bool GetFileList(std::vector<bt_file_entry>& out) const;
    bool GetFileListW(std::vector<bt_file_entry_w>& out) const;

private:
    enum class name_found { no, as_utf8, as_other };

    const CZBCDict* info() const { return root_.find_as<CZBCDict>("info"); }

    template <class Char>
    name_found read_name(std::string_view key, std::basic_string<Char>& out) const;
    template <class Char>
    bool get_name(std::basic_string<Char>& out) const;
    template <class Char>
    bool get_file_list(std::vector<basic_file_entry<Char>>& out) const;

    CZBCDict root_;
    load_error error_ = no_error;
    mutable codepage_detector detector_;  // One for all the names, so that COM is set up once.
};

// The parser's operations by character type, for code that serves both widths.
template <class Char>
struct torrent_operations;

template <>
struct torrent_operations<char> {
    static constexpr auto load = &CZTorrentFileParser::LoadFile;
    static constexpr auto name = &CZTorrentFileParser::GetName;
    static constexpr auto utf8_name = &CZTorrentFileParser::GetUtf8Name;
    static constexpr auto trackers = &CZTorrentFileParser::GetTrackers;
    static constexpr auto root_string = &CZTorrentFileParser::GetStringValue;
    static constexpr auto info_string = &CZTorrentFileParser::GetInfoStringValue;
    static constexpr auto files = &CZTorrentFileParser::GetFileList;
};

template <>
struct torrent_operations<wchar_t> {
    static constexpr auto load = &CZTorrentFileParser::LoadFileW;
    static constexpr auto name = &CZTorrentFileParser::GetNameW;
    static constexpr auto utf8_name = &CZTorrentFileParser::GetUtf8NameW;
    static constexpr auto trackers = &CZTorrentFileParser::GetTrackersW;
    static constexpr auto root_string = &CZTorrentFileParser::GetStringValueW;
    static constexpr auto info_string = &CZTorrentFileParser::GetInfoStringValueW;
    static constexpr auto files = &CZTorrentFileParser::GetFileListW;
};

}  // namespace quarven
