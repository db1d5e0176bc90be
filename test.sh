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

status=0
for kind in none address thread; do
  dir="build/test-$kind"
  bench=OFF
  [ "$kind" = none ] && bench=ON
  echo "=== build: sanitizer $kind ==="
  if ! cmake -S . -B "$dir" -DTARVELLE_SANITIZE="$kind" -DTARVELLE_BENCH="$bench" \
         -DTARVELLE_WERROR=ON >/dev/null \
     || ! cmake --build "$dir" -j"$jobs"; then
    echo "=== build failed: sanitizer $kind ==="
    status=1
    continue
  fi
  echo "=== tests: sanitizer $kind ==="
  (cd "$dir" && ctest --output-on-failure -j"$jobs" --timeout 300) || status=1
done
exit $status
