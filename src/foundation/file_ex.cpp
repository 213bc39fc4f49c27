#include "foundation/file_ex.h"

#include "foundation/paths.h"
#include "foundation/text_conversion.h"

namespace quarven {
namespace {

[[noreturn]] void throw_last_error(const char* text) {
    const DWORD code = GetLastError();  // Before an allocation can change it.
    throw file_exception(text, code);
}

DWORD creation_of(int mode) {
    if (mode == file_ex::create_new) return CREATE_NEW;
    if (mode == file_ex::create_always) return CREATE_ALWAYS;
    return OPEN_EXISTING;
}

}  // namespace

file_ex::file_ex(const std::string& path, int mode) : file_ex(ansi_to_wide(path), mode) {}

file_ex::file_ex(const std::wstring& path, int mode) : handle_(open(path, mode)) {}

unique_handle file_ex::open(const std::wstring& path, int mode) {
    const std::wstring long_path = to_long_path(path);
    const DWORD access = mode == read_only ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    const DWORD sharing = mode == read_only ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ;
    unique_handle file(
        null_if_invalid(CreateFileW(long_path.c_str(), access, sharing, nullptr, creation_of(mode),
                                    FILE_ATTRIBUTE_NORMAL, nullptr)));
    if (file) return file;
    const DWORD code = GetLastError();
    throw file_exception("open file:" + wide_to_ansi(long_path) + " error ", code);
}

void file_ex::read_exact(void* buffer, uint32_t n) {
    if (read(buffer, n) != n) throw_last_error("while read file, only success read part data");
}

uint32_t file_ex::read(void* buffer, uint32_t n) {
    DWORD count = 0;
    if (!ReadFile(handle_.get(), buffer, n, &count, nullptr)) throw_last_error("read file error");
    return count;
}

void file_ex::seek(uint64_t position) {
    LARGE_INTEGER distance;
    distance.QuadPart = static_cast<LONGLONG>(position);
    if (!SetFilePointerEx(handle_.get(), distance, nullptr, FILE_BEGIN)) {
        throw_last_error("set file pos error");
    }
}

uint64_t file_ex::length() const {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(handle_.get(), &size)) throw_last_error("get file length error");
    return size.QuadPart;
}

}  // namespace quarven
