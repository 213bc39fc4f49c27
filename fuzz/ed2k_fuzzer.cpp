// Reads the input as a file link and as a server link. What parses is within its limits.
#include <cstdlib>

#include "services/links/ed2k_file_link.h"
#include "services/links/ed2k_server_link.h"
#include "services/links/ipv4.h"

using namespace quarven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(data, data + size);

    ed2k_file_link file;
    if (parse_ed2k_file_link(file, text)) {
        if (file.size == 0 || file.size > 256ull << 30) std::abort();
    }

    ed2k_server_link server;
    if (parse_ed2k_server_link(server, text.c_str())) {
        if (server.port == 0 || parse_ipv4(format_ipv4(server.ip).c_str()) != server.ip)
            std::abort();
    }
    return 0;
}
