#pragma once

#include <cstdint>
#include <string>

#include "foundation/handles.h"

namespace standin {

// A running standin_engine.exe. It ends with this object, or with this process if that goes first.
class engine_process {
public:
    // Starts the program that lies beside the calling module and waits until it serves. Throws
    // std::runtime_error when it does not.
    engine_process();
    ~engine_process();

    uint32_t id() const { return id_; }

private:
    quarven::unique_handle job_, process_;
    uint32_t id_ = 0;
};

// The event by which the engine with that process id says that it serves.
quarven::unique_handle ready_event(uint32_t engine_id);

// Ends a process without warning and waits until it is gone.
void kill_process(HANDLE process);

}  // namespace standin
