// Where the engine keeps an unfinished ed2k download. These are the engine's own naming rules,
// byte for byte, or the files would not be found.
#pragma once

#include <cstdint>
#include <string>

#include "services/links/ed2k_file_link.h"

namespace quarven {

// What an unfinished data file ends with, before a u32 that counts these bytes.
struct emule_temp_file_trailer {
    uint64_t size = 0;
    ed2k_hash md4;
};
static_assert(sizeof(emule_temp_file_trailer) == 24);

class emule_task_file {
public:
    explicit emule_task_file(const ed2k_file_link& link) : md4_(link.get_md4()) {}

    // The directories end with a separator; cfg_dir may be empty.
    void set_names(const char* save_dir, const char* cfg_dir, const char* name);

    std::string data_file_path() const { return save_dir_ + name_; }
    std::string temp_file_path() const { return data_file_path() + ".emule.qd"; }
    // In the cfg dir, which it creates, unless there is none or the save dir already has the file.
    std::string cfg_file_path() const;

    // Whether both files exist, and the data file does not say that it belongs to another link.
    bool temp_files_exist() const;

    static constexpr uint32_t trailer_size() {
        return sizeof(emule_temp_file_trailer) + sizeof(uint32_t);
    }
    // False when the file cannot be read or has no trailer.
    static bool read_trailer(const std::string& path, emule_temp_file_trailer& out);

private:
    ed2k_hash md4_;
    std::string name_;
    std::string save_dir_;
    std::string cfg_dir_;
};

}  // namespace quarven
