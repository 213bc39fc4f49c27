// The configuration file that the engine keeps beside the target of an unfinished P2SP download.
// Only its header is read here:
//
//   versions 1 to 3:  u32 version, u64 size, u8 flag
//   version 0:        u32 version, u16 count, count pairs of u64
#pragma once

#include <cstdint>
#include <string>

#include "foundation/arrays.h"
#include "services/tempfiles/cfg_file.h"

namespace quarven {

inline std::string p2sp_temp_file_name(const std::string& target) {
    return target + ".qd";
}

inline std::string p2sp_cfg_file_name(const std::string& target) {
    return target + ".qd.cfg";
}

struct cfg_header_info {
    std::string data_path;  // Input: the file whose length stands in for the size in version 0.
    bool flag = false;      // The data lies in the temporary file, not in the target itself.
    uint64_t size = 0;
};

// Failures throw file_exception.
class cfgfile_manager {
public:
    cfgfile_manager(const std::string& path, bool create_new, bool read_only);

    void read(cfg_header_info& info);

private:
    // Answers the buffer that file_ now reads from.
    unique_array<uint8_t> load();

    uint32_t buffer_len_;
    cfg_file file_;
};

}  // namespace quarven
