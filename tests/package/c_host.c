/* Drives one download of the stand-in engine through the packaged library. It uses no C runtime, so
 * its exit code says which step failed. */
#include <quarven_client.h>

enum outcome { passed, init_failed, no_task, no_operation, no_task_info, figures_differ };

#define TEXT_AND_LENGTH(text) text, sizeof text - 1

static p2sp_task_info info;

static enum outcome read_bytes(uint32_t task, uint64_t* bytes) {
    uint32_t operation;
    int32_t status = submit_get_origin_readbytes_opt(task, &operation);
    if (status != QUARVEN_OK) return no_operation;
    do {
        status = query_get_origin_readbytes_result(operation, bytes);
    } while (status == QUARVEN_NO_ANSWER_YET);
    release_opt_result(operation);
    return status == QUARVEN_OK ? passed : no_operation;
}

static enum outcome download(void) {
    uint32_t task;
    uint64_t bytes = 0;
    if (create_new_task(TEXT_AND_LENGTH("http://example.com/file"), NULL, 0, NULL, 0,
                        TEXT_AND_LENGTH("C:\\"), NULL, 0, &task) != QUARVEN_OK ||
        start_task(task) != QUARVEN_OK) {
        return no_task;
    }
    while (bytes == 0) {
        if (read_bytes(task, &bytes) != passed) return no_operation;
    }

    /* The stopped task's count, read as an operation and from a packed record, must be the same. */
    stop_task(task);
    query_p2sp_task_info(task, &info);
    if (read_bytes(task, &bytes) != passed) return no_operation;
    if (query_p2sp_task_info(task, &info) != QUARVEN_OK) return no_task_info;
    return info.value_36 == bytes ? passed : figures_differ;
}

int main(void) {
    enum outcome outcome = init_failed;
    if (init(NULL) == QUARVEN_OK) {
        start_process_thread();
        outcome = download();
    }
    uninit();
    return outcome;
}
