#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "foundation/handles.h"
#include "standin/environment.h"
#include "standin/exchange.h"
#include "standin/script_pipe.h"

namespace standin {

// Who sent a request is left out, so that an expectation is just {function, payload}.
inline bool operator==(const request& a, const request& b) {
    return a.function == b.function && a.payload == b.payload;
}
void PrintTo(const bytes& value, std::ostream* out);
void PrintTo(const request& value, std::ostream* out);

// A request that the engine has yet to answer, and what its process can be told to do meanwhile.
class open_request : public request {
public:
    open_request(request asked, HANDLE pipe) : request(std::move(asked)), pipe_(pipe) {}

    // The start of a mapping that the client made. Both fail when it is missing or too small.
    std::optional<bytes> read_mapping(const std::string& name, uint32_t size) const;
    bool fill_mapping(const std::string& name, const bytes& contents) const;
    // Makes a mapping of the engine's own, which lasts until the next, and answers its name.
    std::string offer_mapping(const bytes& contents) const;

private:
    std::optional<bytes> command(order what, const bytes& arguments) const;

    HANDLE pipe_;
};

// Directs the stand-in engines that this process starts while it exists, one after another: it sees
// every request, and decides the answers. What it has no answer for is left to the simulation.
class engine_script {
public:
    // Runs on the script's own thread. Giving no reply leaves the request to the simulation.
    using responder = std::function<std::optional<reply>(const open_request&)>;

    engine_script();
    ~engine_script();

    // Each holds for every later request of that engine function, until another replaces it.
    void on(int32_t function, responder respond);
    void answer(int32_t function, const bytes& payload) { answer_raw(function, {payload}); }
    void answer_raw(int32_t function, const reply& words_and_payload);
    void fail(int32_t function) { answer_raw(function, {.payload = {}, .status_word = -1}); }
    void simulate(int32_t function) { on(function, nullptr); }

    // The engine takes a request of that function and keeps its client waiting until resume.
    void stall(int32_t function);
    [[nodiscard]] bool wait_until_stalled();
    void resume();

    // Ends the engine's process without warning, and any stall with it.
    void kill();

    // Hands over the requests that have arrived since the last call, oldest first.
    std::vector<request> take_requests();
    // Waits for that request to arrive and leaves it out of those handed over.
    [[nodiscard]] bool wait_and_drop(const request& awaited);

private:
    void serve_engines();
    void serve_request();
    responder admit(const request& asked);

    const std::string pipe_name_;
    const scoped_variable variable_{script_variable, pipe_name_};
    const quarven::unique_handle pipe_;

    std::mutex lock_;  // Guards the six below.
    std::condition_variable changed_;
    std::map<int32_t, responder> responders_;
    std::vector<request> requests_;
    std::optional<int32_t> stalled_function_;
    bool stalling_ = false;
    quarven::unique_handle engine_;

    std::atomic<bool> ending_{false}, ended_{false};
    std::thread thread_;
};

}  // namespace standin
