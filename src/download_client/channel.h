// The channel between the library and the engine: five kernel objects, each named by a prefix and
// the engine's process id in decimal.
//
//   offset   0  u32  the client's process id
//           16  i32  the engine function id; the engine replaces it with a status, negative: failed
//           32  u32  the bytes of the request; the engine replaces it with those of its answer
//           48       the request, then the answer
//
// One exchange:
//   1. Take the access mutex, which all clients of the engine share.
//   2. Write the payload and the three words; set the request event.
//   3. Wait for the reply event, a second at a time, for as long as the keep-alive mutex exists.
//   4. Read the status and the length, decode the answer, and give the mutex up.
//
// A reply does not say whose it is, and a client may end in mid-exchange. So between steps 1 and 2:
//   - The engine may still be working in the section if the mutex was abandoned, or if this client
//     had to make the mutex anew and finds a function id in place of a status. Leave the section
//     alone until that reply comes, the engine is gone, or five seconds pass: the dead client may
//     never have sent its request.
//   - Clear the reply event if this is the connection's first exchange, if the section's client id
//     is another's, or if it was last cleared a tenth of a second ago or more. The last puts a link
//     that has fallen out of step, by whatever means, back in step at its next pause.
// If the five seconds did pass, the next signal may be the late reply, written over the request.
// The engine then takes that for the request and signals again: listen for a second more, and send
// the request anew if it does.
//
// Other processes can write the section at any time: read each word once, then use the copy.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace quarven::channel {

inline constexpr const wchar_t* access_mutex_prefix = L"aqs_m_1269328668_";
inline constexpr const wchar_t* keep_alive_mutex_prefix = L"qska_m_1269751671_";
inline constexpr const wchar_t* request_event_prefix = L"qsr_e_1269751971_";
inline constexpr const wchar_t* reply_event_prefix = L"qsw_e_1269752144_";
inline constexpr const wchar_t* section_prefix = L"qs_sm_1269752052_";

struct section {
    alignas(16) std::atomic<uint32_t> client_process_id;
    alignas(16) std::atomic<int32_t> function_or_status;
    alignas(16) std::atomic<uint32_t> length;
    alignas(16) uint8_t payload[1048528];
};
static_assert(sizeof(section) == 0x100000);
static_assert(offsetof(section, function_or_status) == 16);
static_assert(offsetof(section, length) == 32);
static_assert(offsetof(section, payload) == 48);

}  // namespace quarven::channel
