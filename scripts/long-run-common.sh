# Sourced by the scripts of long runs (soak.sh, observe-battles.sh) from the
# top of the sources: builds one program of a test build and sets what every
# run needs, so that both run their programs as the suite does.

# build_for_long_run SANITIZER OPTIMISE DIR TARGET: configures DIR (with the
# tests, without the benches, warnings as errors) if needed and builds TARGET
# with at most 4 jobs, since long runs share the machine.
build_for_long_run() {
  local linker=()
  command -v ld.gold >/dev/null 2>&1 && linker=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold)
  cmake -S . -B "$3" -DTARVELLE_SANITIZE="$1" -DTARVELLE_TESTS=ON -DTARVELLE_BENCH=OFF \
    -DTARVELLE_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$2 -g1 -DNDEBUG" "${linker[@]}" >/dev/null || return 1
  cmake --build "$3" -j4 --target "$4" >/dev/null
}

# The sanitizers' settings of the suite, and a headless kit with no way to a
# display.
sup="$PWD/tests/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$sup/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$sup/tsan.supp"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TARVELLE_HEADLESS=1
unset DISPLAY WAYLAND_DISPLAY
