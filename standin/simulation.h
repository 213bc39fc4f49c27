#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "standin/exchange.h"

namespace standin {

// Keeps tasks and lets them advance with the clock. Nothing is downloaded and no file is touched.
//
// Task ids count from 1001, so that they are never mistaken for the library's. A function that is
// not simulated is answered with one u32 0: enough for a command, too little for most queries.
class simulation {
public:
    reply answer(const request& asked);

private:
    // Takes the same time whatever its size.
    class task {
    public:
        explicit task(uint64_t size) : size_(size) {}

        void start();
        void stop();
        uint64_t size() const { return size_; }
        uint64_t received() const;

    private:
        uint64_t running_ms() const;

        uint64_t size_;
        uint64_t earlier_runs_ms_ = 0;
        std::optional<uint64_t> started_at_;
    };

    bytes payload_for(const request& asked);
    bytes create_task();

    std::map<uint32_t, task> tasks_;
    uint32_t last_id_ = 1000;
};

}  // namespace standin
