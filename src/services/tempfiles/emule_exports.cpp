/*
 * Answers a host's C calls about the two files of an unfinished ed2k download, its data file and
 * its configuration file. Both queries check their pointers, then build an emule_task_file from
 * the link, directories and name inside exception_barrier, and ask it for the paths or for whether
 * the files exist. The path list is one heap block that passes to the caller, who hands it back
 * through release_temp_file_list. Nothing is remembered between calls.
 */
#include <optional>
#include <string>

#include "foundation/arrays.h"
#include "foundation/exception_barrier.h"
#include "quarven_client/temp_files.h"
#include "services/tempfiles/emule_task_file.h"

using namespace quarven;

namespace {

// Each path is followed by NULs to the end of its slot, and cut to leave at least one.
struct temp_file_list {
    char data_file[QUARVEN_TEMP_FILE_SLOT_SIZE];
    char cfg_file[QUARVEN_TEMP_FILE_SLOT_SIZE];
};

// Nothing for a link that does not parse.
std::optional<emule_task_file> task_file_of(const std::string& link, const std::string& save_dir,
                                            const std::string& cfg_dir, const std::string& name) {
    ed2k_file_link parsed;
    if (!parse_ed2k_file_link(parsed, link)) return std::nullopt;
    emule_task_file file(parsed);
    // The strings were built from pointer and length, so the host's text needs no terminator. They
    // go on as C strings, so a NUL inside one ends it there.
    file.set_names(save_dir.c_str(), cfg_dir.c_str(), name.c_str());
    return file;
}

}  // namespace

int32_t QUARVEN_CALL is_emule_temp_file_exist(const char* link, uint32_t link_len,
                                              const char* save_dir, uint32_t save_dir_len,
                                              const char* cfg_dir, uint32_t cfg_dir_len,
                                              const char* name, uint32_t name_len,
                                              uint32_t* exists) {
    if (!link || !save_dir || !cfg_dir || !name || !exists) return QUARVEN_NULL_ARGUMENT;
    *exists = 0;
    return exception_barrier([&] {
        const auto file = task_file_of({link, link_len}, {save_dir, save_dir_len},
                                       {cfg_dir, cfg_dir_len}, {name, name_len});
        if (!file) return QUARVEN_LINK_INVALID;
        *exists = file->temp_files_exist();
        return QUARVEN_OK;
    });
}

int32_t QUARVEN_CALL get_temp_file_list(const char* link, uint32_t link_len, const char* save_dir,
                                        uint32_t save_dir_len, const char* cfg_dir,
                                        uint32_t cfg_dir_len, const char* name, uint32_t name_len,
                                        char** list, uint32_t* count) {
    if (!link || !save_dir || !cfg_dir || !name || !list || !count) return QUARVEN_NULL_ARGUMENT;
    *list = nullptr;
    return exception_barrier([&] {
        const auto file = task_file_of({link, link_len}, {save_dir, save_dir_len},
                                       {cfg_dir, cfg_dir_len}, {name, name_len});
        // This call has its own status for a link that does not parse. *list is null by then, and
        // *count stays as the caller had it.
        if (!file) return QUARVEN_TEMP_LIST_LINK_INVALID;
        // The array owns the block until release(), so it is freed if building a path throws.
        unique_array<temp_file_list> paths(allocate_array<temp_file_list>(1));
        // copy() writes no terminator and stops one byte short of the slot, so the NUL after a
        // path must already be in the block.
        file->temp_file_path().copy(paths[0].data_file, QUARVEN_TEMP_FILE_SLOT_SIZE - 1);
        file->cfg_file_path().copy(paths[0].cfg_file, QUARVEN_TEMP_FILE_SLOT_SIZE - 1);
        *list = reinterpret_cast<char*>(paths.release());
        *count = sizeof(temp_file_list) / QUARVEN_TEMP_FILE_SLOT_SIZE;
        return QUARVEN_OK;
    });
}

int32_t QUARVEN_CALL release_temp_file_list(char* list) {
    free_array(list);
    return QUARVEN_OK;
}
