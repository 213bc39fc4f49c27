#include <windows.h>

// Runs under the loader lock, so all set-up waits for the first export that needs it.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
    return TRUE;
}
