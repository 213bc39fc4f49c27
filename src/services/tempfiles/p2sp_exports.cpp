/*
 * Tells a host whether an unfinished download exists for a target path. The configuration file
 * must exist, and its header then decides whether the data is looked for under the temporary name
 * or the target's own. The data may be one file or several pieces beside it.
 */
#include <string>

#include "foundation/exception_barrier.h"
#include "foundation/file_system.h"
#include "foundation/handles.h"
#include "foundation/paths.h"
#include "foundation/text_conversion.h"
#include "quarven_client/temp_files.h"
#include "services/tempfiles/cfgfile_manager.h"

using namespace quarven;

namespace {

// Whether the data lies in pieces named "<data file>.*". The configuration file matches too, so it
// takes two files beyond the first match.
bool has_data_pieces(const std::string& data_file) {
    const std::wstring pattern = to_long_path(ansi_to_wide(data_file + ".*"));
    WIN32_FIND_DATAW entry;
    const unique_search search(null_if_invalid(FindFirstFileW(pattern.c_str(), &entry)));
    int files = 0;
    // The first match is not counted. With three matching files the second makes the count 1 and
    // the third makes it 2, which is enough; two matching files are not.
    while (search && FindNextFileW(search.get(), &entry)) {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && ++files == 2) return true;
    }
    return false;
}

bool has_unfinished_download(const std::string& target) {
    const std::string cfg_path = p2sp_cfg_file_name(target);
    if (!file_exists(cfg_path)) return false;
    const std::string temp_path = p2sp_temp_file_name(target);
    // The path is filled in before read(), which receives the header with it already set.
    cfg_header_info header{.data_path = temp_path};
    cfgfile_manager(cfg_path, /*create_new=*/false, /*read_only=*/false).read(header);
    const std::string& data_file = header.flag ? temp_path : target;
    return file_exists(data_file) || has_data_pieces(data_file);
}

}  // namespace

int32_t QUARVEN_CALL is_tempfile_exist(const char* path, uint32_t len, uint32_t* exists) {
    if (!path || !exists) return QUARVEN_NULL_ARGUMENT;
    // *exists is written only when the check completes, so an exception leaves it as it was.
    return exception_barrier([&] {
        *exists = has_unfinished_download(std::string(path, len));
        return QUARVEN_OK;
    });
}
