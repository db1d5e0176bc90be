#!/usr/bin/env bash
# Installs what is missing, builds the game (and nothing else: no tests, no
# benchmarks) and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")"
# Said first, not after minutes of installing and building: without a
# display the game cannot open its window. It is built all the same.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): the game will be built but cannot" \
       "start here; run ./run.sh in a desktop session (X11 or Wayland) to play." >&2
fi
scripts/install-deps.sh game
cmake -S . -B build/game -DCMAKE_BUILD_TYPE=Release -DTARVELLE_TESTS=OFF -DTARVELLE_BENCH=OFF >/dev/null
cmake --build build/game -j"$(nproc)" --target tarvelle images
exec build/game/tarvelle
