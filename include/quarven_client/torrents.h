/* Reading torrent files, and finding what an unfinished BitTorrent task left on the disk. These run
 * on the caller's thread and need neither init nor the engine.
 *
 * Narrow paths are in the system code page. A torrent that cannot be opened or read answers
 * QUARVEN_TORRENT_UNREADABLE, and one that is not bencode QUARVEN_TORRENT_INVALID; an empty file is
 * the former in the narrow functions and the latter in the *_u ones. Both leave *out as it was. Any
 * later failure sets *out to null: QUARVEN_BUFFER_TOO_SMALL for a text longer than its field,
 * QUARVEN_FAILED for more files or trackers than memory holds.
 *
 * The names of a torrent's files are made safe: separators, NULs, names like ".." and file names of
 * blanks turn into "A", and no dir starts with a separator. A file's name can be empty: it then
 * names no file, and joined to its dir it is that folder.
 */
#ifndef QUARVEN_CLIENT_TORRENTS_H
#define QUARVEN_CLIENT_TORRENTS_H

#include "service_records.h"

/* Reads a torrent into a record, which is the caller's until it goes to the matching release
 * function. A torrent without a readable file list answers QUARVEN_TORRENT_INVALID.
 *
 * The info hash is the SHA-1 of the info dictionary in canonical form. title_len is 0 unless there
 * are at least two files, and the title is not a safe path. In the narrow record, UTF-8 names
 * become code page 936 in a list of files, but the system code page in the title and in the name of
 * a single-file torrent; the *_u record loses nothing. */
QUARVEN_API int32_t QUARVEN_CALL parse_seed_file(const char* path, uint32_t path_len,
                                                 seed_file_info** out);
QUARVEN_API int32_t QUARVEN_CALL parse_seed_file_u(const wchar_t* path, uint32_t path_len,
                                                   seed_file_info_u** out);
QUARVEN_API int32_t QUARVEN_CALL release_seed_file_info(seed_file_info* info);
QUARVEN_API int32_t QUARVEN_CALL release_seed_file_info_u(seed_file_info_u* info);

/* Writes 1 when the engine's configuration file, <INFO HASH>.bt.cfg, lies beside the torrent and is
 * not empty, else 0. Any torrent that gives no info hash answers QUARVEN_TORRENT_INVALID here. */
QUARVEN_API int32_t QUARVEN_CALL is_bt_tempfile_exist(const char* seed_path, uint32_t seed_len,
                                                      uint32_t* exists);
QUARVEN_API int32_t QUARVEN_CALL is_bt_tempfile_exist_u(const wchar_t* seed_path, uint32_t seed_len,
                                                        uint32_t* exists);

/* Lists those of the torrent's files that exist under data_dir, which must end with a separator:
 * each in its unfinished form, <name>.bt.qd, or else its finished one. A copy of the torrent file
 * in data_dir comes last. A file list that breaks off is followed as far as it goes. */
QUARVEN_API int32_t QUARVEN_CALL get_bt_data_file_list(const char* data_dir, uint32_t dir_len,
                                                       const char* seed_path, uint32_t seed_len,
                                                       bt_data_file_list** out);
QUARVEN_API int32_t QUARVEN_CALL get_bt_data_file_list_u(const wchar_t* data_dir, uint32_t dir_len,
                                                         const wchar_t* seed_path,
                                                         uint32_t seed_len,
                                                         bt_data_file_list_u** out);

/* Lists those of <INFO HASH>.bt.cfg, .bt.dat and .bt.dat.qd that exist beside the torrent.
 * Success is QUARVEN_CFG_LIST_OK, which is 1 and not 0. A torrent without an info dictionary
 * answers QUARVEN_TORRENT_INVALID and leaves *out as it was. */
QUARVEN_API int32_t QUARVEN_CALL get_bt_cfg_file_list(const char* seed_path, uint32_t seed_len,
                                                      bt_data_file_list** out);
QUARVEN_API int32_t QUARVEN_CALL get_bt_cfg_file_list_u(const wchar_t* seed_path, uint32_t seed_len,
                                                        bt_data_file_list_u** out);

/* Frees a list of data files or of configuration files. Either function frees either width. */
QUARVEN_API int32_t QUARVEN_CALL release_bt_data_file_list(bt_data_file_list* list);
QUARVEN_API int32_t QUARVEN_CALL release_bt_data_file_list_u(bt_data_file_list_u* list);

#endif
