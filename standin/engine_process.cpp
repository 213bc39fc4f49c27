#include "standin/engine_process.h"

#include <stdexcept>

#include "foundation/own_module.h"

namespace standin {

using quarven::unique_handle;

engine_process::engine_process() {
    const std::wstring program = quarven::own_module_directory() + L"standin_engine.exe";
    std::wstring command = L"standin_engine " + std::to_wstring(GetCurrentProcessId());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    // Detached and with no inherited handle, so that nobody who reads the host's output waits for
    // it.
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS,
                        nullptr, nullptr, &startup, &started))
        throw std::runtime_error("cannot start standin_engine.exe");
    CloseHandle(started.hThread);
    process_.reset(started.hProcess);
    id_ = started.dwProcessId;

    const unique_handle ready = ready_event(id_);
    const HANDLE ready_or_gone[] = {ready.get(), process_.get()};
    if (WaitForMultipleObjects(2, ready_or_gone, FALSE, INFINITE) != WAIT_OBJECT_0)
        throw std::runtime_error("standin_engine.exe ended before it served");
}

engine_process::~engine_process() {
    kill_process(process_.get());
}

unique_handle ready_event(uint32_t engine_id) {
    const std::string name = "quarven_standin_ready_" + std::to_string(engine_id);
    return unique_handle(CreateEventA(nullptr, TRUE, FALSE, name.c_str()));
}

void kill_process(HANDLE process) {
    TerminateProcess(process, 1);
    WaitForSingleObject(process, INFINITE);
}

}  // namespace standin
