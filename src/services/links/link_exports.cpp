#include <cstring>
#include <string>

#include "foundation/counted_text.h"
#include "foundation/exception_barrier.h"
#include "foundation/text_conversion.h"
#include "quarven_client/links.h"
#include "services/links/ed2k_file_link.h"
#include "services/links/ed2k_server_link.h"
#include "services/links/ipv4.h"
#include "services/links/magnet_url_info.h"
#include "services/links/url_file_name.h"
#include "services/links/url_record.h"

using namespace quarven;

namespace {

// *len is the buffer's capacity going in and the text's length coming out.
int32_t hand_out(const std::string& text, char* buffer, uint32_t* len) {
    if (text.size() > *len) return QUARVEN_BUFFER_TOO_SMALL;
    *len = static_cast<uint32_t>(text.copy(buffer, text.size()));
    return QUARVEN_OK;
}

template <size_t Capacity>
bool read_field(std::string& text, const char (&field)[Capacity], uint32_t len) {
    if (len > Capacity) return false;
    text.assign(field, len);
    return true;
}

int32_t read_info_hash(std::wstring url, uint8_t* info_hash) {
    magnet_url_info magnet(std::move(url));
    if (!magnet.parse()) return QUARVEN_FAILED;
    std::memcpy(info_hash, magnet.info_hash.data(), magnet_url_info::info_hash_size);
    return QUARVEN_OK;
}

}  // namespace

int32_t QUARVEN_CALL parse_magnet_url(const char* url, int32_t len, uint8_t* info_hash) {
    if (!url || !info_hash) return QUARVEN_NULL_ARGUMENT;
    if (len < 0) return QUARVEN_FAILED;
    return exception_barrier([&] { return read_info_hash(ansi_to_wide(url, len), info_hash); });
}

int32_t QUARVEN_CALL parse_magnet_url_u(const wchar_t* url, int32_t len, uint8_t* info_hash) {
    if (!url || !info_hash) return QUARVEN_NULL_ARGUMENT;
    if (len < 0) return QUARVEN_FAILED;
    return exception_barrier([&] { return read_info_hash(std::wstring(url, len), info_hash); });
}

int32_t QUARVEN_CALL parse_ed2k_url(const char* link, int32_t len, ed2k_link_info* out) {
    if (!link || !out) return QUARVEN_NULL_ARGUMENT;
    if (len < 0) return QUARVEN_FAILED;
    return exception_barrier([&] {
        ed2k_file_link file;
        if (!parse_ed2k_file_link(file, std::string(link, len))) return QUARVEN_FAILED;
        out->file_size = file.get_size();
        const std::string_view name = file.name.c_str();
        out->file_name[name.copy(out->file_name, sizeof out->file_name - 1)] = '\0';
        std::memcpy(out->md4, file.get_md4().bytes, sizeof out->md4);
        return QUARVEN_OK;
    });
}

int32_t QUARVEN_CALL parse_ed2k_server_url(const char* link, uint32_t len, char* ip,
                                           uint32_t* ip_len, uint16_t* port) {
    if (!link || !ip || !ip_len || !port) return QUARVEN_NULL_ARGUMENT;
    return exception_barrier([&] {
        ed2k_server_link server;
        if (!parse_ed2k_server_link(server, std::string(link, len).c_str())) return QUARVEN_FAILED;
        *port = server.get_port();
        return hand_out(format_ipv4(server.get_ip()), ip, ip_len);
    });
}

int32_t QUARVEN_CALL parse_url(const char* url, uint32_t len, url_info* out) {
    if (!url || !out) return QUARVEN_NULL_ARGUMENT;
    return exception_barrier([&] {
        url_record record;
        if (!parse_url_text(std::string(url, len), record)) return QUARVEN_URL_INVALID;
        if (record.scheme_code() == url_scheme::unknown) return QUARVEN_UNKNOWN_SCHEME;
        if (!store_counted(record.scheme, out->scheme_len, out->scheme) ||
            !store_counted(record.user, out->user_len, out->user) ||
            !store_counted(record.password, out->password_len, out->password) ||
            !store_counted(record.host, out->host_len, out->host) ||
            !store_counted(record.path, out->path_len, out->path)) {
            return QUARVEN_BUFFER_TOO_SMALL;
        }
        out->port = record.port;
        return QUARVEN_OK;
    });
}

int32_t QUARVEN_CALL is_support_schema(const char* scheme, uint32_t len, uint32_t* supported) {
    if (!scheme || !supported) return QUARVEN_NULL_ARGUMENT;
    return exception_barrier([&] {
        *supported = is_supported(scheme_code(std::string(scheme, len)));
        return QUARVEN_OK;
    });
}

int32_t QUARVEN_CALL url_info_to_str(char* buf, uint32_t* len, const url_info* info) {
    if (!buf || !len || !info) return QUARVEN_NULL_ARGUMENT;
    return exception_barrier([&] {
        url_record record;
        if (!read_field(record.scheme, info->scheme, info->scheme_len) ||
            !read_field(record.user, info->user, info->user_len) ||
            !read_field(record.password, info->password, info->password_len) ||
            !read_field(record.host, info->host, info->host_len) ||
            !read_field(record.path, info->path, info->path_len)) {
            return QUARVEN_BUFFER_TOO_SMALL;
        }
        record.port = info->port;
        return hand_out(url_record_to_string(record), buf, len);
    });
}

int32_t QUARVEN_CALL parse_filename(char* out, uint32_t* out_len, const char* path, uint32_t len) {
    if (!out || !out_len || !path) return QUARVEN_NULL_ARGUMENT;
    return exception_barrier([&] {
        std::string text(path, len);
        text.erase(0, text.find_last_of("\\/") + 1);
        return hand_out(file_name_from_url(text), out, out_len);
    });
}
