#pragma once

namespace quarven {

// True once the process has begun to end, as opposed to this library being unloaded from it.
bool process_is_ending();

// The one T of the process: made by the first caller, destroyed when the library is unloaded.
// When the whole process ends it is left alone, because Windows has by then killed the other
// threads wherever they stood, perhaps halfway through changing it.
template <class T>
T& process_wide() {
    static union holder {
        holder() : object() {}
        ~holder() {
            if (!process_is_ending()) object.~T();
        }
        T object;
    } instance;
    return instance.object;
}

}  // namespace quarven
