#pragma once

#include <cstdint>
#include <vector>

#include "foundation/handles.h"

namespace quarven::bench {

// Ends the run when the library refuses a call: the figures would be those of the refusal.
void expect_ok(int32_t status);

// The library, connected to a stand-in engine, for all benchmarks to share.
class running_library {
public:
    static running_library& get();

    uint32_t engine_id() const { return engine_id_; }
    const std::vector<uint32_t>& tasks() const { return tasks_; }

    // Posts the creation of one more task, with texts of a usual length.
    void add_task();
    // Adds or deletes tasks, and settles. At least one must stay.
    void keep_tasks(size_t count);
    // Waits until the engine has answered everything posted so far.
    void settle() const;

    // Freezes the engine's process, and thaws it.
    void stall_engine() const;
    void resume_engine() const;

private:
    running_library();
    ~running_library();

    std::vector<uint32_t> tasks_;
    uint32_t engine_id_;
    unique_handle engine_;
};

}  // namespace quarven::bench
