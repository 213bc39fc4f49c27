#pragma once

#include <cstdint>
#include <string>

#include "quarven_client/status.h"
#include "services/torrent/torrent_file_parser.h"

namespace quarven {

// Loads a file, and answers with the status that the exports give for the outcome.
template <class Char>
int32_t load_torrent(CZTorrentFileParser& torrent, const std::basic_string<Char>& path) {
    if ((torrent.*torrent_operations<Char>::load)(path.c_str())) return QUARVEN_OK;
    return torrent.error_state() == CZTorrentFileParser::not_bencode ? QUARVEN_TORRENT_INVALID
                                                                     : QUARVEN_TORRENT_UNREADABLE;
}

}  // namespace quarven
