#pragma once

#include <optional>
#include <string>

#include "foundation/handles.h"
#include "standin/exchange.h"

namespace standin {

// The engine's end of the script's pipe. Everything throws broken_pipe once the script is gone.
class script_client {
public:
    explicit script_client(const std::string& pipe_name);

    // Nothing when the script leaves the request to the simulation.
    std::optional<reply> consult(const request& asked);

private:
    bool offer_mapping(const std::string& name, const bytes& contents);
    void report(bool succeeded, const bytes& contents = {});

    quarven::unique_handle pipe_;
    quarven::unique_handle offered_mapping_;
};

}  // namespace standin
