/*
 * Copies a parsed torrent into the record that hosts receive: hash, title, publisher, files and
 * trackers. torrent_operations<Char> supplies the parser's narrow or wide member functions, so one
 * set of templates fills both forms. store_counted puts each text in the record with its length,
 * and its refusal ends the work with QUARVEN_BUFFER_TOO_SMALL. The record under construction has
 * an owner throughout, and reaches the caller only when complete.
 */
#include "services/torrent/seed_record.h"

#include "foundation/counted_text.h"
#include "quarven_client/status.h"

namespace quarven {
namespace {

// The info dictionary's, or where that has none or an empty one, the root's.
template <class Char>
std::basic_string<Char> publisher_text(const CZTorrentFileParser& torrent, std::string_view key) {
    std::basic_string<Char> text;
    (torrent.*torrent_operations<Char>::info_string)(key, text);
    if (text.empty()) (torrent.*torrent_operations<Char>::root_string)(key, text);
    return text;
}

template <class Char>
bool store_texts(const CZTorrentFileParser& torrent, seed_record<Char>& record) {
    std::basic_string<Char> title;
    (torrent.*torrent_operations<Char>::name)(title);
    return store_counted(title, record.title_len, record.title) &&
           store_counted(publisher_text<Char>(torrent, "publisher"), record.publisher_len,
                         record.publisher) &&
           store_counted(publisher_text<Char>(torrent, "publisher-url"), record.publisher_url_len,
                         record.publisher_url);
}

template <class Element>
Element* array_or_null(size_t count) {
    // An empty list is thus a null pointer with a count of 0, and nothing is allocated.
    return count == 0 ? nullptr : allocate_array<Element>(count);
}

template <class Char>
bool store_files(const std::vector<basic_file_entry<Char>>& files, seed_record<Char>& record) {
    // The element type is taken from the record's own pointer, since the narrow and wide records
    // have different ones.
    record.files = array_or_null<std::remove_pointer_t<decltype(record.files)>>(files.size());
    for (const auto& file : files) {
        // The count goes up before the texts are stored, so it already includes an element whose
        // text is then refused.
        auto& element = record.files[record.file_count++];
        element.size = file.length;
        if (!store_counted(file.subdir, element.dir_len, element.dir)) return false;
        if (!store_counted(file.name, element.name_len, element.name)) return false;
    }
    return true;
}

template <class Char>
bool store_trackers(const CZTorrentFileParser& torrent, seed_record<Char>& record) {
    std::vector<std::basic_string<Char>> urls;
    (torrent.*torrent_operations<Char>::trackers)(urls);
    record.trackers = array_or_null<std::remove_pointer_t<decltype(record.trackers)>>(urls.size());
    for (const auto& url : urls) {
        auto& element = record.trackers[record.tracker_count++];
        if (!store_counted(url, element.len, element.url)) return false;
    }
    return true;
}

}  // namespace

template <class Char>
int32_t make_seed_record(const CZTorrentFileParser& torrent, unique_seed_record<Char>& out) {
    // The parentheses value-initialize the record. The counts must start at 0, because store_files
    // and store_trackers use them as the next index.
    unique_seed_record<Char> record(new seed_record<Char>());
    torrent.GetInfoHash(record->info_hash);
    if (!store_texts<Char>(torrent, *record)) return QUARVEN_BUFFER_TOO_SMALL;

    std::vector<basic_file_entry<Char>> files;
    // A malformed entry fails the whole record, even though append_files keeps the entries before
    // it.
    if (!(torrent.*torrent_operations<Char>::files)(files)) return QUARVEN_TORRENT_INVALID;
    // Only the length is cleared; the title's text stays where it was stored. With two files or
    // more the length is kept.
    if (files.size() < 2) record->title_len = 0;  // A lone file needs no folder named for it.
    if (!store_files(files, *record) || !store_trackers<Char>(torrent, *record)) {
        return QUARVEN_BUFFER_TOO_SMALL;
    }
    // `out` is assigned only here, so every earlier return leaves it as the caller passed it.
    out = std::move(record);
    return QUARVEN_OK;
}

template int32_t make_seed_record<char>(const CZTorrentFileParser&, unique_seed_record<char>&);
template int32_t make_seed_record<wchar_t>(const CZTorrentFileParser&,
                                           unique_seed_record<wchar_t>&);

}  // namespace quarven
