// Finds the files that the engine keeps for a torrent.
#include "foundation/exception_barrier.h"
#include "foundation/hex.h"
#include "foundation/paths.h"
#include "quarven_client/torrents.h"
#include "services/tempfiles/bt_file_list.h"
#include "services/torrent/load_torrent.h"

using namespace quarven;

namespace {

// After the info hash, beside the torrent. The first is the configuration file.
constexpr std::string_view engine_file_suffixes[] = {".bt.cfg", ".bt.dat", ".bt.dat.qd"};
// After the name of a data file.
constexpr std::string_view unfinished_suffix = ".bt.qd";

template <class Char>
std::basic_string<Char> from_ascii(std::string_view text) {
    return {text.begin(), text.end()};
}

using path_function = std::wstring(const wchar_t*);

std::wstring path_part(path_function part_of, const std::wstring& path) {
    return part_of(path.c_str());
}

// By way of UTF-16, where no second byte of a character passes for a backslash.
std::string path_part(path_function part_of, const std::string& path) {
    return wide_to_ansi(path_part(part_of, ansi_to_wide(path)));
}

// Empty for a torrent without an info dictionary.
std::string hash_text(const CZTorrentFileParser& torrent) {
    uint8_t hash[20];
    return torrent.GetInfoHash(hash) ? bytes_to_hex(hash, sizeof hash) : std::string();
}

int32_t probe_bt_cfg_file(const std::wstring& seed_path, uint32_t* exists) {
    CZTorrentFileParser torrent;
    const std::string hash = torrent.LoadFileW(seed_path.c_str()) ? hash_text(torrent) : "";
    if (hash.empty()) return QUARVEN_TORRENT_INVALID;
    const uint64_t size = get_file_size(directory_of(seed_path.c_str()) + ansi_to_wide(hash) +
                                        from_ascii<wchar_t>(engine_file_suffixes[0]));
    *exists = size != no_file_size && size != 0;
    return QUARVEN_OK;
}

template <class Char>
int32_t list_data_files(const std::basic_string<Char>& data_dir,
                        const std::basic_string<Char>& seed_path, bt_file_list<Char>** out) {
    CZTorrentFileParser torrent;
    if (const int32_t status = load_torrent(torrent, seed_path)) return status;

    *out = nullptr;
    std::vector<basic_file_entry<Char>> files;
    (torrent.*torrent_operations<Char>::files)(files);  // A list that breaks off still names files.
    auto list = make_bt_file_list<Char>(files.size() + 1);
    for (const auto& file : files) {
        const auto dir = data_dir + file.subdir;
        const auto unfinished = file.name + from_ascii<Char>(unfinished_suffix);
        const auto& name = holds_file(dir, unfinished) ? unfinished : file.name;
        if (const int32_t status = add_existing_file(*list, dir, name)) return status;
    }
    const int32_t status = add_existing_file(*list, data_dir, path_part(file_name_of, seed_path));
    if (status == QUARVEN_OK) *out = list.release();
    return status;
}

template <class Char>
int32_t list_engine_files(const std::basic_string<Char>& seed_path, bt_file_list<Char>** out) {
    CZTorrentFileParser torrent;
    if (const int32_t status = load_torrent(torrent, seed_path)) return status;
    const auto hash = from_ascii<Char>(hash_text(torrent));
    if (hash.empty()) return QUARVEN_TORRENT_INVALID;

    *out = nullptr;
    const auto dir = path_part(directory_of, seed_path);
    auto list = make_bt_file_list<Char>(std::size(engine_file_suffixes));
    for (const std::string_view suffix : engine_file_suffixes) {
        const auto name = hash + from_ascii<Char>(suffix);
        if (const int32_t status = add_existing_file(*list, dir, name)) return status;
    }
    *out = list.release();
    return QUARVEN_CFG_LIST_OK;
}

int32_t release(auto* list) {
    if (!list) return QUARVEN_NULL_ARGUMENT;
    bt_file_list_deleter()(list);
    return QUARVEN_OK;
}

}  // namespace

int32_t QUARVEN_CALL is_bt_tempfile_exist(const char* seed_path, uint32_t seed_len,
                                          uint32_t* exists) {
    if (!seed_path || !exists) return QUARVEN_NULL_ARGUMENT;
    return exception_barrier(
        [&] { return probe_bt_cfg_file(ansi_to_wide(seed_path, seed_len), exists); });
}

int32_t QUARVEN_CALL is_bt_tempfile_exist_u(const wchar_t* seed_path, uint32_t seed_len,
                                            uint32_t* exists) {
    if (!seed_path || !exists) return QUARVEN_NULL_ARGUMENT;
    return exception_barrier([&] { return probe_bt_cfg_file({seed_path, seed_len}, exists); });
}

int32_t QUARVEN_CALL get_bt_data_file_list(const char* data_dir, uint32_t dir_len,
                                           const char* seed_path, uint32_t seed_len,
                                           bt_data_file_list** out) {
    if (!data_dir || !seed_path || !out) return QUARVEN_NULL_ARGUMENT;
    return exception_barrier([&] {
        return list_data_files<char>({data_dir, dir_len}, {seed_path, seed_len}, out);
    });
}

int32_t QUARVEN_CALL get_bt_data_file_list_u(const wchar_t* data_dir, uint32_t dir_len,
                                             const wchar_t* seed_path, uint32_t seed_len,
                                             bt_data_file_list_u** out) {
    if (!data_dir || !seed_path || !out) return QUARVEN_NULL_ARGUMENT;
    return exception_barrier([&] {
        return list_data_files<wchar_t>({data_dir, dir_len}, {seed_path, seed_len}, out);
    });
}

int32_t QUARVEN_CALL get_bt_cfg_file_list(const char* seed_path, uint32_t seed_len,
                                          bt_data_file_list** out) {
    if (!seed_path || !out) return QUARVEN_NULL_ARGUMENT;
    return exception_barrier([&] { return list_engine_files<char>({seed_path, seed_len}, out); });
}

int32_t QUARVEN_CALL get_bt_cfg_file_list_u(const wchar_t* seed_path, uint32_t seed_len,
                                            bt_data_file_list_u** out) {
    if (!seed_path || !out) return QUARVEN_NULL_ARGUMENT;
    return exception_barrier([&] {
        return list_engine_files<wchar_t>({seed_path, seed_len}, out);
    });
}

int32_t QUARVEN_CALL release_bt_data_file_list(bt_data_file_list* list) {
    return release(list);
}

int32_t QUARVEN_CALL release_bt_data_file_list_u(bt_data_file_list_u* list) {
    return release(list);
}
