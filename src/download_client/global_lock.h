#pragma once

#include "foundation/critical_section.h"
#include "foundation/process_wide.h"

namespace quarven {

// Guards which worker exists, its link pointer, the client count and all of a post.
//
// An export also holds it from reserving an id until its request is queued, and a restart holds it
// while it drops the queue and empties the stores. So a request and its reservation always end
// together, and none is answered into stores that have given its id to another.
//
// It is taken before any other lock, and nobody waits for the worker or the engine while holding
// it.
inline critical_section& global_lock() {
    struct lock : critical_section {};
    return process_wide<lock>();
}

}  // namespace quarven
