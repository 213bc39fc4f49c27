#include "download_client/proxy_loader.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace quarven {
namespace {

bool proxy_is_loaded() {
    return GetModuleHandleA("qp_proxy.dll") != nullptr;
}

// The stand-in proxy lies beside this program, where a search along the DLL path would find it.
TEST(ProxyLoader, WithoutADirectoryNothingIsLoaded) {
    uint32_t process_id = 7;
    EXPECT_EQ(connect_platform(L""), 0xB47AF6D0);
    EXPECT_FALSE(proxy_is_loaded());
    EXPECT_EQ(ask_engine_process_id(&process_id), 0x80004002);
    EXPECT_EQ(process_id, 7u);
    EXPECT_EQ(disconnect_platform(), 0u);
}

TEST(ProxyLoader, TheLastConnectionUnloadsTheProxy) {
    ASSERT_EQ(connect_platform(), 0u);
    ASSERT_EQ(connect_platform(), 0u);
    disconnect_platform();
    EXPECT_TRUE(proxy_is_loaded());
    disconnect_platform();
    EXPECT_FALSE(proxy_is_loaded());
}

}  // namespace
}  // namespace quarven
