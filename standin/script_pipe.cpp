#include "standin/script_pipe.h"

namespace standin {
namespace {

bytes read_exactly(HANDLE pipe, uint32_t size) {
    std::string data(size, '\0');
    for (DWORD done = 0, got = 0; done < size; done += got) {
        if (!ReadFile(pipe, data.data() + done, size - done, &got, nullptr)) throw broken_pipe();
    }
    return bytes().raw(data);
}

}  // namespace

void send_message(HANDLE pipe, const bytes& message) {
    const bytes framed = bytes().record(message);
    DWORD written = 0;
    if (!WriteFile(pipe, framed.data().data(), framed.size(), &written, nullptr))
        throw broken_pipe();
}

bytes receive_message(HANDLE pipe) {
    const bytes size = read_exactly(pipe, 4);
    return read_exactly(pipe, byte_reader(size).u32());
}

}  // namespace standin
