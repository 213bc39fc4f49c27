// Filling seed_file_info and seed_file_info_u from a loaded torrent.
#pragma once

#include <memory>
#include <type_traits>

#include "foundation/arrays.h"
#include "quarven_client/service_records.h"
#include "services/torrent/torrent_file_parser.h"

namespace quarven {

template <class Char>
using seed_record =
    std::conditional_t<std::is_same_v<Char, char>, seed_file_info, seed_file_info_u>;

struct seed_record_deleter {
    void operator()(auto* record) const {
        free_array(record->files);
        free_array(record->trackers);
        delete record;
    }
};

template <class Char>
using unique_seed_record = std::unique_ptr<seed_record<Char>, seed_record_deleter>;

// Answers a status, and sets `out` only with QUARVEN_OK. Throws std::bad_alloc for more files or
// trackers than an array can hold.
template <class Char>
int32_t make_seed_record(const CZTorrentFileParser& torrent, unique_seed_record<Char>& out);

}  // namespace quarven
