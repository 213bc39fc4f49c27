/* quarven_client.dll: drives a download engine that runs as a separate process.
 *
 * Starting and stopping: call init and start_process_thread; when done, uninit.
 *
 * No function waits for the engine. Most queue a request and answer QUARVEN_OK for "queued", or
 * QUARVEN_POST_FAILED. Requests reach the engine in the order of the calls, and answers come back
 * in three ways:
 *
 * 1. Operations. A submit_* function writes an operation id. Poll its query_* reader until that
 *    answers something other than QUARVEN_NO_ANSWER_YET, then call release_opt_result. A reader
 *    writes its values only with QUARVEN_OK. Otherwise it answers QUARVEN_UNKNOWN_OPERATION (also
 *    for another kind of result), QUARVEN_BUFFER_TOO_SMALL, QUARVEN_UNKNOWN_TASK,
 *    QUARVEN_ENGINE_CALL_FAILED or a status of the engine's own.
 * 2. Cached queries, on a task, and state queries, on the engine as a whole. Each queues a refresh
 *    and answers what an earlier refresh left, so the first call answers QUARVEN_NO_ANSWER_YET.
 *    A cached query answers QUARVEN_STALE_TASK for a task from before an engine restart, and
 *    QUARVEN_UNKNOWN_TASK for one that was refused, was deleted or is of another kind.
 * 3. Info sets. These are cached or state queries that hand out a copy, which is the caller's until
 *    it goes to the matching release_* function.
 *
 * A create_* function writes a task id that can be used at once. Only cached queries check a task
 * id; a command on an unknown task is dropped, and an operation ends with QUARVEN_UNKNOWN_TASK.
 *
 * Texts are a pointer and a length, with no terminator in either direction; lengths count bytes, or
 * UTF-16 units in the *_u functions. A length passed by pointer is the buffer's capacity going in
 * and the text's length coming out. Pointers must not be null (QUARVEN_NULL_ARGUMENT) unless they
 * are called optional; a null optional text is empty. The library keeps no pointer past a call.
 *
 * Any thread may call any function, but none during the last uninit.
 *
 * Arguments named value, flag, s1, s2 and so on, and fields named value_<offset> or text<n>, mean
 * something only to the engine. The library carries them unchanged.
 */
#ifndef QUARVEN_CLIENT_H
#define QUARVEN_CLIENT_H

#include "quarven_client/bittorrent.h"
#include "quarven_client/emule.h"
#include "quarven_client/info_sets.h"
#include "quarven_client/lifecycle.h"
#include "quarven_client/links.h"
#include "quarven_client/p2sp.h"
#include "quarven_client/playback.h"
#include "quarven_client/records.h"
#include "quarven_client/resources.h"
#include "quarven_client/service_records.h"
#include "quarven_client/settings.h"
#include "quarven_client/statistics.h"
#include "quarven_client/status.h"
#include "quarven_client/tasks.h"
#include "quarven_client/temp_files.h"
#include "quarven_client/torrents.h"

#endif
