#include "running_library.h"

#include <cstdio>
#include <string_view>

#include "quarven_client.h"

// Declared in no Windows header.
extern "C" LONG NTAPI NtSuspendProcess(HANDLE process);
extern "C" LONG NTAPI NtResumeProcess(HANDLE process);

namespace quarven::bench {

void expect_ok(int32_t status) {
    if (status == 0) return;
    std::fprintf(stderr, "a call failed with status 0x%08X\n", static_cast<unsigned>(status));
    std::fflush(stderr);
    ExitProcess(1);
}

running_library& running_library::get() {
    static running_library instance;
    return instance;
}

running_library::running_library() {
    expect_ok(init(nullptr));
    start_process_thread();
    keep_tasks(1);
    engine_id_ = get_qp_process_id();
    engine_.reset(OpenProcess(PROCESS_SUSPEND_RESUME, FALSE, engine_id_));
}

running_library::~running_library() {
    uninit();
}

void running_library::add_task() {
    constexpr std::string_view url = "http://downloads.example.com/releases/2.4/installer-x86.exe",
                               page = "http://www.example.com/products/download.html",
                               folder = R"(C:\Users\someone\Downloads\)",
                               name = "installer-2.4-x86.exe";
    expect_ok(create_new_task(url.data(), url.size(), page.data(), page.size(), nullptr, 0,
                              folder.data(), folder.size(), name.data(), name.size(),
                              &tasks_.emplace_back()));
}

void running_library::keep_tasks(size_t count) {
    while (tasks_.size() < count) add_task();
    for (; tasks_.size() > count; tasks_.pop_back()) expect_ok(delete_task(tasks_.back()));
    settle();
}

// Requests are handled in order, so one more operation is answered last.
void running_library::settle() const {
    uint32_t operation;
    expect_ok(submit_get_origin_readbytes_opt(tasks_.front(), &operation));
    uint64_t bytes;
    while (query_get_origin_readbytes_result(operation, &bytes) == QUARVEN_NO_ANSWER_YET) Sleep(1);
    expect_ok(query_get_origin_readbytes_result(operation, &bytes));
    release_opt_result(operation);
}

void running_library::stall_engine() const {
    expect_ok(NtSuspendProcess(engine_.get()));
}

void running_library::resume_engine() const {
    expect_ok(NtResumeProcess(engine_.get()));
}

}  // namespace quarven::bench
