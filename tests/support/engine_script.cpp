#include "support/engine_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "standin/engine_process.h"

namespace standin {
namespace {

constexpr std::chrono::seconds patience{60};

// Unique on the machine, since tests run side by side.
std::string unique_name(const std::string& prefix) {
    static std::atomic<unsigned> count;
    return prefix + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(++count);
}

bytes message(order what, const bytes& arguments = {}) {
    return bytes().u32(static_cast<uint32_t>(what)).raw(arguments);
}

bytes message(const reply& answer) {
    return message(order::reply,
                   bytes().u32(answer.status_word).u32(answer.length_word).record(answer.payload));
}

}  // namespace

void PrintTo(const bytes& value, std::ostream* out) {
    *out << value.size() << " bytes:";
    for (const unsigned char byte : value.data().substr(0, 256)) {
        char digits[4];
        std::snprintf(digits, sizeof digits, " %02X", byte);
        *out << digits;
    }
}

void PrintTo(const request& value, std::ostream* out) {
    *out << "function " << value.function << " with ";
    PrintTo(value.payload, out);
}

std::optional<bytes> open_request::read_mapping(const std::string& name, uint32_t size) const {
    return command(order::read_mapping, bytes().str(name).u32(size));
}

bool open_request::fill_mapping(const std::string& name, const bytes& contents) const {
    return command(order::fill_mapping, bytes().str(name).record(contents)).has_value();
}

std::string open_request::offer_mapping(const bytes& contents) const {
    const std::string name = unique_name("quarven_standin_mapping_");
    EXPECT_TRUE(command(order::offer_mapping, bytes().str(name).record(contents)));
    return name;
}

std::optional<bytes> open_request::command(order what, const bytes& arguments) const {
    send_message(pipe_, message(what, arguments));
    const bytes outcome = receive_message(pipe_);
    byte_reader in(outcome);
    if (!in.u32()) return std::nullopt;
    return in.record();
}

engine_script::engine_script()
    : pipe_name_(unique_name(R"(\\.\pipe\quarven_standin_script_)")),
      pipe_(quarven::null_if_invalid(CreateNamedPipeA(
          pipe_name_.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 65536, 65536, 0, nullptr))) {
    if (!pipe_) throw std::runtime_error("cannot create " + pipe_name_);
    thread_ = std::thread(&engine_script::serve_engines, this);
}

engine_script::~engine_script() {
    ending_ = true;
    resume();
    // A cancellation that comes just before the thread blocks is lost, so it is repeated.
    for (; !ended_; Sleep(1)) CancelIoEx(pipe_.get(), nullptr);
    thread_.join();
}

void engine_script::on(int32_t function, responder respond) {
    const std::lock_guard guard(lock_);
    responders_[function] = std::move(respond);
}

void engine_script::answer_raw(int32_t function, const reply& words_and_payload) {
    on(function, [=](const request&) { return words_and_payload; });
}

void engine_script::stall(int32_t function) {
    const std::lock_guard guard(lock_);
    stalled_function_ = function;
}

bool engine_script::wait_until_stalled() {
    std::unique_lock guard(lock_);
    return changed_.wait_for(guard, patience, [&] { return stalling_; });
}

void engine_script::resume() {
    const std::lock_guard guard(lock_);
    stalled_function_.reset();
    stalling_ = false;
    changed_.notify_all();
}

void engine_script::kill() {
    {
        std::unique_lock guard(lock_);
        ASSERT_TRUE(changed_.wait_for(guard, patience, [&] { return engine_ != nullptr; }))
            << "no engine is running";
        kill_process(std::exchange(engine_, nullptr).get());
    }
    resume();
}

std::vector<request> engine_script::take_requests() {
    const std::lock_guard guard(lock_);
    return std::exchange(requests_, {});
}

bool engine_script::wait_and_drop(const request& awaited) {
    std::unique_lock guard(lock_);
    // From the newest, since it is usually the last to have come.
    const auto find = [&] { return std::find(requests_.rbegin(), requests_.rend(), awaited); };
    if (!changed_.wait_for(guard, patience, [&] { return find() != requests_.rend(); }))
        return false;
    requests_.erase(std::next(find()).base());
    return true;
}

void engine_script::serve_engines() {
    const auto note_engine = [&](HANDLE process) {
        const std::lock_guard guard(lock_);
        engine_.reset(process);
        changed_.notify_all();
    };
    while (!ending_) {
        ULONG engine_id = 0;
        ConnectNamedPipe(pipe_.get(), nullptr);
        GetNamedPipeClientProcessId(pipe_.get(), &engine_id);
        note_engine(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, engine_id));
        try {
            while (!ending_) serve_request();
        } catch (const broken_pipe&) {
            note_engine(nullptr);
        }
        DisconnectNamedPipe(pipe_.get());
    }
    ended_ = true;
}

void engine_script::serve_request() {
    const bytes received = receive_message(pipe_.get());
    byte_reader in(received);
    const int32_t function = in.u32();
    const uint32_t client = in.u32();
    const open_request asked({function, in.record(), client}, pipe_.get());

    const responder respond = admit(asked);
    const std::optional<reply> answer = respond ? respond(asked) : std::nullopt;
    send_message(pipe_.get(), answer ? message(*answer) : message(order::simulate));
}

// Records the request, sits out a stall, and gives the responder that then applies.
engine_script::responder engine_script::admit(const request& asked) {
    std::unique_lock guard(lock_);
    requests_.push_back(asked);
    stalling_ = stalled_function_ == asked.function;
    changed_.notify_all();
    changed_.wait(guard, [&] { return !stalling_; });
    return responders_[asked.function];
}

}  // namespace standin
