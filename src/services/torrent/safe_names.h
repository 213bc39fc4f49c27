// What a torrent may call its files. Hosts create and delete the paths made of these names, so none
// may lead out of the torrent's folder. Whatever is refused becomes "A".
#pragma once

#include <string>

namespace quarven {

enum class name_role {
    folder,       // A path component before the last.
    file,         // The last component.
    single_file,  // The name of a torrent that is one file. It loses only what makes it a path.
};

// For a name that is already converted: conversions can make separators and dots of their
// full-width look-alikes. A narrow single-file name is in the system code page.
void make_safe(std::string& name, name_role role);
void make_safe(std::wstring& name, name_role role);

// Replaces each of :?\/*<>|" . The narrow form goes byte by byte, even through double-byte
// characters, because that is how the engine names the files it writes.
void ReplaceIllegalChars(std::string& text);
void ReplaceIllegalCharsW(std::wstring& text);

}  // namespace quarven
