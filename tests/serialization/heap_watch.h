#pragma once

// Watches this program's heap from its construction on. One at a time, on one thread.
class heap_watch {
public:
    heap_watch();
    ~heap_watch();

    // Of any kind, freed or not.
    int allocations() const;
    // The arrays of records, which come from calloc.
    int arrays_made() const;
    int arrays_alive() const;

    // Memory runs out after that many more arrays.
    void allow_arrays(int count);
};
