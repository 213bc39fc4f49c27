/*
 * Works out the paths of an unfinished download's data and configuration files and checks that
 * they belong to the link. set_names must run first, because the paths are joined from the strings
 * it stores. The configuration file is named by the link's MD4 in hex, the data file by the
 * cleaned-up name.
 */
#include "services/tempfiles/emule_task_file.h"

#include <string_view>

#include "foundation/file_ex.h"
#include "foundation/file_system.h"
#include "foundation/hex.h"

namespace quarven {
namespace {

constexpr size_t longest_data_file_path = 196;
constexpr std::string_view replaced_characters = "?/\\|<>:*";

}  // namespace

void emule_task_file::set_names(const char* save_dir, const char* cfg_dir, const char* name) {
    save_dir_ = save_dir;
    cfg_dir_ = cfg_dir;
    // A directory over the limit is dropped whole, which leaves a relative path. Otherwise the
    // name gets what remains: a 20-byte directory leaves it 176 bytes.
    if (save_dir_.size() > longest_data_file_path) save_dir_.clear();
    name_ = std::string_view(name).substr(0, longest_data_file_path - save_dir_.size());
    for (char& c : name_) {
        if (replaced_characters.find(c) != std::string_view::npos) c = 'x';
    }
    if (name_.empty()) name_ = "noname";
}

std::string emule_task_file::cfg_file_path() const {
    const std::string name = ed2k_bytes_to_hex(md4_.bytes, md4_.size()) + ".cfg";
    const std::string default_path = save_dir_ + name;
    // A file already in the save directory wins, so a download begun there keeps its
    // configuration.
    if (cfg_dir_.empty() || file_exists(default_path)) return default_path;
    if (!is_directory(cfg_dir_)) create_directory(cfg_dir_);
    return is_directory(cfg_dir_) ? cfg_dir_ + name : default_path;
}

bool emule_task_file::temp_files_exist() const {
    if (!file_exists(cfg_file_path()) || !file_exists(temp_file_path())) return false;
    emule_temp_file_trailer trailer;
    // A data file without a readable trailer is accepted; only a trailer with another MD4 rules it
    // out.
    return !read_trailer(temp_file_path(), trailer) || trailer.md4 == md4_;
}

bool emule_task_file::read_trailer(const std::string& path, emule_temp_file_trailer& out) {
    try {
        file_ex file(path, file_ex::read_only);
        const uint64_t length = file.length();
        if (length <= trailer_size()) return false;
        uint32_t counted_bytes = 0;
        // In a file of 1028 bytes the trailer starts at 1000: 24 bytes of content, then the count,
        // which must be 24.
        file.seek(length - trailer_size());
        file.read_exact(&out, sizeof out);
        file.read_exact(&counted_bytes, sizeof counted_bytes);
        return counted_bytes == sizeof out;
    } catch (const file_exception&) {
        return false;
    }
}

}  // namespace quarven
