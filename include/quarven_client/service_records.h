/* The records that the library fills from torrents, links and the disk.
 *
 * An array with a _len field is counted: that many units are in use, and no terminator follows.
 * The *_u records hold UTF-16.
 */
#ifndef QUARVEN_CLIENT_SERVICE_RECORDS_H
#define QUARVEN_CLIENT_SERVICE_RECORDS_H

#include "base.h"

#pragma pack(push, 1)

/* The scheme includes "://"; user and password are percent-decoded. */
typedef struct url_info {
    uint32_t scheme_len;
    char scheme[256];
    uint32_t user_len;
    char user[256];
    uint32_t password_len;
    char password[256];
    uint32_t host_len;
    char host[256];
    uint32_t port;
    uint32_t path_len;
    char path[1024];
} url_info;
QUARVEN_SIZE(url_info, 2072);
QUARVEN_OFFSET(url_info, scheme, 4);
QUARVEN_OFFSET(url_info, user, 264);
QUARVEN_OFFSET(url_info, password, 524);
QUARVEN_OFFSET(url_info, host, 784);
QUARVEN_OFFSET(url_info, port, 1040);
QUARVEN_OFFSET(url_info, path, 1048);

typedef struct ed2k_link_info {
    uint64_t file_size;
    char file_name[1024]; /* NUL-terminated; as the link gives it, so not a safe path */
    uint8_t md4[16];
} ed2k_link_info;
QUARVEN_SIZE(ed2k_link_info, 1048);
QUARVEN_OFFSET(ed2k_link_info, file_name, 8);
QUARVEN_OFFSET(ed2k_link_info, md4, 1032);

/* One file of a torrent. Each folder in dir is followed by a backslash. The name can be empty, and
 * then names no file. */
typedef struct seed_file_entry {
    uint64_t size;
    uint32_t dir_len;
    char dir[256];
    uint32_t name_len;
    char name[1024];
} seed_file_entry;
QUARVEN_SIZE(seed_file_entry, 1296);
QUARVEN_OFFSET(seed_file_entry, dir, 12);
QUARVEN_OFFSET(seed_file_entry, name, 272);

typedef struct seed_file_entry_u {
    uint64_t size;
    uint32_t dir_len;
    wchar_t dir[1024];
    uint32_t name_len;
    wchar_t name[1024];
} seed_file_entry_u;
QUARVEN_SIZE(seed_file_entry_u, 4112);
QUARVEN_OFFSET(seed_file_entry_u, dir, 12);
QUARVEN_OFFSET(seed_file_entry_u, name, 2064);

typedef struct seed_tracker_entry {
    uint32_t len;
    char url[1024];
} seed_tracker_entry;
QUARVEN_SIZE(seed_tracker_entry, 1028);
QUARVEN_OFFSET(seed_tracker_entry, url, 4);

typedef struct seed_tracker_entry_u {
    uint32_t len;
    wchar_t url[1024];
} seed_tracker_entry_u;
QUARVEN_SIZE(seed_tracker_entry_u, 2052);
QUARVEN_OFFSET(seed_tracker_entry_u, url, 4);

/* A torrent. The title is as the torrent gives it, so not a safe path. Empty arrays are null. */
typedef struct seed_file_info {
    uint8_t info_hash[20];
    uint32_t title_len;
    char title[1024];
    uint32_t file_count;
    seed_file_entry* files;
    uint32_t tracker_count;
    seed_tracker_entry* trackers;
    uint32_t publisher_len;
    char publisher[8192];
    uint32_t publisher_url_len;
    char publisher_url[1024];
} seed_file_info;
QUARVEN_SIZE(seed_file_info, 10288);
QUARVEN_OFFSET(seed_file_info, title, 24);
QUARVEN_OFFSET(seed_file_info, files, 1052);
QUARVEN_OFFSET(seed_file_info, trackers, 1060);
QUARVEN_OFFSET(seed_file_info, publisher, 1068);
QUARVEN_OFFSET(seed_file_info, publisher_url, 9264);

typedef struct seed_file_info_u {
    uint8_t info_hash[20];
    uint32_t title_len;
    wchar_t title[1024];
    uint32_t file_count;
    seed_file_entry_u* files;
    uint32_t tracker_count;
    seed_tracker_entry_u* trackers;
    uint32_t publisher_len;
    wchar_t publisher[8192];
    uint32_t publisher_url_len;
    wchar_t publisher_url[1024];
} seed_file_info_u;
QUARVEN_SIZE(seed_file_info_u, 20528);
QUARVEN_OFFSET(seed_file_info_u, title, 24);
QUARVEN_OFFSET(seed_file_info_u, files, 2076);
QUARVEN_OFFSET(seed_file_info_u, trackers, 2084);
QUARVEN_OFFSET(seed_file_info_u, publisher, 2092);
QUARVEN_OFFSET(seed_file_info_u, publisher_url, 18480);

/* A file on the disk: its path is dir followed directly by name. */
typedef struct bt_data_file_entry {
    uint32_t dir_len;
    char dir[256];
    uint32_t name_len;
    char name[1024];
} bt_data_file_entry;
QUARVEN_SIZE(bt_data_file_entry, 1288);
QUARVEN_OFFSET(bt_data_file_entry, dir, 4);
QUARVEN_OFFSET(bt_data_file_entry, name, 264);

typedef struct bt_data_file_entry_u {
    uint32_t dir_len;
    wchar_t dir[1024];
    uint32_t name_len;
    wchar_t name[1024];
} bt_data_file_entry_u;
QUARVEN_SIZE(bt_data_file_entry_u, 4104);
QUARVEN_OFFSET(bt_data_file_entry_u, dir, 4);
QUARVEN_OFFSET(bt_data_file_entry_u, name, 2056);

typedef struct bt_data_file_list {
    uint32_t count;
    bt_data_file_entry* entries;
} bt_data_file_list;
QUARVEN_SIZE(bt_data_file_list, 8);
QUARVEN_OFFSET(bt_data_file_list, entries, 4);

typedef struct bt_data_file_list_u {
    uint32_t count;
    bt_data_file_entry_u* entries;
} bt_data_file_list_u;
QUARVEN_SIZE(bt_data_file_list_u, 8);
QUARVEN_OFFSET(bt_data_file_list_u, entries, 4);

#pragma pack(pop)

#endif
