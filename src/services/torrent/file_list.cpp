/*
 * Turns the "files" list of a torrent into entries with a folder path, a name, a length and an
 * offset. append_files walks the list, read_file takes the fields of one dictionary, and read_path
 * converts each path component and makes it safe. One detector is passed through the whole list
 * and judges every component from its raw bytes. The templates serve narrow and wide names alike,
 * with the convert_component and append_folder overloads making the difference.
 */
#include "services/torrent/file_list.h"

#include "foundation/text_conversion.h"
#include "services/torrent/safe_names.h"

namespace quarven {
namespace {

// Narrow names that are not UTF-8 keep their bytes unchanged.
void convert_component(const std::string& bytes, bool is_utf8, std::string& out) {
    if (is_utf8) {
        utf8_to_gbk(bytes.data(), static_cast<int>(bytes.size()), out);
    } else {
        out = bytes;
    }
}

void convert_component(const std::string& bytes, bool is_utf8, std::wstring& out) {
    (is_utf8 ? utf8_to_wide : acp_to_wide)(bytes.data(), static_cast<int>(bytes.size()), out);
}

void append_folder(std::string& subdir, const std::string& folder) {
    subdir.append(folder).push_back(path_separator());
}

void append_folder(std::wstring& subdir, const std::wstring& folder) {
    subdir.append(folder).push_back(path_separator_w());
}

template <class Char>
bool read_path(const CZBCList& path, codepage_detector& detector, basic_file_entry<Char>& entry) {
    const auto& components = path.GetValue();
    for (const auto& component : components) {
        const auto* text = bencode_as<CZBCString>(component.get());
        if (!text) return false;
        std::basic_string<Char> name;
        convert_component(text->GetValue(), detector.detect(text->GetValue()) == code_page_utf8,
                          name);
        // This compares the owned pointers, not the text, so in "a", "b", "a" only the third is
        // taken as the file name. The result is "a\b\" and "a".
        if (component == components.back()) {
            // Conversion has to come before this, since it can produce the very characters that
            // make_safe replaces.
            make_safe(name, name_role::file);
            entry.name = std::move(name);
        } else if (!name.empty() || !entry.subdir.empty()) {  // No separator may lead the path.
            make_safe(name, name_role::folder);
            append_folder(entry.subdir, name);
        }
    }
    // An empty list names no file and counts as malformed, unlike a missing one.
    return !components.empty();
}

template <class Char>
bool read_file(const CZBCDict& file, codepage_detector& detector, basic_file_entry<Char>& entry) {
    const auto* length = file.find_as<CZBCInt>("length");
    // A negative length is refused, so entry.length is zero or more.
    if (!length || length->GetValue() < 0) return false;
    entry.length = length->GetValue();
    if (const auto* md5sum = file.find_as<CZBCString>("md5sum")) entry.md5sum = md5sum->GetValue();

    const CZBCObj* utf8_path = file.Find("path.utf-8");
    // "path.utf-8" wins by being present. If it is not a list, "path" is not tried and the file
    // goes without a name.
    const auto* path = bencode_as<CZBCList>(utf8_path ? utf8_path : file.Find("path"));
    // A file without a path still takes up its place and its bytes.
    return !path || read_path(*path, detector, entry);
}

}  // namespace

template <class Char>
bool append_files(const CZBCList& files, codepage_detector& detector,
                  std::vector<basic_file_entry<Char>>& out) {
    uint64_t offset = 0;  // Unsigned, because a stranger's lengths may add up to anything.
    for (const auto& element : files.GetValue()) {
        const auto* file = bencode_as<CZBCDict>(element.get());
        basic_file_entry<Char> entry;
        if (!file || !read_file(*file, detector, entry)) return false;
        // Lengths 100, 50 and 7 give offsets 0, 100 and 150.
        entry.offset = static_cast<int64_t>(offset);
        offset += entry.length;
        out.push_back(std::move(entry));
    }
    return true;
}

// The template is defined only here, so these two lines supply the character types that other
// files can link to.
template bool append_files(const CZBCList&, codepage_detector&, std::vector<bt_file_entry>&);
template bool append_files(const CZBCList&, codepage_detector&, std::vector<bt_file_entry_w>&);

}  // namespace quarven
