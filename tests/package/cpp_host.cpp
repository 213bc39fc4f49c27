// A C++ host as MinGW builds it by default: with the compiler's runtime in DLLs of its own, which
// the library must get along with. Each check makes one side or the other throw and catch.
#include <quarven_client.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

std::atomic<bool> restarted;

void QUARVEN_CALL agree_to_restart(uint32_t event, uint32_t, uint8_t* restart) {
    if (event == QUARVEN_CALLBACK_ENGINE_LOST) *restart = 1;
    if (event == QUARVEN_CALLBACK_RESTARTED) restarted = true;
}

// A query about no task fails once the worker has dealt with all that came before it.
void await_idle_worker() {
    uint32_t operation = 0;
    uint64_t bytes = 0;
    submit_get_origin_readbytes_opt(999999, &operation);
    while (query_get_origin_readbytes_result(operation, &bytes) == QUARVEN_NO_ANSWER_YET) Sleep(1);
}

bool has_the_shared_runtime() {
    return GetModuleHandleA("libgcc_s_dw2-1.dll") != nullptr;
}

bool catches_its_own_exception() {
    try {
        return std::stoi("no number") < 0;
    } catch (const std::invalid_argument&) {
        return true;
    }
}

bool meets_a_refused_record() {
    proxy_record proxy{};
    proxy.kind = 1;
    proxy.text1_len = 257;
    return set_hub_proxy(&proxy) == QUARVEN_POST_FAILED;
}

bool meets_a_damaged_file_in_a_copy_that_it_unloads() {
    std::ofstream("damaged.qd.cfg") << "??";
    CopyFileA("quarven_client.dll", "copy.dll", FALSE);
    const HMODULE copy = LoadLibraryA("copy.dll");
    const auto ask = reinterpret_cast<decltype(&is_tempfile_exist)>(
        reinterpret_cast<void*>(GetProcAddress(copy, "is_tempfile_exist")));
    uint32_t exists = 0;
    return ask && ask("damaged", 7, &exists) == QUARVEN_FAILED && FreeLibrary(copy) &&
           !GetModuleHandleA("copy.dll");
}

// The engine counts as alive while its keep-alive mutex is open, so holding that until the request
// is out makes sure that the worker finds the loss in mid-exchange.
bool meets_a_restart_in_mid_exchange() {
    await_idle_worker();
    const int32_t old_engine = get_qp_process_id();
    const std::string id = std::to_string(old_engine);
    const HANDLE alive = OpenMutexA(SYNCHRONIZE, FALSE, ("qska_m_1269751671_" + id).c_str());
    const HANDLE asked = OpenEventA(SYNCHRONIZE, FALSE, ("qsr_e_1269751971_" + id).c_str());
    const HANDLE engine = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, old_engine);
    if (!alive || !asked || !TerminateProcess(engine, 1)) return false;
    WaitForSingleObject(engine, INFINITE);
    set_speed_limit(1);
    WaitForSingleObject(asked, INFINITE);
    for (const HANDLE handle : {alive, asked, engine}) CloseHandle(handle);

    while (!restarted) Sleep(1);
    await_idle_worker();
    return get_qp_process_id() != -1;
}

// The stand-in proxy throws, and catches, when this variable holds no number.
bool meets_a_proxy_that_fails() {
    uninit();
    SetEnvironmentVariableA("QUARVEN_STANDIN_CONNECT_FAILURE", "no number");
    init(nullptr);
    start_process_thread();
    await_idle_worker();
    return get_qp_process_id() == -1;
}

}  // namespace

// The name comes first, since an exception that nobody catches ends the process.
#define CHECK(check) (std::fputs(#check "\n", stderr), check())

int main() {
    register_callback_func(agree_to_restart);
    init(nullptr);
    start_process_thread();
    const bool passed = CHECK(has_the_shared_runtime) && CHECK(meets_a_refused_record) &&
                        CHECK(catches_its_own_exception) &&
                        CHECK(meets_a_restart_in_mid_exchange) && CHECK(meets_a_proxy_that_fails) &&
                        CHECK(meets_a_damaged_file_in_a_copy_that_it_unloads) &&
                        CHECK(catches_its_own_exception);
    uninit();
    return passed ? 0 : 1;
}
