#include <windows.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A crash on any thread ends the run at once, with no dialog to wait in.
LONG WINAPI fail_on_crash(EXCEPTION_POINTERS* crash) {
    std::fprintf(stderr, "crash: exception %08lX at %p\n", crash->ExceptionRecord->ExceptionCode,
                 crash->ExceptionRecord->ExceptionAddress);
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

// Tests choose their expectations by GetACP, so a run must really have the code page it asked for.
bool has_wanted_code_page() {
    const char* wanted = std::getenv("QUARVEN_CODE_PAGE");
    return !wanted || std::strtoul(wanted, nullptr, 10) == GetACP();
}

}  // namespace

int main(int argc, char** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    SetUnhandledExceptionFilter(fail_on_crash);
    if (!has_wanted_code_page()) {
        std::fprintf(stderr, "the system code page is %u, not the one asked for\n", GetACP());
        return 1;
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
