#include "support/temp_directory.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

temp_directory::temp_directory() {
    // Not the user's own temporary directory, whose name could be long or outside ASCII.
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, MAX_PATH);
    const std::string stem =
        std::string(windows) + "\\Temp\\qt" + std::to_string(GetCurrentProcessId()) + "_";
    for (unsigned attempt = 0;; ++attempt) {
        path_ = stem + std::to_string(attempt) + "\\";
        if (CreateDirectoryA(path_.c_str(), nullptr)) return;
        if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("no " + path_);
    }
}

temp_directory::~temp_directory() {
    std::error_code ignored;
    std::filesystem::remove_all(wide_path(), ignored);
}

std::string temp_directory::write(const std::string& name, std::string_view contents) const {
    std::wstring wide(name.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, name.data(), name.size(), wide.data(), wide.size()));
    write(wide, contents);
    return path_ + name;
}

std::wstring temp_directory::write(const std::wstring& name, std::string_view contents) const {
    const std::filesystem::path file = wide_path() + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream.write(contents.data(), contents.size());
    if (!stream.flush()) throw std::runtime_error("cannot write into " + path_);
    return file.wstring();
}
