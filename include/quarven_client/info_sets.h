/* Info sets: the engine's full account of one task, or of itself.
 *
 * In every set, size is the engine's word, unchanged. It may exceed the record, so never copy by
 * it. tick is the GetTickCount at which the library stored the answer. The arrays belong to the
 * set. One whose count is below 1 is empty and null.
 */
#ifndef QUARVEN_CLIENT_INFO_SETS_H
#define QUARVEN_CLIENT_INFO_SETS_H

#include "records.h"

#pragma pack(push, 1)

typedef struct info_set_request {
    uint32_t value_0;
    uint64_t value_4;
} info_set_request;
QUARVEN_SIZE(info_set_request, 12);
QUARVEN_OFFSET(info_set_request, value_4, 4);

typedef struct bt_info_set_request_entry {
    uint32_t value_0, value_4;
    uint64_t value_8;
} bt_info_set_request_entry;
QUARVEN_SIZE(bt_info_set_request_entry, 16);
QUARVEN_OFFSET(bt_info_set_request_entry, value_8, 8);

typedef struct bt_info_set_request {
    uint32_t size; /* must be 20 */
    uint64_t value_4;
    int32_t count;
    bt_info_set_request_entry** entries; /* null entries are skipped */
} bt_info_set_request;
QUARVEN_SIZE(bt_info_set_request, 20);
QUARVEN_OFFSET(bt_info_set_request, value_4, 4);
QUARVEN_OFFSET(bt_info_set_request, count, 12);
QUARVEN_OFFSET(bt_info_set_request, entries, 16);

typedef struct info_set_pair {
    uint32_t id;
    uint64_t value;
} info_set_pair;
QUARVEN_SIZE(info_set_pair, 12);
QUARVEN_OFFSET(info_set_pair, value, 4);

typedef struct info_set_pair64 {
    uint64_t first;
    uint64_t second;
} info_set_pair64;
QUARVEN_SIZE(info_set_pair64, 16);
QUARVEN_OFFSET(info_set_pair64, second, 8);

typedef struct global_result_info_set {
    uint32_t size;
    uint32_t tick;
    uint64_t value_8;
    uint32_t value_16, value_20, value_24, value_28;
    uint64_t value_32, value_40, value_48, value_56;
} global_result_info_set;
QUARVEN_SIZE(global_result_info_set, 64);
QUARVEN_OFFSET(global_result_info_set, tick, 4);
QUARVEN_OFFSET(global_result_info_set, value_8, 8);
QUARVEN_OFFSET(global_result_info_set, value_16, 16);
QUARVEN_OFFSET(global_result_info_set, value_32, 32);

typedef struct p2sp_task_result_info_set {
    uint32_t size;
    uint32_t tick;
    uint64_t value_8;
    uint32_t value_16, value_20, value_24, value_28;
    uint64_t value_32;
    uint32_t id1_len;
    uint8_t id1[20];
    uint32_t id2_len;
    uint8_t id2[20];
    uint32_t blob_len;
    uint8_t* blob;
    uint32_t value_96, value_100, value_104, value_108, value_112, value_116, value_120, value_124,
        value_128, value_132, value_136, value_140, value_144, value_148;
    int32_t pair_count;
    info_set_pair* pairs;
    uint32_t value_160;
    uint32_t cdn_count;
    acc_cdn_record* cdn_records;
    uint64_t value_172, value_180, value_188;
    int32_t range_count;
    info_set_pair64* ranges;
    uint32_t value_204, value_208;
} p2sp_task_result_info_set;
QUARVEN_SIZE(p2sp_task_result_info_set, 212);
QUARVEN_OFFSET(p2sp_task_result_info_set, tick, 4);
QUARVEN_OFFSET(p2sp_task_result_info_set, value_8, 8);
QUARVEN_OFFSET(p2sp_task_result_info_set, value_16, 16);
QUARVEN_OFFSET(p2sp_task_result_info_set, value_32, 32);
QUARVEN_OFFSET(p2sp_task_result_info_set, id1, 44);
QUARVEN_OFFSET(p2sp_task_result_info_set, id2, 68);
QUARVEN_OFFSET(p2sp_task_result_info_set, blob, 92);
QUARVEN_OFFSET(p2sp_task_result_info_set, value_96, 96);
QUARVEN_OFFSET(p2sp_task_result_info_set, pairs, 156);
QUARVEN_OFFSET(p2sp_task_result_info_set, value_160, 160);
QUARVEN_OFFSET(p2sp_task_result_info_set, cdn_records, 168);
QUARVEN_OFFSET(p2sp_task_result_info_set, value_172, 172);
QUARVEN_OFFSET(p2sp_task_result_info_set, ranges, 200);
QUARVEN_OFFSET(p2sp_task_result_info_set, value_204, 204);

typedef struct emule_task_result_info_set {
    uint32_t size;
    uint32_t tick;
    uint64_t value_8;
    uint32_t value_16, value_20, value_24, value_28;
    uint64_t value_32;
    uint32_t id1_len;
    uint8_t id1[20];
    uint32_t id2_len;
    uint8_t id2[20];
    uint32_t blob_len;
    uint8_t* blob;
    uint32_t value_96, value_100, value_104, value_108, value_112, value_116, value_120, value_124,
        value_128, value_132, value_136, value_140, value_144;
    int32_t pair_count;
    info_set_pair* pairs;
    uint32_t value_156;
    uint32_t cdn_count;
    acc_cdn_record* cdn_records;
    uint64_t value_168, value_176, value_184;
    uint32_t value_192;
    int32_t range_count;
    info_set_pair64* ranges;
    uint32_t value_204, value_208;
} emule_task_result_info_set;
QUARVEN_SIZE(emule_task_result_info_set, 212);
QUARVEN_OFFSET(emule_task_result_info_set, tick, 4);
QUARVEN_OFFSET(emule_task_result_info_set, value_8, 8);
QUARVEN_OFFSET(emule_task_result_info_set, value_16, 16);
QUARVEN_OFFSET(emule_task_result_info_set, value_32, 32);
QUARVEN_OFFSET(emule_task_result_info_set, id1, 44);
QUARVEN_OFFSET(emule_task_result_info_set, id2, 68);
QUARVEN_OFFSET(emule_task_result_info_set, blob, 92);
QUARVEN_OFFSET(emule_task_result_info_set, value_96, 96);
QUARVEN_OFFSET(emule_task_result_info_set, pairs, 152);
QUARVEN_OFFSET(emule_task_result_info_set, value_156, 156);
QUARVEN_OFFSET(emule_task_result_info_set, cdn_records, 164);
QUARVEN_OFFSET(emule_task_result_info_set, value_168, 168);
QUARVEN_OFFSET(emule_task_result_info_set, value_192, 192);
QUARVEN_OFFSET(emule_task_result_info_set, ranges, 200);
QUARVEN_OFFSET(emule_task_result_info_set, value_204, 204);

typedef struct bt_set_file_entry {
    uint32_t value_0, value_4;
    uint64_t value_8;
    uint32_t value_16, value_20;
    uint64_t value_24;
    uint32_t value_32;
    int32_t pair_count;
    info_set_pair* pairs;
    uint32_t value_44;
    uint32_t cdn_count;
    acc_cdn_record* cdn_records;
    uint64_t value_56;
    uint32_t id1_len;
    uint8_t id1[20];
    uint32_t id2_len;
    uint8_t id2[20];
} bt_set_file_entry;
QUARVEN_SIZE(bt_set_file_entry, 112);
QUARVEN_OFFSET(bt_set_file_entry, value_8, 8);
QUARVEN_OFFSET(bt_set_file_entry, value_16, 16);
QUARVEN_OFFSET(bt_set_file_entry, value_24, 24);
QUARVEN_OFFSET(bt_set_file_entry, value_32, 32);
QUARVEN_OFFSET(bt_set_file_entry, pairs, 40);
QUARVEN_OFFSET(bt_set_file_entry, value_44, 44);
QUARVEN_OFFSET(bt_set_file_entry, cdn_records, 52);
QUARVEN_OFFSET(bt_set_file_entry, value_56, 56);
QUARVEN_OFFSET(bt_set_file_entry, id1, 68);
QUARVEN_OFFSET(bt_set_file_entry, id2, 92);

typedef struct bt_task_result_info_set {
    uint32_t size;
    uint32_t tick;
    uint64_t value_8;
    uint32_t value_16, value_20, value_24, value_28;
    uint64_t value_32;
    uint32_t index_count;
    uint32_t* indexes;
    uint32_t file_count;
    bt_set_file_entry** files; /* no entry is null */
    uint32_t value_56, value_60, value_64, value_68, value_72, value_76, value_80, value_84,
        value_88, value_92, value_96, value_100, value_104;
    uint64_t value_108, value_116;
    int32_t range_count;
    info_set_pair64* ranges;
    uint32_t value_132, value_136;
} bt_task_result_info_set;
QUARVEN_SIZE(bt_task_result_info_set, 140);
QUARVEN_OFFSET(bt_task_result_info_set, tick, 4);
QUARVEN_OFFSET(bt_task_result_info_set, value_8, 8);
QUARVEN_OFFSET(bt_task_result_info_set, value_16, 16);
QUARVEN_OFFSET(bt_task_result_info_set, value_32, 32);
QUARVEN_OFFSET(bt_task_result_info_set, indexes, 44);
QUARVEN_OFFSET(bt_task_result_info_set, files, 52);
QUARVEN_OFFSET(bt_task_result_info_set, value_56, 56);
QUARVEN_OFFSET(bt_task_result_info_set, value_108, 108);
QUARVEN_OFFSET(bt_task_result_info_set, ranges, 128);
QUARVEN_OFFSET(bt_task_result_info_set, value_132, 132);

#pragma pack(pop)

/* Each frees a set that a query handed out, with its arrays. Null is allowed. Always QUARVEN_OK. */
QUARVEN_API int32_t QUARVEN_CALL release_global_result_info_set(global_result_info_set* set);
QUARVEN_API int32_t QUARVEN_CALL release_p2sp_task_result_info_set(p2sp_task_result_info_set* set);
QUARVEN_API int32_t QUARVEN_CALL release_emule_task_result_info_set(
    emule_task_result_info_set* set);
QUARVEN_API int32_t QUARVEN_CALL release_bt_task_result_info_set(bt_task_result_info_set* set);

#endif
