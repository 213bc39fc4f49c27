// ed2k://|file|NAME|SIZE|MD4|, optionally followed by h=AICH| p=HASH:HASH| s=URL| and
// sources,ADDRESS:PORT,ADDRESS:PORT|.
#pragma once

#include <algorithm>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>

namespace quarven {

template <size_t Size>
struct link_hash {
    static constexpr size_t size() { return Size; }

    // Takes the first bytes. False when there are too few.
    bool set(std::string_view raw) {
        if (raw.size() < Size) return false;
        std::copy_n(raw.begin(), Size, bytes);
        return true;
    }

    bool operator==(const link_hash&) const = default;

    uint8_t bytes[Size] = {};
};

using ed2k_hash = link_hash<16>;
using aich_hash = link_hash<20>;

struct ed2k_source {
    std::string address;
    uint16_t port = 0;
};

struct ed2k_file_link {
    static constexpr uint64_t max_size = 0x4000000000;  // 256 GiB

    uint64_t get_size() const { return size; }
    const ed2k_hash& get_md4() const { return md4; }
    const aich_hash& get_aich() const { return aich; }
    const std::list<ed2k_hash>& get_part_hashes() const { return part_hashes; }

    std::string name;  // In the system code page when the link's is UTF-8. Not a safe path.
    uint64_t size = 0;
    ed2k_hash md4;
    aich_hash aich;
    std::list<ed2k_hash> part_hashes;
    std::list<ed2k_source> sources;
    std::string web_source;
};

// Fills a fresh link, which is of no use after false.
bool parse_ed2k_file_link(ed2k_file_link& link, const std::string& text);

}  // namespace quarven
