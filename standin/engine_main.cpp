// standin_engine.exe: an engine that speaks the channel and downloads nothing.
#include "standin/channel_server.h"
#include "standin/engine_process.h"
#include "standin/environment.h"
#include "standin/script_client.h"
#include "standin/simulation.h"

int main() try {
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
} catch (const std::exception&) {
    return 1;
}
