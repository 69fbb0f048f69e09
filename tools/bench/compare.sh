#!/usr/bin/env bash
# Times nyconvert against hp2xx, whole process against whole process, on two
# real plots and a generated one of a million segments, at 1181 x 835 and at
# 4000 x 2828 pixels (hp2xx at 150 dpi and the same width), and prints the
# median wall time of each and how many times faster nyconvert is.
#
#   tools/bench/compare.sh [--runs N] [--build DIR] [--corpus DIR]
#
# The two programs run in turn, so that both see the same machine load.
# Needs hp2xx (in the package list of scripts/common.sh) and a built tree.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
runs=5
build=$root/build
corpus=$root/../shared/corpus
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --corpus) corpus=$2; shift 2 ;;
    -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "compare.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done

nyconvert=$build/bin/nyconvert
for tool in "$nyconvert" "$(command -v hp2xx || true)"; do
  if [ ! -x "$tool" ]; then
    echo "compare.sh: needs nyconvert (build the tree) and hp2xx (scripts/common.sh installs it)" >&2
    exit 1
  fi
done
for plot in sv_composition100.hpgl ezdxf_GB01_Stahlbau.plt; do
  if [ ! -f "$corpus/$plot" ]; then
    echo "compare.sh: $corpus/$plot is missing (--corpus names the folder of sample plots)" >&2
    exit 1
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/nyplot-compare-XXXXXX")
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# 100 000 pen-up moves each followed by a pen-down of 10 pairs: a random walk
# of short strokes over a 25 x 17.5 cm plot, about 11 MB of plain text. The
# walk turns back at the edges, as a drawing stays on its sheet.
generate_million() {
  awk 'function step(v, limit) { seed = (seed * 16807) % 2147483647; v += seed % 401 - 200
                                 if (v < 0) v = -v; if (v > limit) v = 2 * limit - v; return v }
       BEGIN { seed = 12345; printf "IN;SP1;PA;"
               for (i = 0; i < 100000; i++) {
                 seed = (seed * 16807) % 2147483647; x = seed % 10000
                 seed = (seed * 16807) % 2147483647; y = seed % 7000
                 printf "PU%d,%d;PD", x, y
                 for (j = 0; j < 10; j++) { x = step(x, 9999); y = step(y, 6999); printf "%s%d,%d", (j ? "," : ""), x, y }
                 printf ";\n" }
               printf "PU;SP0;\n" }'
}
generate_million >"$work/million_segments.hpgl"

# Wall seconds of one run of the command, its output thrown away.
wall_time() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || { echo "compare.sh: failed: $*" >&2; exit 1; }
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-28s %-10s %12s %12s %8s\n' plot size "nyconvert ms" "hp2xx ms" faster
for plot in "$corpus/sv_composition100.hpgl" "$corpus/ezdxf_GB01_Stahlbau.plt" "$work/million_segments.hpgl"; do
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
