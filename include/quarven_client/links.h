/* Magnet links, ed2k links and URLs. These functions run on the caller's thread and need neither
 * init nor the engine. Narrow texts are in the system code page.
 */
#ifndef QUARVEN_CLIENT_LINKS_H
#define QUARVEN_CLIENT_LINKS_H

#include "service_records.h"
#include "status.h"

/* Magnet and ed2k links. One that does not parse answers QUARVEN_FAILED and writes nothing. */

/* Writes the 20 bytes of the info hash of magnet:?xt=urn:btih:HASH, where HASH is 40 hexadecimal
 * digits or 32 of upper-case base32. A link with any other kind of xt is refused. */
QUARVEN_API int32_t QUARVEN_CALL parse_magnet_url(const char* url, int32_t len, uint8_t* info_hash);
QUARVEN_API int32_t QUARVEN_CALL parse_magnet_url_u(const wchar_t* url, int32_t len,
                                                    uint8_t* info_hash);

/* Reads ed2k://|file|NAME|SIZE|MD4|, for sizes from 1 byte to 256 GiB. The name is percent-decoded,
 * converted when it is UTF-8, and cut to fit. It may hold separators and "..". */
QUARVEN_API int32_t QUARVEN_CALL parse_ed2k_url(const char* link, int32_t len, ed2k_link_info* out);

/* Reads ed2k://|server|IPV4|PORT|. The dotted address takes at most 15 bytes; with
 * QUARVEN_BUFFER_TOO_SMALL only the port is written. */
QUARVEN_API int32_t QUARVEN_CALL parse_ed2k_server_url(const char* link, uint32_t len, char* ip,
                                                       uint32_t* ip_len, uint16_t* port);

/* URLs */

/* Takes a URL apart. A missing port becomes the scheme's default and a missing path "/"; the
 * fragment is dropped. Answers QUARVEN_URL_INVALID, QUARVEN_UNKNOWN_SCHEME, or, with *out partly
 * written, QUARVEN_BUFFER_TOO_SMALL for a part longer than its field. */
QUARVEN_API int32_t QUARVEN_CALL parse_url(const char* url, uint32_t len, url_info* out);

/* Writes 1 for http, https, ftp, ftps, mms, mmst, rtsp and rtspt, in either case and followed by
 * "://", and 0 for anything else. */
QUARVEN_API int32_t QUARVEN_CALL is_support_schema(const char* scheme, uint32_t len,
                                                   uint32_t* supported);

/* Puts a URL together, leaving a default port out; port 0 gives an empty text. Answers
 * QUARVEN_BUFFER_TOO_SMALL, and writes nothing, also when a length in *info exceeds its field. */
QUARVEN_API int32_t QUARVEN_CALL url_info_to_str(char* buf, uint32_t* len, const url_info* info);

/* Derives the name under which to save a URL or a path, "index.html" when it holds none. The name
 * is one path component, and never one that Windows reads as a folder, such as ".." or blanks; but
 * device names such as NUL pass through. QUARVEN_BUFFER_TOO_SMALL writes nothing. */
QUARVEN_API int32_t QUARVEN_CALL parse_filename(char* out, uint32_t* out_len, const char* path,
                                                uint32_t len);

#endif
