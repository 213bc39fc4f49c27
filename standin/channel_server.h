#pragma once

#include "foundation/handles.h"
#include "standin/exchange.h"

namespace standin {

// The engine's end of the channel. Its names and offsets are spelt out again here, not borrowed
// from the library, so that they check the library's.
class channel_server {
public:
    // Creates the kernel objects under this process's id, or throws std::runtime_error.
    channel_server();

    request receive();
    void send(const reply& answer);

private:
    char* at(size_t offset) const { return static_cast<char*>(view_.get()) + offset; }
    uint32_t& word(size_t offset) const { return *reinterpret_cast<uint32_t*>(at(offset)); }

    quarven::unique_handle keep_alive_, request_event_, reply_event_, section_;
    quarven::unique_view view_;
};

}  // namespace standin
