#!/usr/bin/env bash
# Watches whole battles between two computer opponents at the strongest
# level, headless, through the real program (tests/long/observe_battles.cpp),
# and adds up what the runs printed.
#
#   scripts/observe-battles.sh [thread|none] [GAMES] [PROCESSES] [SEED]
#
# thread (the default): a ThreadSanitizer build, GAMES games (default 100)
# shared out over PROCESSES processes run side by side (default 3), each
# with a seed of its own; any sanitizer report fails the run.
# none: a plain optimised build, one process, resident memory read after
# the 10th game and after the last (GAMES at least 10), which must be within
# 10% of each other.
#
# Builds in build/observe-KIND with at most 4 jobs. Exits non-zero when a
# run fails or memory grows.
set -uo pipefail
cd "$(dirname "$0")/.."

kind=${1:-thread}
games=${2:-100}
processes=${3:-3}
seed=${4:-1}
case "$kind" in
  thread) optimise="-O1" ;;
  none) optimise="-O2"; processes=1 ;;
  *) echo "usage: $0 [thread|none] [GAMES] [PROCESSES] [SEED]" >&2; exit 2 ;;
esac
if [ "$kind" = none ] && [ "$games" -lt 10 ]; then
  echo "the memory run needs at least 10 games" >&2
  exit 2
fi

dir="build/observe-$kind"
. scripts/long-run-common.sh
build_for_long_run "$kind" "$optimise" "$dir" observe_battles || { echo "the build failed"; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
started=$(date +%s)
pids=()
for ((k = 0; k < processes; ++k)); do
  share=$(( games / processes + (k < games % processes ? 1 : 0) ))
  [ "$share" -gt 0 ] || continue
  extra=()
  [ "$kind" = none ] && extra=(--rss-after 10 --rss-after "$share")
  "$dir/tests/long/observe_battles" --games "$share" --seed $((seed + k)) "${extra[@]}" \
    >"$out/$k.out" 2>"$out/$k.err" &
  pids+=($!)
done
status=0
for k in "${!pids[@]}"; do
  wait "${pids[$k]}" || { status=1; echo "=== run $k failed ==="; cat "$out/$k.out"; tail -n 40 "$out/$k.err"; }
done
wall=$(( $(date +%s) - started ))

sum() { cat "$out"/*.out | sed -n "s/^$1//p" | awk '{ s += $1 } END { print s + 0 }'; }
echo "games: $(sum 'games: ')"
echo "frames: $(sum 'frames: ')"
echo "searches: started $(sum 'searches: started '), finished $(cat "$out"/*.out | sed -n 's/.*finished \([0-9]*\).*/\1/p' | awk '{ s += $1 } END { print s + 0 }'), abandoned $(cat "$out"/*.out | sed -n 's/.*abandoned \([0-9]*\).*/\1/p' | awk '{ s += $1 } END { print s + 0 }')"
# A report that halted its process never reached the program's own count.
reports=$(cat "$out"/*.err | grep -c '^SUMMARY: ')
echo "sanitizer reports: $reports"
grep -h "^resident memory" "$out"/*.out
echo "wall time: ${wall} s over ${#pids[@]} processes"
[ "$reports" -eq 0 ] || status=1

if [ "$kind" = none ]; then
  tenth=$(sed -n 's/^resident memory after game 10: \([0-9]*\) kB.*/\1/p' "$out/0.out")
  last=$(sed -n "s/^resident memory after game $games: \([0-9]*\) kB.*/\1/p" "$out/0.out")
  if [ -z "$tenth" ] || [ -z "$last" ] || [ $(( 100 * (last - tenth) )) -gt $(( 10 * tenth )) ] ||
     [ $(( 100 * (tenth - last) )) -gt $(( 10 * tenth )) ]; then
    echo "resident memory did not stay within 10%"
    status=1
  fi
fi
exit $status
