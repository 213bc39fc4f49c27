#include <process.h>

#include "comparison.h"
#include "foundation/own_module.h"
#include "quarven_client.h"
#include "support/temp_directory.h"
#include "support/torrent_text.h"

namespace quarven::bench {
namespace {

constexpr int files_per_iteration = 20'000;

// Twelve bytes of UTF-8 each, so that the torrents are of one size.
constexpr char ascii_word[] = "twelve bytes";
constexpr char chinese_word[] = "\xE4\xB8\xAD\xE6\x96\x87\xE5\x90\x8D\xE5\xAD\x97";

std::string torrent_of(int count, const std::string& word) {
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        files.push_back(torrent_text::file(
            {word + std::to_string(i / 100), word + std::to_string(i) + ".dat"}, 1000 + i));
    }
    return torrent_text::several_files(files, word);
}

bool parse_and_release(const std::string& path, uint32_t count) {
    seed_file_info* info = nullptr;
    if (parse_seed_file(path.data(), path.size(), &info) != QUARVEN_OK) return false;
    const bool whole = info->file_count == count;
    release_seed_file_info(info);
    return whole;
}

// An iteration reads the same number of files whatever the torrent's size, so a ratio of times is
// one of costs per file.
side parsing(const char* name, int count, const char* word) {
    return {name, [=](benchmark::State& state) {
                const temp_directory directory;
                const std::string path = directory.write("t.torrent", torrent_of(count, word));
                for (auto _ : state) {
                    for (int done = 0; done < files_per_iteration; done += count) {
                        if (!parse_and_release(path, count))
                            return state.SkipWithError("no record");
                    }
                }
            }};
}

const compare by_size({
    .what = parsing("parse_seed_file of 20,000 files", 20'000, ascii_word),
    .against = parsing("ten times 2,000 files", 2'000, ascii_word),
    .at_most = 1.3,
});

const compare by_script({
    .what = parsing("parse_seed_file of 20,000 Chinese names", 20'000, chinese_word),
    .against = parsing("20,000 ASCII names", 20'000, ascii_word),
    .at_most = 2.0,
});

void peak_memory(benchmark::State& state) {
    constexpr int count = 20'000;
    const temp_directory directory;
    const std::wstring path = directory.write(L"t.torrent", torrent_of(count, ascii_word));
    const std::wstring program = own_module_directory() + L"seed_file_peak.exe";
    for (auto _ : state) {
        const intptr_t peak =
            _wspawnl(_P_WAIT, program.c_str(), L"seed_file_peak", path.c_str(), nullptr);
        if (peak <= 0) return state.SkipWithError("seed_file_peak failed");
        state.counters["peak KiB"] = peak;
    }
    state.counters["record KiB"] =
        (sizeof(seed_file_info) + count * sizeof(seed_file_entry)) / 1024;
}

BENCHMARK(peak_memory)
    ->Name("memory of parse_seed_file, 20,000 files")
    ->Iterations(1)
    ->Repetitions(1);

}  // namespace
}  // namespace quarven::bench
