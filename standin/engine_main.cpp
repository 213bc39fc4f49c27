// standin_engine.exe HOST-PROCESS-ID: an engine that speaks the channel and downloads nothing.
#include <thread>

#include "standin/channel_server.h"
#include "standin/engine_process.h"
#include "standin/environment.h"
#include "standin/script_client.h"
#include "standin/simulation.h"

namespace {

// A host that crashes, or exits without uninit, must not leave its engine behind.
void end_with(DWORD host_id) {
    const quarven::unique_handle host(OpenProcess(SYNCHRONIZE, FALSE, host_id));
    if (host) WaitForSingleObject(host.get(), INFINITE);
    TerminateProcess(GetCurrentProcess(), 0);
}

[[noreturn]] void serve() {
    standin::channel_server channel;
    standin::simulation simulation;
    std::optional<standin::script_client> script;
    const std::string pipe_name = standin::environment(standin::script_variable);
    if (!pipe_name.empty()) script.emplace(pipe_name);

    const quarven::unique_handle ready = standin::ready_event(GetCurrentProcessId());
    SetEvent(ready.get());
    for (;;) {
        const standin::request asked = channel.receive();
        const auto scripted = script ? script->consult(asked) : std::nullopt;
        channel.send(scripted ? *scripted : simulation.answer(asked));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) return 2;
    std::thread(end_with, std::stoul(argv[1])).detach();
    serve();
} catch (const std::exception&) {
    return 1;
}
