#!/usr/bin/env bash
# Installs what is missing, builds and runs every test three ways: a plain
# build, AddressSanitizer with UBSan, and ThreadSanitizer. Exits non-zero if
# any build or test fails.
set -uo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test || exit 1

jobs=$(nproc)
sup="$PWD/tests/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$sup/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$sup/tsan.supp"

# The tests that need a real window run on an Xvfb of our own, which only
# holders of its cookie can reach, whatever display this terminal has: no
# test opens a window on the desktop, and the real-window path is tested
# where there is no desktop at all. The other tests never reach a display.
xvfb_dir=$(mktemp -d)
xvfb_pid=""
stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  rm -rf "$xvfb_dir"
}
trap stop_xvfb EXIT
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
touch "$xvfb_dir/auth"
# Xvfb takes every cookie of the file, whatever display it is listed for.
xauth -q -f "$xvfb_dir/auth" add :0 . "$cookie"
Xvfb -displayfd 3 -auth "$xvfb_dir/auth" -nolisten tcp -screen 0 1280x800x24 \
  3>"$xvfb_dir/display" 2>"$xvfb_dir/log" &
xvfb_pid=$!
# Xvfb writes the number of the display it took once it accepts clients.
until [ -s "$xvfb_dir/display" ]; do
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "=== Xvfb did not start; the tests of the real window cannot run ==="
    cat "$xvfb_dir/log"
    exit 1
  fi
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$xvfb_dir/display")"
export XAUTHORITY="$xvfb_dir/auth"
unset WAYLAND_DISPLAY
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"

# gold links the many test programs faster than the default linker.
linker=()
command -v ld.gold >/dev/null 2>&1 && linker=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold)

# build KIND DIR [CMAKE ARGS...]: configures and builds one sanitizer kind
# (none, address, thread) in DIR; TARGETS, when set, names what to build.
build() {
  local kind=$1 dir=$2
  shift 2
  local bench=OFF optimise="-O1"
  if [ "$kind" = none ]; then bench=ON; optimise="-O2"; fi
  # Line tables are enough for sanitizer reports and much cheaper to build
  # and link than full debug information.
  cmake -S . -B "$dir" -DTARVELLE_SANITIZE="$kind" -DTARVELLE_TESTS=ON -DTARVELLE_BENCH="$bench" \
        -DTARVELLE_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimise -g1 -DNDEBUG" \
        "${linker[@]}" "$@" >/dev/null \
    && cmake --build "$dir" -j"$jobs" ${TARGETS:+--target $TARGETS}
}

status=0
for kind in none address thread; do
  dir="build/test-$kind"
  echo "=== build: sanitizer $kind ==="
  if ! build "$kind" "$dir"; then
    echo "=== build failed: sanitizer $kind ==="
    status=1
    continue
  fi
  echo "=== tests: sanitizer $kind ==="
  (cd "$dir" && ctest --output-on-failure -j"$jobs" --timeout 300) || status=1
done

# The sanitizer builds leave the block cache out, so that they see every
# allocation; players run with it. The computer player's tests, its search
# threads and the cache's own run once more under ThreadSanitizer with the
# cache in, as the game ships it.
cache_tests="Playing_CPU_Driver_test Playing_CPU_TwoOpponents_test Playing_CPU_Evaluation_Search_test"
cache_tests="$cache_tests Utility_VLArray_BlockCache_test"
echo "=== build: sanitizer thread, block cache in ==="
if TARGETS="$cache_tests" build thread build/test-thread-cache -DTARVELLE_BLOCK_CACHE=ON; then
  echo "=== tests: sanitizer thread, block cache in ==="
  (cd build/test-thread-cache \
     && ctest --output-on-failure -j"$jobs" --timeout 300 -L "^(${cache_tests// /|})\$") || status=1
else
  echo "=== build failed: sanitizer thread, block cache in ==="
  status=1
fi
exit $status
