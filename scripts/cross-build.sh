# Building for 32-bit Windows. Sourced, from the project's root, by dev and the scripts of its jobs.

source scripts/debian.sh

# cross_configure [CMAKE-ARG…]: sets up build/.
cross_configure() {
    ensure_packages cmake ninja-build g++-mingw-w64-i686-posix googletest
    if (($#)) || [[ ! -f build/build.ninja ]]; then cmake --preset win32 "$@"; fi
}

# cross_build TARGET…
cross_build() {
    cross_configure
    cmake --build --preset win32 --target "$@"
}
