// other_host.exe STATE: a host that exits, without uninit, once its library is in that state.
#include <windows.h>

#include <string_view>

#include "system/echo.h"

int main(int argc, char** argv) {
    const std::string_view state = argc == 2 ? argv[1] : "";
    if (init(nullptr) != 0) return 1;
    if (state == "unstarted") return 0;

    start_process_thread();
    if (state == "connecting") return 0;

    if (echo::count_own_answers(1000) != 1000) return 1;
    if (state == "idle") return 0;

    for (int i = 0; i < 20000; ++i) set_speed_limit(i);
    return state == "busy" ? 0 : 2;
}
