// The parser's two loaders: the only part of it that touches files.
#include "services/torrent/load_torrent.h"

#include <cstdio>
#include <new>

#include "foundation/handles.h"

namespace quarven {
namespace {

// unique_ptr does not call its deleter for null, so a failed fopen does not reach fclose.
struct stream_closer {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

// Null for a file too large to hold, which then counts as unreadable.
std::unique_ptr<char[]> buffer_for(uint32_t size) {
    // The limit matches the decoder's int32_t lengths. The nothrow form makes a failed allocation
    // a null, like a file that is too large.
    return std::unique_ptr<char[]>(size <= INT32_MAX ? new (std::nothrow) char[size] : nullptr);
}

}  // namespace

bool CZTorrentFileParser::LoadFile(const char* path) {
    const std::unique_ptr<std::FILE, stream_closer> file(std::fopen(path, "rb"));
    // From here on, a false answer with no_error still set means that the file opened but could
    // not be read. load_torrent reports that as unreadable, not as invalid.
    error_ = file ? no_error : cannot_open;
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return false;
    const long size = std::ftell(file.get());
    // Catches both an empty file and the -1 of a failed ftell, before the size becomes unsigned.
    if (size <= 0) return false;
    std::rewind(file.get());

    const auto bytes = buffer_for(size);
    if (!bytes) return false;
    const size_t read = std::fread(bytes.get(), 1, size, file.get());
    // The parser gets the count really read, which may be less than the size measured above.
    return !std::ferror(file.get()) && load_bytes({bytes.get(), read});
}

bool CZTorrentFileParser::LoadFileW(const wchar_t* path) {
    const unique_handle file(
        null_if_invalid(CreateFileW(path, FILE_READ_DATA, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr)));
    error_ = file ? no_error : cannot_open;
    if (!file) return false;

    const DWORD size = GetFileSize(file.get(), nullptr);
    // GetFileSize reports failure as 0xFFFFFFFF, which is over the limit of buffer_for and so ends
    // as a null buffer.
    const auto bytes = buffer_for(size);
    DWORD read = 0;
    return bytes && ReadFile(file.get(), bytes.get(), size, &read, nullptr) &&
           load_bytes({bytes.get(), read});
}

}  // namespace quarven
