#include "standin/engine_process.h"

#include <stdexcept>
#include <vector>

#include "foundation/own_module.h"

namespace standin {

using quarven::unique_handle;

namespace {

// PROC_THREAD_ATTRIBUTE_JOB_LIST, which the headers keep from programs that also run on Windows 7.
constexpr DWORD_PTR job_list_attribute = 0x2000D;

unique_handle job_that_kills_on_close() {
    unique_handle job(CreateJobObjectW(nullptr, nullptr));
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return job;
}

// The process is born in the job, so there is no moment at which its host can die and leave it. It
// is detached and inherits no handle, so it does not hold the host's console or output either.
PROCESS_INFORMATION start_in(HANDLE job, const std::wstring& program) {
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<char> attributes(size);
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.lpAttributeList = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes.data());
    InitializeProcThreadAttributeList(startup.lpAttributeList, 1, 0, &size);
    UpdateProcThreadAttribute(startup.lpAttributeList, 0, job_list_attribute, &job, sizeof job,
                              nullptr, nullptr);

    PROCESS_INFORMATION started{};
    const bool created = CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE,
                                        DETACHED_PROCESS | EXTENDED_STARTUPINFO_PRESENT, nullptr,
                                        nullptr, &startup.StartupInfo, &started);
    DeleteProcThreadAttributeList(startup.lpAttributeList);
    if (!created) throw std::runtime_error("cannot start standin_engine.exe");
    return started;
}

}  // namespace

engine_process::engine_process() : job_(job_that_kills_on_close()) {
    const PROCESS_INFORMATION started =
        start_in(job_.get(), quarven::own_module_directory() + L"standin_engine.exe");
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
