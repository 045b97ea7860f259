#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The libFuzzer targets, in a build without the windows.
#
#   scripts/fuzz.sh                  CI: replays every input of fuzz/corpus/<target>/ (the seeds and
#                                    every past finding), then mutates from them with a fixed seed
#                                    and number of runs, so a green run stays green.
#   scripts/fuzz.sh explore [SECONDS] [TARGET...]
#                                    Looks for new faults: a random seed, SECONDS per target (300 by
#                                    default), a corpus kept in build/fuzz/explored/ from one run to
#                                    the next. A finding is kept in build/fuzz/findings/<target>/;
#                                    commit it to fuzz/corpus/<target>/ with its fix.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh

# Runs per target in CI: each takes some 5 to 20 seconds on one core.
declare -A ci_runs=([parse_fuzz]=300000 [format_fuzz]=2000000 [study_file_fuzz]=1000000)
ci_seed=20260103
targets=(parse_fuzz format_fuzz study_file_fuzz)

mode=${1:-ci}
[ $# -eq 0 ] || shift
case $mode in
  ci) ;;
  explore)
    seconds=${1:-300}
    [ $# -eq 0 ] || shift
    [ $# -eq 0 ] || targets=("$@")
    ;;
  *)
    echo "usage: scripts/fuzz.sh [explore [SECONDS] [TARGET...]]" >&2
    exit 2
    ;;
esac

# Qt's hashes take a random seed at start, so the code a document runs through would too.
export QT_HASH_SEED=0

run_quietly cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"

for target in "${targets[@]}"; do
  binary=./build/fuzz/fuzz/$target
  findings=build/fuzz/findings/$target
  mkdir -p "$findings"
  options=(-print_final_stats=1 -reload=0 -artifact_prefix="$findings/")
  [ ! -f "fuzz/$target.dict" ] || options+=("-dict=fuzz/$target.dict")
  # by name, so the order the inputs are loaded in is the same on every file system
  committed=()
  while IFS= read -r -d '' file; do committed+=("$file"); done \
    < <(find "fuzz/corpus/$target" -type f -print0 | LC_ALL=C sort -z)
  log=$(mktemp)
  if [ "$mode" = ci ]; then
    if ! "$binary" "${committed[@]}" >"$log" 2>&1; then
      grep -v -E '^#[0-9]+' "$log" >&2
      echo "$target: AN INPUT OF fuzz/corpus/$target/ FAILS AGAIN (named above)" >&2
      exit 1
    fi
    work=$(mktemp -d)
    # Comparisons' operands guide no mutation: some are addresses, which differ from run to run.
    options+=(-seed="$ci_seed" -runs="${ci_runs[$target]}" -use_cmp=0)
  else
    work=build/fuzz/explored/$target
    mkdir -p "$work"
    seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
    options+=(-seed="$seed" -max_total_time="$seconds")
    echo "$target: seed $seed, $seconds s"
  fi
  # libFuzzer writes what it keeps into the first folder; the committed inputs are only read
  list=$(mktemp)
  (IFS=,; printf '%s' "${committed[*]}") >"$list"
  if "$binary" "${options[@]}" -seed_inputs="@$list" "$work" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    coverage=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | grep -o -E 'cov: [0-9]+ ft: [0-9]+' || true)
    echo "$target: ${#committed[@]} committed inputs pass; ${runs:-?} runs, ${coverage:-cov: ?}, no findings"
    [ "$mode" = explore ] || rm -rf "$work"
    rm -f "$log" "$list"
  else
    # The report without libFuzzer's progress lines, then where the input that failed is kept.
    grep -v -E '^#[0-9]+' "$log" >&2
    echo "$target: FOUND A FAILURE; the input is in $findings/ (commit it to fuzz/corpus/$target/" \
      "with its fix)" >&2
    exit 1
  fi
done
