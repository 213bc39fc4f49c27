// Keeps a DLL's exceptions with the unwinder that is linked into it.
//
// The compiler's start-up code asks GetModuleHandleA whether the process has loaded the shared
// unwinder, as a host built with MinGW's default flags has. If so it registers the DLL's unwind
// tables there, the DLL's own unwinder finds none, and the first exception ends the process. No
// option turns that off, so the linker sends the DLL's calls of GetModuleHandleA here (--wrap), and
// the shared unwinder is never found.
#include <windows.h>

#include <cstring>

using module_lookup = decltype(&GetModuleHandleA);

extern const module_lookup real_lookup asm("___real__imp__GetModuleHandleA@4");
extern const module_lookup wrapped_lookup asm("___wrap__imp__GetModuleHandleA@4");

namespace {

HMODULE WINAPI find_any_but_the_shared_unwinder(const char* name) {
    return name && std::strcmp(name, "libgcc_s_dw2-1.dll") == 0 ? nullptr : real_lookup(name);
}

}  // namespace

constinit const module_lookup wrapped_lookup = find_any_but_the_shared_unwinder;
