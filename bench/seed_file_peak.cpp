// seed_file_peak TORRENT: ends with the KiB by which parse_seed_file raised the working set at its
// peak, or with 0 when it failed. A process's peak never falls, so this needs a process of its own.
#include <windows.h>

#include <psapi.h>

#include <cstring>

#include "quarven_client.h"

namespace {

PROCESS_MEMORY_COUNTERS memory() {
    PROCESS_MEMORY_COUNTERS counters = {};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}

}  // namespace

int main(int argc, char** argv) {
    const size_t before = memory().WorkingSetSize;
    seed_file_info* info = nullptr;
    if (argc != 2 || parse_seed_file(argv[1], std::strlen(argv[1]), &info) != QUARVEN_OK) return 0;
    release_seed_file_info(info);
    return static_cast<int>((memory().PeakWorkingSetSize - before) / 1024);
}
