// Writing small torrents by hand. Every argument but a name or a key is already bencode.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace torrent_text {

using entries = std::vector<std::pair<std::string, std::string>>;

inline std::string str(const std::string& bytes) {
    return std::to_string(bytes.size()) + ':' + bytes;
}

inline std::string num(int64_t value) {
    return 'i' + std::to_string(value) + 'e';
}

inline std::string list(const std::vector<std::string>& elements) {
    std::string text = "l";
    for (const std::string& element : elements) text += element;
    return text + 'e';
}

// In the order given.
inline std::string dict(const entries& pairs) {
    std::string text = "d";
    for (const auto& [key, value] : pairs) text += str(key) + value;
    return text + 'e';
}

// An element of a "files" list.
inline std::string file(std::vector<std::string> path, int64_t length = 1) {
    for (std::string& component : path) component = str(component);
    return dict({{"length", num(length)}, {"path", list(path)}});
}

inline std::string torrent(const entries& info, entries root = {}) {
    root.emplace_back("info", dict(info));
    return dict(root);
}

inline std::string single_file(const std::string& name, const entries& root = {}) {
    return torrent({{"length", num(5)}, {"name", str(name)}}, root);
}

inline std::string several_files(const std::vector<std::string>& files,
                                 const std::string& title = "top") {
    return torrent({{"files", list(files)}, {"name", str(title)}});
}

}  // namespace torrent_text
