/* The files that the engine keeps on the disk for an unfinished P2SP or eMule download. These
 * functions run on the caller's thread and need neither init nor the engine. Paths are in the
 * system code page.
 */
#ifndef QUARVEN_CLIENT_TEMP_FILES_H
#define QUARVEN_CLIENT_TEMP_FILES_H

#include "status.h"

/* P2SP */

/* Writes 1 when a download into path has left its configuration file, path + ".qd.cfg", and its
 * data, and else 0. Answers QUARVEN_FAILED, and writes nothing, when that file is damaged or cannot
 * be opened for writing, as while the engine holds it. */
QUARVEN_API int32_t QUARVEN_CALL is_tempfile_exist(const char* path, uint32_t len,
                                                   uint32_t* exists);

/* eMule
 *
 * The data file is save_dir + name + ".emule.qd", where name is the caller's and not the link's.
 * The configuration file is the link's MD4 in hexadecimal + ".cfg". It lies in save_dir when it is
 * already there or cfg_dir is empty, and else in cfg_dir, which both functions create if need be.
 * Both directories must end with a separator.
 */

/* Writes 1 when both files exist and the data is not marked as another link's, and else 0. Answers
 * QUARVEN_LINK_INVALID for a link that does not parse. */
QUARVEN_API int32_t QUARVEN_CALL is_emule_temp_file_exist(const char* link, uint32_t link_len,
                                                          const char* save_dir,
                                                          uint32_t save_dir_len,
                                                          const char* cfg_dir, uint32_t cfg_dir_len,
                                                          const char* name, uint32_t name_len,
                                                          uint32_t* exists);

#define QUARVEN_TEMP_FILE_SLOT_SIZE 1024

/* Hands out the paths of the data file and the configuration file, whether they exist or not.
 * *list holds *count slots of QUARVEN_TEMP_FILE_SLOT_SIZE bytes, each a NUL-terminated path that is
 * cut to fit. Answers QUARVEN_TEMP_LIST_LINK_INVALID, with *list null, for a link that does not
 * parse. */
QUARVEN_API int32_t QUARVEN_CALL get_temp_file_list(const char* link, uint32_t link_len,
                                                    const char* save_dir, uint32_t save_dir_len,
                                                    const char* cfg_dir, uint32_t cfg_dir_len,
                                                    const char* name, uint32_t name_len,
                                                    char** list, uint32_t* count);

/* Frees a list from get_temp_file_list; null is allowed. */
QUARVEN_API int32_t QUARVEN_CALL release_temp_file_list(char* list);

#endif
