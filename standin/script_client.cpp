#include "standin/script_client.h"

#include "standin/script_pipe.h"

namespace standin {
namespace {

using quarven::unique_handle;
using quarven::unique_view;

// Null when there is no such mapping or it is smaller than that.
unique_view view_of(const std::string& name, uint32_t size) {
    const unique_handle mapping(OpenFileMappingA(FILE_MAP_WRITE, FALSE, name.c_str()));
    return unique_view(MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, size));
}

std::optional<bytes> read_mapping(const std::string& name, uint32_t size) {
    const unique_view view = view_of(name, size);
    if (!view) return std::nullopt;
    return bytes().raw(std::string_view(static_cast<char*>(view.get()), size));
}

bool fill_mapping(const std::string& name, const bytes& contents) {
    const unique_view view = view_of(name, contents.size());
    if (view) contents.data().copy(static_cast<char*>(view.get()), contents.size());
    return view != nullptr;
}

}  // namespace

script_client::script_client(const std::string& pipe_name) {
    // The script may still be seeing the previous engine off.
    WaitNamedPipeA(pipe_name.c_str(), NMPWAIT_WAIT_FOREVER);
    pipe_.reset(quarven::null_if_invalid(CreateFileA(
        pipe_name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)));
    if (!pipe_) throw broken_pipe();
}

std::optional<reply> script_client::consult(const request& asked) {
    send_message(pipe_.get(),
                 bytes().u32(asked.function).u32(asked.client_process_id).record(asked.payload));
    for (;;) {
        const bytes message = receive_message(pipe_.get());
        byte_reader in(message);
        const auto what = static_cast<order>(in.u32());
        if (what == order::simulate) return std::nullopt;
        if (what == order::reply) {
            const int32_t status_word = in.u32();
            const uint32_t length_word = in.u32();
            return reply{in.record(), status_word, length_word};
        }
        const std::string name = in.str();
        if (what == order::read_mapping) {
            const std::optional<bytes> contents = read_mapping(name, in.u32());
            report(contents.has_value(), contents.value_or(bytes()));
        } else if (what == order::fill_mapping) {
            report(fill_mapping(name, in.record()));
        } else {
            report(offer_mapping(name, in.record()));
        }
    }
}

bool script_client::offer_mapping(const std::string& name, const bytes& contents) {
    offered_mapping_.reset();  // First, in case the name is the same.
    offered_mapping_.reset(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                              contents.size(), name.c_str()));
    return fill_mapping(name, contents);
}

void script_client::report(bool succeeded, const bytes& contents) {
    send_message(pipe_.get(), bytes().u32(succeeded).record(contents));
}

}  // namespace standin
