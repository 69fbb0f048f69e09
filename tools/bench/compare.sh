#!/usr/bin/env bash
# Times nyconvert against hp2xx, whole process against whole process, on two
# real plots and generated ones of a million and ten million segments, at 1181 x 835 and at
# 4000 x 2828 pixels (hp2xx at 150 dpi and the same width), and prints the
# median wall time of each and how many times faster nyconvert is. Then
# times 1000 small generated plots converted by one nyconvert --output-dir
# run (as many at a time as there are cores) against a shell loop of single
# nyconvert runs, and checks that both made the same pictures.
#
#   tools/bench/compare.sh [--runs N] [--batch-runs N] [--only hp2xx|batch]
#                          [--build DIR] [--corpus DIR]
#
# --runs is the runs of each hp2xx case (5), --batch-runs those of the batch
# case (3). The programs run in turn, so that both see the same machine
# load. Needs hp2xx (in the package list of scripts/common.sh) and a built
# tree; the first line says which build type it measures.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
runs=5
batch_runs=3
only=
build=$root/build
corpus=$root/../shared/corpus
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --batch-runs) batch_runs=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --corpus) corpus=$2; shift 2 ;;
    -h|--help) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "compare.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
case $only in
  ''|hp2xx|batch) ;;
  *) echo "compare.sh: --only takes hp2xx or batch" >&2; exit 2 ;;
esac

# A figure of a Debug build is no figure of the program: say which it is.
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
echo "compare.sh: build type ${build_type:-none} in $build, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"

nyconvert=$build/bin/nyconvert
if [ ! -x "$nyconvert" ]; then
  echo "compare.sh: needs nyconvert (build the tree)" >&2
  exit 1
fi
if [ "$only" != batch ]; then
  if ! command -v hp2xx >/dev/null; then
    echo "compare.sh: needs hp2xx (scripts/common.sh installs it)" >&2
    exit 1
  fi
  for plot in sv_composition100.hpgl ezdxf_GB01_Stahlbau.plt; do
    if [ ! -f "$corpus/$plot" ]; then
      echo "compare.sh: $corpus/$plot is missing (--corpus names the folder of sample plots)" >&2
      exit 1
    fi
  done
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/nyplot-compare-XXXXXX")
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# 100 000 pen-up moves each followed by a pen-down of 10 pairs: a random walk
# of short strokes over a 25 x 17.5 cm plot, about 11 MB of plain text. The
# walk turns back at the edges, as a drawing stays on its sheet. With a
# count, that many pen-up moves: 1000000 make ten million segments (112 MB).
generate_million() {
  awk -v polylines="${1:-100000}" 'function step(v, limit) { seed = (seed * 16807) % 2147483647; v += seed % 401 - 200
                                 if (v < 0) v = -v; if (v > limit) v = 2 * limit - v; return v }
       BEGIN { seed = 12345; printf "IN;SP1;PA;"
               for (i = 0; i < polylines; i++) {
                 seed = (seed * 16807) % 2147483647; x = seed % 10000
                 seed = (seed * 16807) % 2147483647; y = seed % 7000
                 printf "PU%d,%d;PD", x, y
                 for (j = 0; j < 10; j++) { x = step(x, 9999); y = step(y, 6999); printf "%s%d,%d", (j ? "," : ""), x, y }
                 printf ";\n" }
               printf "PU;SP0;\n" }'
}

# Wall seconds of one run of the command, its output thrown away.
wall_time() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || { echo "compare.sh: failed: $*" >&2; exit 1; }
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

compare_with_hp2xx() {
generate_million >"$work/million_segments.hpgl"
generate_million 1000000 >"$work/ten_million_segments.hpgl"
printf '%-28s %-10s %12s %12s %8s\n' plot size "nyconvert ms" "hp2xx ms" faster
for plot in "$corpus/sv_composition100.hpgl" "$corpus/ezdxf_GB01_Stahlbau.plt" "$work/million_segments.hpgl" \
            "$work/ten_million_segments.hpgl"; do
  for size in 1181x835 4000x2828; do
    width=${size%x*}
    height=${size#*x}
    # hp2xx sizes its picture in millimetres at the given resolution.
    mm_wide=$(awk -v p="$width" 'BEGIN { printf "%.2f", p * 25.4 / 150 }')
    mm_high=$(awk -v p="$height" 'BEGIN { printf "%.2f", p * 25.4 / 150 }')
    ours=()
    theirs=()
    # One warm-up each, then the two in turn.
    wall_time "$nyconvert" "$plot" "$work/ours.png" --size "$size" >/dev/null
    wall_time hp2xx -q -m png -d 150 -w "$mm_wide" -h "$mm_high" -f "$work/theirs.png" "$plot" >/dev/null
    for ((run = 0; run < runs; run++)); do
      ours+=("$(wall_time "$nyconvert" "$plot" "$work/ours.png" --size "$size")")
      theirs+=("$(wall_time hp2xx -q -m png -d 150 -w "$mm_wide" -h "$mm_high" -f "$work/theirs.png" "$plot")")
    done
    our_median=$(printf '%s\n' "${ours[@]}" | median)
    their_median=$(printf '%s\n' "${theirs[@]}" | median)
    ratio=$(awk -v a="$our_median" -v b="$their_median" 'BEGIN { printf "%.2f", b / a }')
    short=""
    awk -v r="$ratio" 'BEGIN { exit !(r < 3) }' && short="  below 3x"
    printf '%-28s %-10s %12.1f %12.1f %7sx%s\n' "$(basename "$plot")" "$size" \
      "$(awk -v v="$our_median" 'BEGIN { print v / 1000 }')" "$(awk -v v="$their_median" 'BEGIN { print v / 1000 }')" \
      "$ratio" "$short"
  done
done
}

# 1000 small plots, each 20 strokes of 10 segments wandering over a 25 x
# 17.5 cm plot in one of six pens, and a label: drawings of a moment each,
# where starting a process is most of a single conversion.
generate_small_plots() {
  awk -v folder="$1" '
    function rnd(limit) { seed = (seed * 16807) % 2147483647; return seed % limit }
    function step(v, limit) { v += rnd(801) - 400; if (v < 0) v = -v; if (v > limit) v = 2 * limit - v; return v }
    BEGIN { seed = 4711
      for (p = 0; p < 1000; p++) {
        file = sprintf("%s/plot%04d.hpgl", folder, p)
        printf "IN;SP%d;PA;", p % 6 + 1 > file
        for (s = 0; s < 20; s++) {
          x = rnd(10000); y = rnd(7000)
          printf "PU%d,%d;PD", x, y > file
          for (j = 0; j < 10; j++) {
            x = step(x, 9999); y = step(y, 6999)
            printf "%s%d,%d", (j ? "," : ""), x, y > file
          }
          printf ";\n" > file
        }
        printf "PU500,500;SI0.3,0.4;LBPlot %d\003PU;SP0;\n", p > file
        close(file)
      } }'
}

# Each plot by a nyconvert of its own, one after the other.
shell_loop() {
  local plot
  for plot in "$work"/small/*.hpgl; do
    "$nyconvert" "$plot" "$work/loop/$(basename "$plot" .hpgl).png" --size 1181x835 || return 1
  done
}

one_batch() { "$nyconvert" "$work"/small/*.hpgl --output-dir "$work/batch" --size 1181x835; }

compare_batch_with_loop() {
  mkdir -p "$work/small" "$work/loop" "$work/batch"
  generate_small_plots "$work/small"
  local loops=() batches=() run
  # One warm-up each, then the two in turn.
  wall_time shell_loop >/dev/null
  wall_time one_batch >/dev/null
  for ((run = 0; run < batch_runs; run++)); do
    loops+=("$(wall_time shell_loop)")
    batches+=("$(wall_time one_batch)")
  done
  local loop_median batch_median ratio short=""
  loop_median=$(printf '%s\n' "${loops[@]}" | median)
  batch_median=$(printf '%s\n' "${batches[@]}" | median)
  ratio=$(awk -v a="$batch_median" -v b="$loop_median" 'BEGIN { printf "%.1f", b / a }')
  awk -v r="$ratio" 'BEGIN { exit !(r < 8) }' && short="  below 8x"
  local differing
  differing=$(cd "$work/loop" && for picture in *.png; do cmp -s "$picture" "../batch/$picture" || echo "$picture"; done | wc -l)
  printf '\n%-44s %14s %12s %8s\n' "1000 small plots, 1181x835 PNG" "shell loop ms" "batch ms" faster
  printf '%-44s %14.1f %12.1f %7sx%s\n' "nyconvert --output-dir (-j $(nproc)) vs loop" \
    "$(awk -v v="$loop_median" 'BEGIN { print v / 1000 }')" "$(awk -v v="$batch_median" 'BEGIN { print v / 1000 }')" \
    "$ratio" "$short"
  if [ "$differing" -ne 0 ]; then
    echo "compare.sh: $differing of the batch's pictures differ from the single runs' ones" >&2
    exit 1
  fi
}

[ "$only" = batch ] || compare_with_hp2xx
if [ "$only" != hp2xx ] && [ "$batch_runs" -gt 0 ]; then compare_batch_with_loop; fi
