#include "services/torrent/torrent_file_parser.h"

#include "foundation/split.h"
#include "foundation/text_conversion.h"
#include "services/charset/utf8_to_acp.h"
#include "services/torrent/safe_names.h"
#include "services/torrent/sha1_hasher.h"

namespace quarven {
namespace {

void assign_bytes(const std::string& bytes, std::string& out) {
    out = bytes;
}

void assign_bytes(const std::string& bytes, std::wstring& out) {
    out = ansi_to_wide(bytes);
}

void assign_utf8(const std::string& bytes, std::string& out) {
    out = bytes;
    utf8_to_acp_in_place(out);
}

void assign_utf8(const std::string& bytes, std::wstring& out) {
    utf8_to_wide(bytes.data(), static_cast<int>(bytes.size()), out);
}

bool read_string(const CZBCDict* dictionary, std::string_view key, auto& out) {
    const auto* text = dictionary ? dictionary->find_as<CZBCString>(key) : nullptr;
    if (text) assign_bytes(text->GetValue(), out);
    return text != nullptr;
}

}  // namespace

bool CZTorrentFileParser::load_bytes(std::string_view bytes) {
    error_ = root_.DecodeString(bytes) > 0 ? no_error : not_bencode;
    return error_ == no_error;
}

template <class Char>
auto CZTorrentFileParser::read_name(std::string_view key, std::basic_string<Char>& out) const
    -> name_found {
    std::string bytes;
    if (!GetInfoStringValue(key, bytes)) return name_found::no;
    // An empty text passes for UTF-8, but must not hide another name.
    if (bytes.empty() || detector_.detect(bytes) != code_page_utf8) {
        assign_bytes(bytes, out);
        return name_found::as_other;
    }
    assign_utf8(bytes, out);
    return name_found::as_utf8;
}

template <class Char>
bool CZTorrentFileParser::get_name(std::basic_string<Char>& out) const {
    return (this->*torrent_operations<Char>::utf8_name)(out) ||
           read_name("name", out) != name_found::no;
}

bool CZTorrentFileParser::GetName(std::string& out) const {
    return get_name(out);
}

bool CZTorrentFileParser::GetNameW(std::wstring& out) const {
    return get_name(out);
}

bool CZTorrentFileParser::GetUtf8Name(std::string& out) const {
    return read_name("name.utf-8", out) == name_found::as_utf8;
}

bool CZTorrentFileParser::GetUtf8NameW(std::wstring& out) const {
    return read_name("name.utf-8", out) == name_found::as_utf8;
}

bool CZTorrentFileParser::GetTrackers(std::vector<std::string>& out) const {
    const CZBCObj* announce_list = root_.Find("announce-list");
    if (!announce_list) return GetAnnounce(out);
    const auto* tiers = bencode_as<CZBCList>(announce_list);
    if (!tiers) return false;
    for (const auto& element : tiers->GetValue()) {
        const auto* tier = bencode_as<CZBCList>(element.get());
        if (!tier) continue;
        for (const auto& tracker : tier->GetValue()) {
            if (const auto* url = bencode_as<CZBCString>(tracker.get()))
                out.push_back(url->GetValue());
        }
    }
    return true;
}

bool CZTorrentFileParser::GetTrackersW(std::vector<std::wstring>& out) const {
    std::vector<std::string> trackers;
    if (!GetTrackers(trackers)) return false;
    out.clear();
    for (const std::string& url : trackers) out.push_back(ansi_to_wide(url));
    return true;
}

bool CZTorrentFileParser::GetAnnounce(std::vector<std::string>& out) const {
    std::string announce;
    if (!GetStringValue("announce", announce)) return false;
    if (announce.find(';') != announce.npos) {
        split_string(announce, ";", out, /*keep_empty=*/true);
    } else {
        out.push_back(announce);
    }
    return true;
}

bool CZTorrentFileParser::GetInfoBencoded(std::string& out) const {
    if (!info()) return false;
    out = info()->Encode();
    return true;
}

bool CZTorrentFileParser::GetInfoHash(uint8_t hash[20]) const {
    std::string encoded;
    if (!GetInfoBencoded(encoded)) return false;
    sha1_hasher hasher;
    hasher.update(encoded.data(), static_cast<uint32_t>(encoded.size()));
    hasher.final(hash);
    return true;
}

bool CZTorrentFileParser::GetStringValue(std::string_view key, std::string& out) const {
    return read_string(&root_, key, out);
}

bool CZTorrentFileParser::GetStringValueW(std::string_view key, std::wstring& out) const {
    return read_string(&root_, key, out);
}

bool CZTorrentFileParser::GetInfoStringValue(std::string_view key, std::string& out) const {
    return read_string(info(), key, out);
}

bool CZTorrentFileParser::GetInfoStringValueW(std::string_view key, std::wstring& out) const {
    return read_string(info(), key, out);
}

template <class Char>
bool CZTorrentFileParser::get_file_list(std::vector<basic_file_entry<Char>>& out) const {
    if (!info()) return false;
    if (!info()->Find("length")) {
        const auto* files = info()->find_as<CZBCList>("files");
        return files && append_files(*files, detector_, out);
    }

    const auto* length = info()->find_as<CZBCInt>("length");
    if (!length || length->GetValue() < 0) return false;
    basic_file_entry<Char>& file = out.emplace_back();
    file.length = length->GetValue();
    get_name(file.name);
    make_safe(file.name, name_role::single_file);
    GetMd5(file.md5sum);
    return true;
}

bool CZTorrentFileParser::GetFileList(std::vector<bt_file_entry>& out) const {
    return get_file_list(out);
}

bool CZTorrentFileParser::GetFileListW(std::vector<bt_file_entry_w>& out) const {
    return get_file_list(out);
}

}  // namespace quarven
