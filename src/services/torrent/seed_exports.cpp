/*
 * Gives hosts the contents of a torrent file as a plain record, in a narrow and a wide form. One
 * template does the work for both: it loads the file, builds the record and hands it over. The
 * caller owns a returned record and gives it back through the release call of the same form.
 */
#include "foundation/exception_barrier.h"
#include "quarven_client/torrents.h"
#include "services/torrent/load_torrent.h"
#include "services/torrent/seed_record.h"

using namespace quarven;

namespace {

template <class Char>
int32_t parse(const Char* path, uint32_t path_len, seed_record<Char>** out) {
    if (!path || !out) return QUARVEN_NULL_ARGUMENT;
    // The status of a failed load is returned before *out is touched.
    return exception_barrier([&] {
        CZTorrentFileParser torrent;
        const int32_t loaded = load_torrent(torrent, std::basic_string<Char>(path, path_len));
        if (loaded != QUARVEN_OK) return loaded;

        *out = nullptr;
        // Stays empty when make_seed_record fails, so release() below then gives the caller null
        // along with the status.
        unique_seed_record<Char> record;
        const int32_t status = make_seed_record<Char>(torrent, record);
        *out = record.release();
        return status;
    });
}

int32_t release(auto* record) {
    // Releasing null is reported as an error and does nothing else.
    if (!record) return QUARVEN_NULL_ARGUMENT;
    seed_record_deleter()(record);
    return QUARVEN_OK;
}

}  // namespace

int32_t QUARVEN_CALL parse_seed_file(const char* path, uint32_t path_len, seed_file_info** out) {
    return parse(path, path_len, out);
}

int32_t QUARVEN_CALL parse_seed_file_u(const wchar_t* path, uint32_t path_len,
                                       seed_file_info_u** out) {
    return parse(path, path_len, out);
}

int32_t QUARVEN_CALL release_seed_file_info(seed_file_info* info) {
    return release(info);
}

int32_t QUARVEN_CALL release_seed_file_info_u(seed_file_info_u* info) {
    return release(info);
}
