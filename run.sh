#!/usr/bin/env bash
# Installs what is missing, builds the game (and nothing else: no tests, no
# benchmarks) and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh game
cmake -S . -B build/game -DCMAKE_BUILD_TYPE=Release -DTARVELLE_TESTS=OFF -DTARVELLE_BENCH=OFF >/dev/null
cmake --build build/game -j"$(nproc)" --target tarvelle images
exec build/game/tarvelle
