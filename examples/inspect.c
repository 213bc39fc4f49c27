/* Prints what the library reads from torrent files, magnet links, ed2k links and URLs. None of this
 * needs init or an engine.
 */
#include <windows.h>

#include <inttypes.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

#include "quarven_client.h"

enum { LONGEST_TEXT = 8192 };

/* The library's texts are counted, not terminated. They are printed as UTF-8. */
static void put_wide(const wchar_t* text, uint32_t len) {
    static char utf8[3 * LONGEST_TEXT];
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text, (int)len, utf8, sizeof utf8, NULL, NULL);
    printf("%.*s", bytes, utf8);
}

static void print_wide(const char* label, const wchar_t* text, uint32_t len) {
    if (len == 0) return;
    printf("  %s: ", label);
    put_wide(text, len);
    printf("\n");
}

static void print_narrow(const char* label, const char* text, uint32_t len) {
    static wchar_t wide[LONGEST_TEXT];
    print_wide(label, wide, MultiByteToWideChar(CP_ACP, 0, text, (int)len, wide, LONGEST_TEXT));
}

static void print_hash(const char* label, const uint8_t* bytes, size_t count) {
    printf("  %s: ", label);
    for (size_t i = 0; i < count; ++i) printf("%02X", bytes[i]);
    printf("\n");
}

static int32_t show_torrent(const wchar_t* path) {
    seed_file_info_u* torrent;
    int32_t status = parse_seed_file_u(path, wcslen(path), &torrent);
    if (status != QUARVEN_OK) return status;

    printf("torrent\n");
    print_wide("title", torrent->title, torrent->title_len);
    print_hash("info hash", torrent->info_hash, sizeof torrent->info_hash);
    print_wide("publisher", torrent->publisher, torrent->publisher_len);
    for (uint32_t i = 0; i < torrent->tracker_count; ++i) {
        print_wide("tracker", torrent->trackers[i].url, torrent->trackers[i].len);
    }
    for (uint32_t i = 0; i < torrent->file_count; ++i) {
        const seed_file_entry_u* file = &torrent->files[i];
        printf("  file: ");
        put_wide(file->dir, file->dir_len);
        put_wide(file->name, file->name_len);
        printf(", %" PRIu64 " bytes\n", file->size);
    }
    return release_seed_file_info_u(torrent);
}

static int32_t show_magnet(const char* link) {
    uint8_t info_hash[20];
    int32_t status = parse_magnet_url(link, strlen(link), info_hash);
    if (status != QUARVEN_OK) return status;

    printf("magnet link\n");
    print_hash("info hash", info_hash, sizeof info_hash);
    return QUARVEN_OK;
}

static int32_t show_ed2k_server(const char* link) {
    char ip[15];
    uint32_t ip_len = sizeof ip;
    uint16_t port;
    int32_t status = parse_ed2k_server_url(link, strlen(link), ip, &ip_len, &port);
    if (status != QUARVEN_OK) return status;

    printf("ed2k server link\n");
    print_narrow("address", ip, ip_len);
    printf("  port: %u\n", port);
    return QUARVEN_OK;
}

static int32_t show_ed2k(const char* link) {
    ed2k_link_info file;
    if (parse_ed2k_url(link, strlen(link), &file) != QUARVEN_OK) return show_ed2k_server(link);

    printf("ed2k file link\n");
    print_narrow("name", file.file_name, strlen(file.file_name));
    printf("  size: %" PRIu64 " bytes\n", file.file_size);
    print_hash("MD4", file.md4, sizeof file.md4);
    return QUARVEN_OK;
}

static int32_t show_url(const char* text) {
    url_info url;
    char name[sizeof url.path];
    uint32_t name_len = sizeof name;
    int32_t status = parse_url(text, strlen(text), &url);
    if (status == QUARVEN_OK) status = parse_filename(name, &name_len, url.path, url.path_len);
    if (status != QUARVEN_OK) return status;

    printf("URL\n");
    print_narrow("scheme", url.scheme, url.scheme_len);
    print_narrow("user", url.user, url.user_len);
    print_narrow("host", url.host, url.host_len);
    printf("  port: %" PRIu32 "\n", url.port);
    print_narrow("path", url.path, url.path_len);
    print_narrow("save as", name, name_len);
    return QUARVEN_OK;
}

static int32_t show(const wchar_t* argument) {
    static char link[0x10000]; /* Room for any command line. */
    WideCharToMultiByte(CP_ACP, 0, argument, -1, link, sizeof link, NULL, NULL);
    if (_strnicmp(link, "magnet:", 7) == 0) return show_magnet(link);
    if (_strnicmp(link, "ed2k:", 5) == 0) return show_ed2k(link);
    if (strstr(link, "://")) return show_url(link);
    return show_torrent(argument);
}

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: inspect TORRENT-FILE|MAGNET-LINK|ED2K-LINK|URL...\n");
        return 2;
    }
    int exit_code = 0;
    for (int i = 1; i < argc; ++i) {
        int32_t status = show(argv[i]);
        if (status == QUARVEN_OK) continue;
        printf("cannot read ");
        put_wide(argv[i], wcslen(argv[i]));
        printf(status > -100 ? ": status %" PRId32 "\n" : ": status 0x%08" PRIX32 "\n", status);
        exit_code = 1;
    }
    return exit_code;
}
