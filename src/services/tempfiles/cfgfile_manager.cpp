#include "services/tempfiles/cfgfile_manager.h"

#include "foundation/config_ex.h"
#include "foundation/file_system.h"
#include "foundation/text_conversion.h"

namespace quarven {
namespace {

constexpr int32_t default_buffer_len = 0x40000;
constexpr uint32_t newest_version = 3;

uint32_t configured_buffer_len() {
    const int32_t len =
        config_ex_instance().get_int(L"cfg_file", L"buffer_len", default_buffer_len);
    return len > 0 ? len : default_buffer_len;
}

template <class T>
T read_value(cfg_file& file) {
    T value;
    file.read(&value, sizeof value);
    return value;
}

// Such a header has neither size nor flag: its data always lies in the temporary file.
void read_version_0(cfg_file& file, cfg_header_info& info) {
    for (auto pairs = read_value<uint16_t>(file); pairs > 0; --pairs) {
        read_value<uint64_t>(file);
        read_value<uint64_t>(file);
    }
    const uint64_t size = get_file_size(ansi_to_wide(info.data_path));
    info.size = size == no_file_size ? 0 : size;
    info.flag = true;
}

}  // namespace

cfgfile_manager::cfgfile_manager(const std::string& path, bool create_new, bool read_only)
    : buffer_len_(configured_buffer_len()), file_(path, create_new, read_only, buffer_len_) {}

void cfgfile_manager::read(cfg_header_info& info) {
    const unique_array<uint8_t> buffer = load();
    file_.set_pos(0);
    const auto version = read_value<uint32_t>(file_);
    if (version > newest_version) {
        throw file_exception("cfgfile error version: " +
                             std::to_string(static_cast<int32_t>(version)));
    }
    if (version == 0) return read_version_0(file_, info);
    info.size = read_value<uint64_t>(file_);
    info.flag = read_value<uint8_t>(file_) != 0;
}

unique_array<uint8_t> cfgfile_manager::load() {
    for (;;) {
        unique_array<uint8_t> buffer(allocate_array<uint8_t>(buffer_len_));
        if (file_.load(buffer.get())) return buffer;
        buffer_len_ *= 2;  // Cannot wrap: allocate_array has refused anything above INT32_MAX.
        file_.set_buffer_len(buffer_len_);
    }
}

}  // namespace quarven
