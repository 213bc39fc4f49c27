// Whatever decodes has a canonical form, which decodes whole and encodes to itself.
#include <cstdlib>

#include "services/torrent/bencode.h"

using namespace quarven;

namespace {

std::unique_ptr<CZBCObj> decode(std::string_view text, int32_t& taken) {
    CZBCObj* value = nullptr;
    taken = CreateAndDecode(text.data(), static_cast<int32_t>(text.size()), &value);
    if ((taken > 0) != (value != nullptr) || taken > std::ssize(text)) std::abort();
    return std::unique_ptr<CZBCObj>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int32_t taken = 0;
    const auto value = decode({reinterpret_cast<const char*>(data), size}, taken);
    if (!value) return 0;

    const std::string canonical = value->Encode();
    // With a byte to spare, because the empty string does not decode at the very end of a buffer.
    const auto again = decode(canonical + 'e', taken);
    if (taken != std::ssize(canonical) || again->Encode() != canonical) std::abort();
    return 0;
}
