// The list of existing files that the BitTorrent probes hand to the host.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "foundation/arrays.h"
#include "foundation/counted_text.h"
#include "foundation/file_system.h"
#include "foundation/text_conversion.h"
#include "quarven_client/service_records.h"
#include "quarven_client/status.h"

namespace quarven {

template <class Char>
using bt_file_list =
    std::conditional_t<std::is_same_v<Char, char>, bt_data_file_list, bt_data_file_list_u>;

// Frees both widths alike, so a host may give a list to either release function.
struct bt_file_list_deleter {
    void operator()(auto* list) const {
        free_array(list->entries);
        free_array(list);
    }
};

template <class Char>
using unique_bt_file_list = std::unique_ptr<bt_file_list<Char>, bt_file_list_deleter>;

// An empty list with room for that many entries. Throws std::bad_alloc.
template <class Char>
unique_bt_file_list<Char> make_bt_file_list(size_t capacity) {
    unique_bt_file_list<Char> list(allocate_array<bt_file_list<Char>>(1));
    list->entries = allocate_array<std::remove_pointer_t<decltype(list->entries)>>(capacity);
    return list;
}

// Whether `dir` holds a file of just this name. file_exists alone would take wildcards for a
// pattern, and a blank name for the directory itself.
inline bool holds_file(const std::wstring& dir, const std::wstring& name) {
    return name.find_first_not_of(L' ') != name.npos &&
           name.find_first_of(L"*?<>\"") == name.npos && file_exists(dir + name);
}

// Converted first, because a byte that the code page lacks can turn into a question mark.
inline bool holds_file(const std::string& dir, const std::string& name) {
    return holds_file(ansi_to_wide(dir), ansi_to_wide(name));
}

// Appends the file if it exists, which the list must have room for. Answers a status.
template <class Char>
int32_t add_existing_file(bt_file_list<Char>& list, const std::basic_string<Char>& dir,
                          const std::basic_string<Char>& name) {
    if (!holds_file(dir, name)) return QUARVEN_OK;
    auto& entry = list.entries[list.count++];
    const bool fits = store_counted(dir, entry.dir_len, entry.dir) &&
                      store_counted(name, entry.name_len, entry.name);
    return fits ? QUARVEN_OK : QUARVEN_BUFFER_TOO_SMALL;
}

}  // namespace quarven
