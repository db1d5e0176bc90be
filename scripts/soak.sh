#!/usr/bin/env bash
# The long random play under AddressSanitizer and UBSan: builds the
# sanitizer build (build/test-address) if needed, runs tarvelle_soak for
# FRAMES frames with each seed, at most JOBS at once, and sums what the runs
# covered. Exits non-zero if any run found something; its output names the
# segment to run again.
#
#   scripts/soak.sh [FRAMES] [JOBS] SEED...
#   scripts/soak.sh 250000 4 1 2 3 4      # 1,000,000 frames in all
set -uo pipefail
cd "$(dirname "$0")/.."
frames=${1:-50000}
jobs=${2:-4}
shift 2 2>/dev/null || shift $#
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1)

dir=build/test-address
. scripts/long-run-common.sh
build_for_long_run address -O1 "$dir" tarvelle_soak || { echo "soak: the build failed"; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
start=$(date +%s)
status=0
running=0
for seed in "${seeds[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  "$dir/tests/soak/tarvelle_soak" --frames "$frames" --seed "$seed" >"$out/$seed.txt" 2>"$out/$seed.err" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
end=$(date +%s)

for seed in "${seeds[@]}"; do
  if [ -s "$out/$seed.err" ]; then
    echo "=== seed $seed found something ==="
    cat "$out/$seed.err"
    status=1
  fi
done
echo "# seeds ${seeds[*]}, $frames frames each, $((end - start)) s"
cat "$out"/*.txt | awk '!/^#/ { sum[$1] += $2 } END { for (k in sum) print k, sum[k] }' | sort
exit $status
