#include "download_client/host_settings.h"

#include <atomic>

namespace quarven {
namespace {

constexpr uint32_t silent_product_flag = 0x400000;

std::atomic<host_callback> the_callback{nullptr};
std::atomic<uint32_t> the_product_flag{1024};

}  // namespace

void register_host_callback(host_callback callback) {
    the_callback = callback;
}

host_callback registered_host_callback() {
    return the_callback;
}

void store_product_flag(uint32_t flag) {
    the_product_flag = flag;
}

bool reports_wanted() {
    return the_product_flag != silent_product_flag;
}

}  // namespace quarven
