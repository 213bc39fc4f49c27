// The heap traffic of this program, which is linked with malloc, calloc and free wrapped.
#pragma once

namespace allocations {

extern long made;
extern long live;
// When above 0, counts the calls of calloc down and fails the one that reaches 0.
extern long fail_in;

}  // namespace allocations
