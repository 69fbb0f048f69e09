#!/usr/bin/env bash
# Converts mutated copies of real plots, each into an output format drawn
# at random, with nyconvert, and counts what went wrong:
#
#   tools/fuzz/mutation_run.sh [COUNT] [--build DIR] [--plots DIR] [--timeout SECONDS]
#                              [--seed N] [--jobs N] [--keep DIR]
#
# COUNT mutated plots (default 5000) from the plots in ../shared/corpus,
# samples/ and tests/data/fuzz/interpreter (--plots: another folder), each
# converted once with a timeout (default 30 s), at a picture size, turn and
# stretch drawn at random as well. Every conversion has a temporary folder
# and an output folder of its own, the output folder holding an earlier
# file of the output's name. Counted:
#
#   crashes      ended by a signal (SIGSEGV, SIGABRT ...)
#   timeouts     still running at the timeout
#   temp left    files left in the temporary folder
#   beside left  files beside the output other than the output itself
#   failures     exit 1: the plot or the output was refused, with a message
#   failed left  failures that did not leave the earlier file as it was
#   silent       failures without a message on standard error
#   unwritten    successes (exit 0) that left the earlier file or an empty one
#   odd exits    any other exit status
#
# The inputs of every conversion counted as wrong are kept in the --keep
# folder (default build/mutation-run/kept) with the command and its
# standard error. The same seed draws the same plots, mutations and
# formats. The exit status is 1 when anything was counted as wrong.
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
count=5000
build=$root/build
plots=
timeout=30
seed=1
jobs=${NYPLOT_JOBS:-$(nproc 2>/dev/null || echo 2)}
keep=
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --plots) plots=$2; shift 2 ;;
    --timeout) timeout=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    -h|--help) sed -n '2,28p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "mutation_run.sh: unknown option $1" >&2; exit 2 ;;
    *) count=$1; shift ;;
  esac
done
nyconvert=$build/bin/nyconvert
mutate=$build/bin/mutate_plot
for program in "$nyconvert" "$mutate"; do
  [ -x "$program" ] || { echo "mutation_run.sh: $program is missing (build the tree)" >&2; exit 1; }
done

sources=()
if [ -n "$plots" ]; then
  sources=("$plots")
else
  for folder in "$root/../shared/corpus" "$root/samples" "$root/tests/data/fuzz/interpreter"; do
    [ -d "$folder" ] && sources+=("$folder")
  done
fi
mapfile -t originals < <(find "${sources[@]}" -maxdepth 1 -type f ! -name '*.md' | sort)
[ ${#originals[@]} -gt 0 ] || { echo "mutation_run.sh: no plots in ${sources[*]}" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/nyplot-mutation-XXXXXX")
[ -n "$keep" ] || keep=$build/mutation-run/kept
mkdir -p "$keep" "$work/results"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# Where Qt keeps its runtime files; without it, Qt makes a folder of its
# own in each conversion's temporary folder.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
printf 'the file of before' > "$work/earlier"

# One conversion: its result line goes to results/N.
convert_one() {
  local n=$1 plot=$2 other=$3 format=$4 options=$5
  local dir=$work/run$n
  mkdir -p "$dir/tmp" "$dir/out"
  "$mutate" $((seed * 100003 + n)) "$plot" "$dir/in.plt" "$other"
  local output=$dir/out/picture.$format
  cp "$work/earlier" "$output"
  local status=0
  # shellcheck disable=SC2086 # the options are words
  TMPDIR=$dir/tmp timeout -s KILL "$timeout" "$nyconvert" "$dir/in.plt" "$output" $options \
    > /dev/null 2> "$dir/stderr" || status=$?
  local verdict=ok
  if [ "$status" -eq 137 ]; then
    verdict=timeout
  elif [ "$status" -gt 128 ]; then
    verdict=crash
  fi
  local tempLeft besideLeft failedLeft=0 silent=0 unwritten=0
  tempLeft=$(find "$dir/tmp" -mindepth 1 | wc -l)
  besideLeft=$(find "$dir/out" -mindepth 1 ! -name "picture.$format" | wc -l)
  if [ "$status" -eq 1 ]; then
    cmp -s "$output" "$work/earlier" || failedLeft=1
    [ -s "$dir/stderr" ] || silent=1
  elif [ "$status" -eq 0 ]; then
    # A plot without labels has an empty label text; any picture has bytes.
    if cmp -s "$output" "$work/earlier" || { [ "$format" != txt ] && [ ! -s "$output" ]; }; then unwritten=1; fi
  elif [ "$verdict" = ok ]; then
    verdict=odd
  fi
  # The killed process had no chance to clean up.
  [ "$verdict" = timeout ] && tempLeft=0 besideLeft=0
  echo "$verdict $status $tempLeft $besideLeft $failedLeft $silent $unwritten $format" > "$work/results/$n"
  if [ "$verdict" != ok ] || [ $((tempLeft + besideLeft + failedLeft + silent + unwritten)) -gt 0 ]; then
    local kept=$keep/$n
    mkdir -p "$kept"
    cp "$dir/in.plt" "$kept/in.plt"
    cp "$dir/stderr" "$kept/stderr"
    echo "nyconvert in.plt picture.$format $options   # exit $status, from $(basename "$plot")" > "$kept/command"
  fi
  rm -rf "$dir"
}
export -f convert_one
export work seed timeout nyconvert mutate keep

# The plot, the plot spliced in and the format of each conversion, drawn
# from the seed.
formats=(png bmp svg pdf emf wmf dat txt)
sizes=("" "" "--size 320x240" "--size 3000x2200" "--size 200x1600" "--size 1x1")
turns=("" "" "" "--rotate 90" "--rotate 180 --aniso" "--aniso")
RANDOM=$seed
plan=$work/plan
: > "$plan"
for ((n = 1; n <= count; ++n)); do
  printf '%s\t%s\t%s\t%s\t%s\n' "$n" "${originals[RANDOM % ${#originals[@]}]}" \
    "${originals[RANDOM % ${#originals[@]}]}" "${formats[RANDOM % ${#formats[@]}]}" \
    "${sizes[RANDOM % ${#sizes[@]}]} ${turns[RANDOM % ${#turns[@]}]}" >> "$plan"
done
echo "mutation run: $count mutated plots from ${#originals[@]} originals, seed $seed, timeout ${timeout}s, $jobs at a time"
started=$SECONDS
tr '\t\n' '\0\0' < "$plan" | xargs -0 -n 5 -P "$jobs" bash -c 'convert_one "$@"' _

cat "$work"/results/* | awk -v seconds=$((SECONDS - started)) -v keep="$keep" '
  { runs++; kind[$1]++; if ($2 == 0) done++; if ($2 == 1) failed++; temp += $3 > 0; beside += $4 > 0
    failedLeft += $5; silent += $6; unwritten += $7; format[$8]++ }
  END {
    printf "%d conversions in %d s: %d written, %d refused with exit 1\n", runs, seconds, done, failed
    printf "crashes %d, timeouts %d, temp left %d, beside left %d, failed left %d, silent %d, unwritten %d, odd exits %d\n",
           kind["crash"], kind["timeout"], temp, beside, failedLeft, silent, unwritten, kind["odd"]
    line = "formats:"; for (f in format) line = line " " f " " format[f]; print line
    wrong = kind["crash"] + kind["timeout"] + temp + beside + failedLeft + silent + unwritten + kind["odd"]
    if (wrong > 0) printf "the inputs of what went wrong are in %s\n", keep
    exit wrong > 0
  }'
