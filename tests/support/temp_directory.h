#pragma once

#include <string>
#include <string_view>

// A fresh directory for one test, removed with everything in it.
class temp_directory {
public:
    temp_directory();
    ~temp_directory();
    temp_directory(const temp_directory&) = delete;
    temp_directory& operator=(const temp_directory&) = delete;

    // Both end with a backslash and are plain ASCII.
    const std::string& path() const { return path_; }
    std::wstring wide_path() const { return {path_.begin(), path_.end()}; }

    // Writes a file, making the folders in its name, and answers its full path. A narrow name is in
    // the system code page.
    std::string write(const std::string& name, std::string_view contents) const;
    std::wstring write(const std::wstring& name, std::string_view contents) const;

private:
    std::string path_;
};
