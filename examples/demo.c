/* A host in plain C: it runs four downloads, loses the engine halfway, has it restarted and carries
 * on. The engine is the stand-in, which only simulates. What the texts of a creation and the fields
 * of a task's record mean is up to the engine; here they are read as the stand-in fills them. */
#include <quarven_client.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

/* The library takes a text as a pointer and a length. */
#define TEXT_OF(string) (string), (uint32_t)strlen(string)
#define NO_TEXT NULL, 0
#define CHECK(call) check((call), #call)

enum kind { P2SP, BITTORRENT, MAGNET, EMULE, KIND_COUNT };

static const char* const kind_names[KIND_COUNT] = {"P2SP", "BitTorrent", "magnet", "eMule"};
static const char* const sources[KIND_COUNT] = {
    "http://example.com/atlas.iso",
    "album.torrent",
    "magnet:?xt=urn:btih:0123456789ABCDEF0123456789ABCDEF01234567",
    "ed2k://|file|notes.txt|1024|0123456789ABCDEF0123456789ABCDEF|/",
};
static const char directory[] = "C:\\Downloads\\";

static uint32_t tasks[KIND_COUNT];
static HANDLE restarted;

static void fail(const char* what, int32_t status) {
    fprintf(stderr, "demo: %s (status 0x%08lX)\n", what, (unsigned long)status);
    exit(EXIT_FAILURE);
}

static void check(int32_t status, const char* call) {
    if (status != QUARVEN_OK) fail(call, status);
}

/* Runs on the library's worker thread. */
static void QUARVEN_CALL on_engine_event(uint32_t event, uint32_t reserved, uint8_t* restart) {
    (void)reserved;
    if (event == QUARVEN_CALLBACK_ENGINE_LOST) {
        puts("The library says the engine is gone. Restart it? Yes.");
        *restart = 1;
    } else {
        SetEvent(restarted);
    }
}

static int32_t create_task(enum kind kind, const char* source, uint32_t* task) {
    static const uint32_t wanted_files[] = {0, 1};
    static const seed_tracker_entry no_trackers[1];
    switch (kind) {
    case P2SP:
        return create_new_task(TEXT_OF(source), NO_TEXT, NO_TEXT, TEXT_OF(directory), NO_TEXT,
                               task);
    case BITTORRENT:
        return create_new_bt_task(TEXT_OF(source), TEXT_OF(directory), 2, wanted_files, 0,
                                  no_trackers, task);
    case MAGNET:
        return create_magnet_task(TEXT_OF(source), TEXT_OF(directory), NO_TEXT, task);
    default:
        return create_new_emule_task(TEXT_OF(source), NO_TEXT, TEXT_OF(directory), TEXT_OF(""),
                                     NO_TEXT, task);
    }
}

/* A task's id can be used at once: the requests reach the engine in order. */
static void start_tasks(void) {
    for (enum kind kind = P2SP; kind < KIND_COUNT; ++kind) {
        CHECK(create_task(kind, sources[kind], &tasks[kind]));
        CHECK(start_task(tasks[kind]));
        printf("Task %lu: %s\n", (unsigned long)tasks[kind], sources[kind]);
    }
}

/* A cached query answers at once, with what the one before it fetched. */
static int has_arrived(int32_t status) {
    if (status != QUARVEN_OK && status != QUARVEN_NO_ANSWER_YET) fail("a query failed", status);
    return status == QUARVEN_OK;
}

static int percent_of(uint64_t received, uint64_t size) {
    return size ? (int)(100 * received / size) : 0;
}

static int percent_done(enum kind kind, uint32_t task) {
    p2sp_task_info p2sp;
    bt_task_info bt;
    emule_task_info emule;
    int32_t magnet;
    if (kind == P2SP && has_arrived(query_p2sp_task_info(task, &p2sp)))
        return percent_of(p2sp.value_36, p2sp.value_28);
    if (kind == BITTORRENT && has_arrived(query_bt_task_info(task, &bt)))
        return percent_of(bt.value_20, bt.value_12);
    if (kind == EMULE && has_arrived(query_emule_task_info(task, &emule)))
        return percent_of(emule.value_2076, emule.value_0);
    if (kind == MAGNET && has_arrived(get_magnet_task_status(task, &magnet))) return magnet;
    return 0;
}

/* Prints a row of bars four times a second, until every task has come that far. */
static void watch_until(int goal) {
    for (int row = 0; row < 80; ++row) {
        int behind = 0;
        Sleep(250);
        for (enum kind kind = P2SP; kind < KIND_COUNT; ++kind) {
            const int percent = percent_done(kind, tasks[kind]);
            printf("  %s [%-10.*s] %3d%%", kind_names[kind], percent / 10, "##########", percent);
            behind += percent < goal;
        }
        putchar('\n');
        if (!behind) return;
    }
    fail("the tasks make no progress", QUARVEN_NO_ANSWER_YET);
}

/* An operation: submit it, poll its reader, release it. */
static void ask_for_origin_bytes(void) {
    uint32_t operation;
    uint64_t bytes = 0;
    int32_t status = QUARVEN_NO_ANSWER_YET;
    CHECK(submit_get_origin_readbytes_opt(tasks[P2SP], &operation));
    for (int poll = 0; poll < 2000 && status == QUARVEN_NO_ANSWER_YET; ++poll) {
        Sleep(10);
        status = query_get_origin_readbytes_result(operation, &bytes);
    }
    check(status, "query_get_origin_readbytes_result");
    CHECK(release_opt_result(operation));
    printf("Asked the engine: %lu MiB of the P2SP task came from its origin.\n",
           (unsigned long)(bytes >> 20));
}

static void lose_the_engine(void) {
    const HANDLE engine = OpenProcess(PROCESS_TERMINATE, FALSE, (DWORD)get_qp_process_id());
    p2sp_task_info info;
    int32_t status;

    puts("\nKilling the engine's process.");
    if (!engine || !TerminateProcess(engine, 1)) fail("cannot kill it", (int32_t)GetLastError());
    CloseHandle(engine);
    if (WaitForSingleObject(restarted, 30000) != WAIT_OBJECT_0) fail("no restart", QUARVEN_FAILED);

    status = query_p2sp_task_info(tasks[P2SP], &info);
    if (status != QUARVEN_STALE_TASK) fail("an old task id outlived the restart", status);
    puts("Restarted. The old task ids are void, so the host creates its tasks again.\n");
}

int main(void) {
    setvbuf(stdout, NULL, _IONBF, 0);
    puts("The engine here is a stand-in: it simulates progress and downloads nothing.\n");
    restarted = CreateEventA(NULL, FALSE, FALSE, NULL);
    CHECK(register_callback_func(on_engine_event));
    CHECK(init(NULL));
    start_process_thread();

    start_tasks();
    watch_until(40);
    ask_for_origin_bytes();

    lose_the_engine();
    start_tasks();
    watch_until(100);

    CHECK(uninit());
    puts("All four finished.");
    return EXIT_SUCCESS;
}
