/* The status codes that the functions answer. */
#ifndef QUARVEN_CLIENT_STATUS_H
#define QUARVEN_CLIENT_STATUS_H

#include "base.h"

#define QUARVEN_OK 0

/* Arguments */
#define QUARVEN_NULL_ARGUMENT (-11)   /* a required pointer is null, or a required length 0 */
#define QUARVEN_BUFFER_TOO_SMALL (-4) /* the caller's buffer, or a record's field, is too small */
#define QUARVEN_COUNT_TOO_SMALL (-27) /* the same, from get_data_bytes_of_resource */

/* Requests and answers */
#define QUARVEN_NO_ANSWER_YET 0x77C0C352
#define QUARVEN_POST_FAILED ((int32_t)0x8831AA17)        /* too large, queue full, or stopping */
#define QUARVEN_ENGINE_CALL_FAILED ((int32_t)0x8831AA16) /* no usable answer came back */
#define QUARVEN_QUERY_FAILED (-1)                        /* the same, from a few readers */
#define QUARVEN_UNKNOWN_OPERATION ((int32_t)0x8831AADC)
#define QUARVEN_UNKNOWN_TASK (-12)
#define QUARVEN_STALE_TASK (-26)     /* the id is from before the last restart, or negative */
#define QUARVEN_OUT_OF_MEMORY 14     /* no room for the copy of an info set */
#define QUARVEN_MAPPING_FAILED (-13) /* set_addition_info could not share its block */
#define QUARVEN_VERIFICATION_OPEN ((int32_t)0x8831AA19)
#define QUARVEN_REIMPORT_OPEN ((int32_t)0x8831A5CA)
#define QUARVEN_NO_REIMPORT (-1) /* none is open, or the engine gave the progress 0xFFFFFFFF */

/* Torrents, links and temporary files */
#define QUARVEN_CFG_LIST_OK 1 /* success, from get_bt_cfg_file_list and its twin alone */
#define QUARVEN_TORRENT_UNREADABLE (-13)
#define QUARVEN_TORRENT_INVALID (-24)
#define QUARVEN_URL_INVALID (-9)
#define QUARVEN_UNKNOWN_SCHEME (-1)
#define QUARVEN_LINK_INVALID ((int32_t)0x80070057) /* from is_emule_temp_file_exist */
#define QUARVEN_TEMP_LIST_LINK_INVALID 1           /* from get_temp_file_list */

/* A link that does not parse, a file that cannot be read, or a failure inside the library */
#define QUARVEN_FAILED ((int32_t)0x80004005)

#endif
