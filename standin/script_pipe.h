// The pipe between a scripted engine and the test that holds its script.
//
// For each request the engine sends {function, client's process id, payload} and then obeys orders
// until one of them settles the reply. It answers each of the others with {succeeded, bytes}.
#pragma once

#include <windows.h>

#include <cstdint>
#include <stdexcept>

#include "standin/bytes.h"

namespace standin {

// The first u32 of a message to the engine, and what follows it.
enum class order : uint32_t {
    simulate,
    reply,          // status word, length word, payload
    read_mapping,   // name, size
    fill_mapping,   // name, contents
    offer_mapping,  // name, contents
};

struct broken_pipe : std::runtime_error {
    broken_pipe() : runtime_error("the other end of the script's pipe is gone") {}
};

// Both throw broken_pipe.
void send_message(HANDLE pipe, const bytes& message);
bytes receive_message(HANDLE pipe);

}  // namespace standin
