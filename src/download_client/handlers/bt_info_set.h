#pragma once

namespace quarven {

class job;

// Fetches and caches a BitTorrent task's info set, which has an entry per file and can outgrow the
// channel. A set expected to be that large is asked into a mapping made for the purpose. Either
// way the engine may put it into a mapping of its own instead, which must then be released.
void handle_query_bt_task_info_set(job& job);

}  // namespace quarven
