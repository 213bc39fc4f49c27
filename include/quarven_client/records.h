/* The records that go to the engine or come from it.
 *
 * An array with a _len field is counted: that many units are in use, and no terminator follows.
 */
#ifndef QUARVEN_CLIENT_RECORDS_H
#define QUARVEN_CLIENT_RECORDS_H

#include "base.h"

#pragma pack(push, 1)

typedef struct proxy_record {
    uint32_t kind; /* 0: no proxy */
    uint32_t text1_len;
    char text1[256];
    uint32_t value_264;
    uint32_t text2_len;
    char text2[256];
    uint32_t text3_len;
    char text3[256];
} proxy_record;
QUARVEN_SIZE(proxy_record, 788);
QUARVEN_OFFSET(proxy_record, text1, 8);
QUARVEN_OFFSET(proxy_record, value_264, 264);
QUARVEN_OFFSET(proxy_record, text2, 272);
QUARVEN_OFFSET(proxy_record, text3, 532);

/* The engine does not send value_16: it is always 0. */
typedef struct p2sp_task_info {
    uint32_t value_0, value_4, value_8, value_12, value_16, value_20, value_24;
    uint64_t value_28, value_36, value_44;
    uint32_t value_52;
    uint32_t text_len;
    char text[1024];
    uint32_t value_1084;
    uint64_t value_1088;
} p2sp_task_info;
QUARVEN_SIZE(p2sp_task_info, 1096);
QUARVEN_OFFSET(p2sp_task_info, value_28, 28);
QUARVEN_OFFSET(p2sp_task_info, value_52, 52);
QUARVEN_OFFSET(p2sp_task_info, text, 60);
QUARVEN_OFFSET(p2sp_task_info, value_1084, 1084);
QUARVEN_OFFSET(p2sp_task_info, value_1088, 1088);

typedef struct server_resource_record {
    uint32_t value_0, value_4;
    uint32_t text1_len;
    char text1[1024];
    uint32_t text2_len;
    char text2[1024];
    uint32_t text3_len;
    char text3[1024];
    uint32_t value_3092, value_3096;
    uint32_t text4_len;
    char text4[256];
    uint8_t value_3360, value_3361;
} server_resource_record;
QUARVEN_SIZE(server_resource_record, 3362);
QUARVEN_OFFSET(server_resource_record, text1, 12);
QUARVEN_OFFSET(server_resource_record, text2, 1040);
QUARVEN_OFFSET(server_resource_record, text3, 2068);
QUARVEN_OFFSET(server_resource_record, value_3092, 3092);
QUARVEN_OFFSET(server_resource_record, text4, 3104);
QUARVEN_OFFSET(server_resource_record, value_3360, 3360);

typedef struct bt_task_info {
    uint32_t value_0, value_4, value_8;
    uint64_t value_12, value_20;
    uint32_t value_28, value_32, value_36, value_40, value_44;
} bt_task_info;
QUARVEN_SIZE(bt_task_info, 48);
QUARVEN_OFFSET(bt_task_info, value_12, 12);
QUARVEN_OFFSET(bt_task_info, value_28, 28);

typedef struct bt_file_id {
    uint32_t id1_len;
    uint8_t id1[20];
    uint32_t id2_len;
    uint8_t id2[20];
} bt_file_id;
QUARVEN_SIZE(bt_file_id, 48);
QUARVEN_OFFSET(bt_file_id, id1, 4);
QUARVEN_OFFSET(bt_file_id, id2, 28);

typedef struct emule_task_info {
    uint64_t value_0;
    char text1[1024]; /* NUL-terminated */
    char text2[1024]; /* NUL-terminated */
    uint8_t value_2056[16];
    uint32_t value_2072;
    uint64_t value_2076, value_2084;
    uint32_t value_2092, value_2096, value_2100, value_2104, value_2108, value_2112, value_2116;
    uint64_t value_2120;
    uint32_t value_2128;
} emule_task_info;
QUARVEN_SIZE(emule_task_info, 2132);
QUARVEN_OFFSET(emule_task_info, text1, 8);
QUARVEN_OFFSET(emule_task_info, text2, 1032);
QUARVEN_OFFSET(emule_task_info, value_2056, 2056);
QUARVEN_OFFSET(emule_task_info, value_2072, 2072);
QUARVEN_OFFSET(emule_task_info, value_2076, 2076);
QUARVEN_OFFSET(emule_task_info, value_2092, 2092);
QUARVEN_OFFSET(emule_task_info, value_2120, 2120);
QUARVEN_OFFSET(emule_task_info, value_2128, 2128);

typedef struct emule_server_record {
    uint32_t value_0;
    char text1[128]; /* NUL-terminated */
    char text2[20];  /* NUL-terminated */
    char text3[256]; /* NUL-terminated */
    uint32_t value_408, value_412, value_416, value_420, value_424, value_428, value_432, value_436,
        value_440;
} emule_server_record;
QUARVEN_SIZE(emule_server_record, 444);
QUARVEN_OFFSET(emule_server_record, text1, 4);
QUARVEN_OFFSET(emule_server_record, text2, 132);
QUARVEN_OFFSET(emule_server_record, text3, 152);
QUARVEN_OFFSET(emule_server_record, value_408, 408);

typedef struct acc_cdn_record {
    uint8_t data[20];
    uint32_t data_len;
    uint16_t value;
} acc_cdn_record;
QUARVEN_SIZE(acc_cdn_record, 26);
QUARVEN_OFFSET(acc_cdn_record, data_len, 20);
QUARVEN_OFFSET(acc_cdn_record, value, 24);

/* The caller's array: count is its capacity going in, the records written coming out. */
typedef struct acc_cdn_list {
    uint32_t count;
    acc_cdn_record* records;
} acc_cdn_list;
QUARVEN_SIZE(acc_cdn_list, 8);
QUARVEN_OFFSET(acc_cdn_list, records, 4);

typedef struct downloaded_block {
    uint64_t first;
    uint64_t second;
} downloaded_block;
QUARVEN_SIZE(downloaded_block, 16);
QUARVEN_OFFSET(downloaded_block, second, 8);

/* Handed out by query_downloaded_blocks; freed by release_blocks_info. */
typedef struct blocks_buffer {
    uint32_t count;
    downloaded_block* blocks; /* null when count is 0 */
} blocks_buffer;
QUARVEN_SIZE(blocks_buffer, 8);
QUARVEN_OFFSET(blocks_buffer, blocks, 4);

typedef struct resource_count_entry {
    uint32_t value_0;
    uint32_t value_4;
} resource_count_entry;
QUARVEN_SIZE(resource_count_entry, 8);
QUARVEN_OFFSET(resource_count_entry, value_4, 4);

typedef struct resource_bytes_entry {
    uint32_t value_0;
    uint64_t value_4;
} resource_bytes_entry;
QUARVEN_SIZE(resource_bytes_entry, 12);
QUARVEN_OFFSET(resource_bytes_entry, value_4, 4);

#pragma pack(pop)

#endif
