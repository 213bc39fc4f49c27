#include <gtest/gtest.h>

#include "download_client/asyn_handle_thread.h"

namespace quarven {
namespace {

// The worker is never started, so what is posted stays in its queue.
TEST(Worker, PostRefusesUnknownSlotsAndWhatOverflowsThePostBuffer) {
    auto& worker = asyn_handle_thread::instance();
    EXPECT_FALSE(worker.post(-1, {}, 0));
    EXPECT_FALSE(worker.post(198, {}, 0));
    EXPECT_TRUE(worker.post(197, {}, 0));

    std::string text(1048564 - 4, 'x');
    EXPECT_TRUE(worker.post(2, wq_parameter_list::of(text), 0));
    text += 'x';
    EXPECT_FALSE(worker.post(2, wq_parameter_list::of(text), 0));
}

}  // namespace
}  // namespace quarven
