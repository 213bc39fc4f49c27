// A link that parses has a whole info hash: the exports copy 20 bytes of it.
#include <cstdlib>

#include "foundation/text_conversion.h"
#include "services/links/magnet_url_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quarven::magnet_url_info magnet(quarven::ansi_to_wide(std::string(data, data + size)));
    if (magnet.parse() && magnet.info_hash.size() != 20) std::abort();
    return 0;
}
