#pragma once

#include <windows.h>

#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <string>

#include "foundation/own_module.h"
#include "standin/engine_process.h"

// A running other_host.exe. If it has not ended by then, it is killed with this object.
class other_host {
public:
    explicit other_host(const std::wstring& state) {
        const std::wstring program = quarven::own_module_directory() + L"other_host.exe";
        std::wstring command = L"other_host " + state;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        EXPECT_TRUE(CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0,
                                   nullptr, nullptr, &startup, &started));
        CloseHandle(started.hThread);
        process_.reset(started.hProcess);
    }
    ~other_host() { standin::kill_process(process_.get()); }

    // STILL_ACTIVE if it hangs.
    DWORD exit_code() const {
        DWORD code = 1;
        WaitForSingleObject(process_.get(), 60'000);
        GetExitCodeProcess(process_.get(), &code);
        return code;
    }

    bool has_child() const {
        const quarven::unique_handle processes(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
        PROCESSENTRY32 entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32First(processes.get(), &entry); more;
             more = Process32Next(processes.get(), &entry)) {
            if (entry.th32ParentProcessID == GetProcessId(process_.get())) return true;
        }
        return false;
    }

private:
    quarven::unique_handle process_;
};
