#include "foundation/process_wide.h"

#include <windows.h>

// Documented, but declared in no Windows header.
extern "C" BOOLEAN NTAPI RtlDllShutdownInProgress();

namespace quarven {

bool process_is_ending() {
    return RtlDllShutdownInProgress();
}

}  // namespace quarven
