#pragma once

#include <windows.h>

namespace quarven {

// Lets processes of low integrity use a kernel object.
bool set_low_integrity_label(HANDLE object);

}  // namespace quarven
