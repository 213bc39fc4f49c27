#include "system/probes.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "support/wait_until.h"

namespace probes {
namespace {

std::atomic<DWORD> skipped_ms, stopped_at;
std::atomic<long> mutexes_opened, contentions, blocks;
std::atomic<size_t> largest_block{SIZE_MAX};
std::atomic<DWORD> interrupted_thread;
const std::function<void()>* interruption;
std::mutex lines_lock;
std::vector<std::string> lines;

DWORD WINAPI shifted_tick_count() {
    return (stopped_at ? stopped_at.load() : GetTickCount()) + skipped_ms;
}

void WINAPI keep_debug_line(const char* line) {
    const std::lock_guard guard(lines_lock);
    lines.push_back(line);
}

HANDLE WINAPI counted_open_mutex(DWORD access, BOOL inherit, const wchar_t* name) {
    const HANDLE mutex = OpenMutexW(access, inherit, name);
    ++mutexes_opened;
    return mutex;
}

void WINAPI counted_enter(CRITICAL_SECTION* section) {
    if (TryEnterCriticalSection(section)) return;
    ++contentions;
    EnterCriticalSection(section);
}

void* counted(void* block) {
    if (block) ++blocks;
    return block;
}

void* counted_malloc(size_t size) {
    if (GetCurrentThreadId() == interrupted_thread) (*interruption)();
    return size > largest_block ? nullptr : counted(std::malloc(size));
}

void* counted_calloc(size_t count, size_t size) {
    return counted(std::calloc(count, size));
}

void* counted_realloc(void* block, size_t size) {
    return block ? std::realloc(block, size) : counted_malloc(size);
}

void counted_free(void* block) {
    if (block) --blocks;
    std::free(block);
}

template <class T>
T* at(HMODULE module, DWORD offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

// The word through which the module calls an imported function.
DWORD& import_entry(HMODULE module, const char* function) {
    const auto* headers = at<IMAGE_NT_HEADERS>(module, at<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* source = at<IMAGE_IMPORT_DESCRIPTOR>(module, imports); source->Name; ++source) {
        const DWORD* names = at<DWORD>(module, source->OriginalFirstThunk);
        for (size_t i = 0; names[i]; ++i) {
            const DWORD name = names[i] + offsetof(IMAGE_IMPORT_BY_NAME, Name);
            if (!IMAGE_SNAP_BY_ORDINAL(names[i]) && !std::strcmp(at<char>(module, name), function))
                return at<DWORD>(module, source->FirstThunk)[i];
        }
    }
    throw std::runtime_error(std::string("the library does not import ") + function);
}

void redirect(HMODULE module, const char* function, auto* replacement) {
    DWORD& entry = import_entry(module, function);
    DWORD protection = 0;
    VirtualProtect(&entry, sizeof entry, PAGE_READWRITE, &protection);
    entry = reinterpret_cast<DWORD>(replacement);
    VirtualProtect(&entry, sizeof entry, protection, &protection);
}

}  // namespace

void attach(HMODULE library) {
    redirect(library, "GetTickCount", shifted_tick_count);
    redirect(library, "OutputDebugStringA", keep_debug_line);
    redirect(library, "OpenMutexW", counted_open_mutex);
    redirect(library, "EnterCriticalSection", counted_enter);
    redirect(library, "malloc", counted_malloc);
    redirect(library, "calloc", counted_calloc);
    redirect(library, "realloc", counted_realloc);
    redirect(library, "free", counted_free);
    // Nothing of an earlier test in this process may show.
    refuse_blocks_above(SIZE_MAX);
    stopped_at = 0;
    skip_quiet_period();
    take_debug_lines();
}

void skip_quiet_period() {
    skipped_ms += 15001;
}

void stop_clock() {
    stopped_at = GetTickCount();
}

std::vector<std::string> take_debug_lines() {
    const std::lock_guard guard(lines_lock);
    return std::exchange(lines, {});
}

bool wait_for_debug_line(const std::string& text) {
    const auto holds_text = [&](const std::string& line) { return line.find(text) != line.npos; };
    return wait_until([&] {
        const std::lock_guard guard(lines_lock);
        return std::ranges::any_of(lines, holds_text);
    });
}

bool wait_for_liveness_tests(long count) {
    const long goal = mutexes_opened + count;
    return wait_until([&] { return mutexes_opened >= goal; });
}

long lock_waits() {
    return contentions;
}

void interrupt_at_allocations(const std::function<void()>& call,
                              const std::function<void()>& action) {
    interruption = &action;
    interrupted_thread = GetCurrentThreadId();
    call();
    interrupted_thread = 0;
}

void refuse_blocks_above(size_t size) {
    largest_block = size;
}

long live_blocks() {
    return blocks;
}

// Wine's GetProcessHandleCount counts nothing. Handles are small multiples of four, so try each.
long open_handles() {
    long count = 0;
    for (uintptr_t handle = 4; handle <= 4096; handle += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags)) ++count;
    }
    return count;
}

}  // namespace probes
