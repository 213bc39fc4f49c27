// A copy of the library in a directory of its own, loaded by hand and fresh for each test.
#include <gmock/gmock.h>

#include "foundation/own_module.h"
#include "quarven_client.h"
#include "support/engine_script.h"
#include "support/temp_directory.h"
#include "support/wait_until.h"
#include "system/probes.h"

// An export of the copy, with the type that the header declares.
#define EXPORT(name) find<decltype(name)>(#name)

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr uint32_t silent_flag = 0x400000;

class Loading : public testing::Test {
protected:
    void SetUp() override {
        install(L"quarven_client.dll", L"copy.dll");
        install(L"standin_engine.exe", L"standin_engine.exe");
        load();
    }
    void TearDown() override { EXPORT(uninit)(); }

    void install(const wchar_t* built, const wchar_t* name) {
        ASSERT_TRUE(CopyFileW((quarven::own_module_directory() + built).c_str(),
                              (directory.wide_path() + name).c_str(), TRUE));
    }
    void install_proxy(const wchar_t* built = L"qp_proxy.dll") { install(built, L"qp_proxy.dll"); }
    static bool proxy_is_loaded() { return GetModuleHandleA("qp_proxy.dll"); }

    void load() {
        library.reset(LoadLibraryA((directory.path() + "copy.dll").c_str()));
        ASSERT_TRUE(library);
        probes::attach(library.get());
    }

    template <class Function>
    Function* find(const char* name) {
        const FARPROC address = GetProcAddress(library.get(), name);
        return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
    }

    void start() {
        EXPECT_EQ(EXPORT(init)(nullptr), 0);
        EXPORT(start_process_thread)();
    }

    // The status in which a query under engine function 81 ends.
    int32_t ask_engine() {
        uint32_t operation = 0, length = 0;
        char text[1];
        int32_t status = EXPORT(submit_get_url_str_opt)("url", 3, 0, 0, &operation);
        EXPECT_TRUE(wait_until([&] {
            status = EXPORT(query_get_url_str_result)(operation, text, &length, text, &length);
            return status != QUARVEN_NO_ANSWER_YET;
        }));
        return status;
    }

    // Runs the library once without getting an engine, and gives what it wrote meanwhile.
    std::vector<std::string> run_unconnected() {
        start();
        EXPECT_EQ(ask_engine(), QUARVEN_ENGINE_CALL_FAILED);
        EXPECT_EQ(EXPORT(get_qp_process_id)(), -1);
        EXPORT(uninit)();
        return probes::take_debug_lines();
    }

    void run_connected() {
        engine.answer(81, standin::bytes().u32(0).str("").str(""));
        start();
        EXPECT_EQ(ask_engine(), 0);
    }

    temp_directory directory;
    standin::engine_script engine;
    quarven::unique_module library;
};

// There is one beside this program, where the search path would find it.
TEST_F(Loading, TheProxyIsLookedForBesideTheLibraryAloneAndAgainAtEachStart) {
    EXPECT_THAT(run_unconnected(),
                Contains(HasSubstr("Start QuarvenPlatform.exe failed, func_id: 214 ")));
    install_proxy();
    run_connected();
}

TEST_F(Loading, AProxyThatLacksAnEntryIsNamedAndUnloaded) {
    install_proxy(L"incomplete_proxy.dll");
    EXPECT_THAT(run_unconnected(),
                Contains("GetProcAddress failed, func_name: disconnect_qs, errno: 127"));
    EXPECT_FALSE(proxy_is_loaded());
}

TEST_F(Loading, FailedConnectsAreTriedAgainAndDoNotPinTheProxy) {
    install_proxy();
    for (int attempt = 0; attempt < 3; ++attempt) {
        const standin::scoped_variable failure(standin::connect_failure_variable, "5");
        EXPECT_THAT(run_unconnected(), Not(Contains(HasSubstr("connect_quarven_platform"))));
    }
    run_connected();
    EXPORT(uninit)();
    EXPECT_FALSE(proxy_is_loaded());
}

TEST_F(Loading, OneProductFlagSilencesAllReportsButTheProxys) {
    install_proxy();
    const standin::scoped_variable failure(standin::connect_failure_variable, "0xB47C3501");
    const auto proxy_report =
        HasSubstr("detail: connect_quarven_platform fail, ret = -1266928383 ");

    EXPORT(set_product_flag)(silent_flag);
    EXPECT_THAT(run_unconnected(), testing::ElementsAre(proxy_report));

    EXPORT(set_product_flag)(silent_flag + 1);
    const auto lines = run_unconnected();
    EXPECT_THAT(lines, Contains(proxy_report));
    EXPECT_THAT(lines, Contains(HasSubstr("func_id: 81 ")));
}

TEST_F(Loading, WithoutACallbackALostEngineStaysLost) {
    install_proxy();
    run_connected();
    engine.take_requests();
    engine.kill();
    ASSERT_TRUE(probes::wait_for_debug_line("Crashed, and don't restart"));

    probes::skip_quiet_period();
    EXPECT_EQ(ask_engine(), QUARVEN_ENGINE_CALL_FAILED);
    EXPECT_THAT(engine.take_requests(), IsEmpty());
}

TEST_F(Loading, TheLibraryUnloadsAfterUninitAndWorksWhenLoadedAgain) {
    install_proxy();
    for (int round = 0; round < 3; ++round) {
        run_connected();
        EXPORT(uninit)();
        library.reset();
        EXPECT_EQ(GetModuleHandleA("copy.dll"), nullptr);
        EXPECT_FALSE(proxy_is_loaded());
        load();
    }
}

}  // namespace
