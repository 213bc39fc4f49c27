// Hosts in processes of their own.
#include <windows.h>

#include <tlhelp32.h>

#include "foundation/own_module.h"
#include "system/echo.h"
#include "system/system_test.h"

namespace {

using quarven::unique_handle;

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
    ~other_host() { TerminateProcess(process_.get(), 1); }

    // STILL_ACTIVE if it hangs.
    DWORD exit_code() const {
        DWORD code = 1;
        WaitForSingleObject(process_.get(), 60'000);
        GetExitCodeProcess(process_.get(), &code);
        return code;
    }

    bool has_child() const {
        const unique_handle processes(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
        PROCESSENTRY32 entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32First(processes.get(), &entry); more;
             more = Process32Next(processes.get(), &entry)) {
            if (entry.th32ParentProcessID == GetProcessId(process_.get())) return true;
        }
        return false;
    }

private:
    unique_handle process_;
};

TEST(Hosts, OneThatExitsWithoutUninitEndsCleanlyAndItsEngineWithIt) {
    for (const wchar_t* state : {L"unstarted", L"connecting", L"idle", L"busy"}) {
        standin::engine_script engine;
        engine.on(echo::function, echo::respond);
        const other_host host(state);
        EXPECT_EQ(host.exit_code(), 0u) << state;
        EXPECT_TRUE(wait_until([&] { return !host.has_child(); })) << state;
    }
}

using SharedEngine = system_test;

TEST_F(SharedEngine, EachOfTwoHostsGetsOnlyItsOwnAnswers) {
    engine.on(echo::function, echo::respond);
    const standin::scoped_variable shared(standin::shared_engine_variable,
                                          std::to_string(get_qp_process_id()));
    // The other host's first request holds this one's back, so that both start level.
    engine.stall(214);
    const other_host other(L"idle");
    ASSERT_TRUE(engine.wait_until_stalled());
    engine.resume();

    EXPECT_EQ(echo::count_own_answers(1000), 1000);
    EXPECT_EQ(other.exit_code(), 0u);
    std::map<uint32_t, int> echoes_by_client;
    for (const request& asked : sent())
        echoes_by_client[asked.client_process_id] += asked.function == echo::function;
    EXPECT_THAT(echoes_by_client, testing::ElementsAre(testing::Pair(testing::_, 1000),
                                                       testing::Pair(testing::_, 1000)));
}

}  // namespace
