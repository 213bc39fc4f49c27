#include "standin/channel_server.h"

#include <algorithm>

namespace standin {
namespace {

constexpr uint32_t section_size = 0x100000;
constexpr size_t client_offset = 0;
constexpr size_t function_or_status_offset = 16;
constexpr size_t length_offset = 32;
constexpr size_t payload_offset = 48;
constexpr uint32_t payload_capacity = section_size - payload_offset;

std::string own_name(const char* prefix) {
    return prefix + std::to_string(GetCurrentProcessId());
}

}  // namespace

channel_server::channel_server()
    : keep_alive_(CreateMutexA(nullptr, TRUE, own_name("qska_m_1269751671_").c_str())),
      request_event_(CreateEventA(nullptr, FALSE, FALSE, own_name("qsr_e_1269751971_").c_str())),
      reply_event_(CreateEventA(nullptr, FALSE, FALSE, own_name("qsw_e_1269752144_").c_str())),
      section_(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, section_size,
                                  own_name("qs_sm_1269752052_").c_str())),
      view_(MapViewOfFile(section_.get(), FILE_MAP_WRITE, 0, 0, 0)) {
    if (!keep_alive_ || !request_event_ || !reply_event_ || !view_)
        throw std::runtime_error("cannot create the channel");
}

request channel_server::receive() {
    WaitForSingleObject(request_event_.get(), INFINITE);
    const std::string_view payload(at(payload_offset),
                                   std::min(word(length_offset), payload_capacity));
    return {static_cast<int32_t>(word(function_or_status_offset)), bytes().raw(payload),
            word(client_offset)};
}

void channel_server::send(const reply& answer) {
    answer.payload.data().copy(at(payload_offset), payload_capacity);
    word(function_or_status_offset) = answer.status_word;
    word(length_offset) = answer.length_word;
    SetEvent(reply_event_.get());
}

}  // namespace standin
