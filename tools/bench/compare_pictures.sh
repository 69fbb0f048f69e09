#!/usr/bin/env bash
# Draws every plot of the sample corpus and of the test plots Debian's hp2xx
# package ships with nyconvert and with hp2xx, and puts the two pictures side
# by side (nyconvert left, hp2xx right), one PNG per plot, in OUTDIR:
#
#   tools/bench/compare_pictures.sh OUTDIR [--build DIR] [--corpus DIR] [--hp-tests DIR] [--size WxH]
#
# Gzipped test plots are unpacked into a temporary folder, never beside the
# originals. A plot one of the two cannot draw gets a panel that says so.
# Needs hp2xx and ImageMagick (both in the package list of scripts/common.sh)
# and a built tree.
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build
corpus=$root/../shared/corpus
hptests=/usr/share/doc/hp2xx/hp-tests
size=800x600
out=
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --corpus) corpus=$2; shift 2 ;;
    --hp-tests) hptests=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "compare_pictures.sh: unknown option $1" >&2; exit 2 ;;
    *) out=$1; shift ;;
  esac
done
[ -n "$out" ] || { echo "usage: compare_pictures.sh OUTDIR [--build DIR] [--corpus DIR] [--hp-tests DIR] [--size WxH]" >&2; exit 2; }
nyconvert=$build/bin/nyconvert
[ -x "$nyconvert" ] || { echo "compare_pictures.sh: $nyconvert is missing (build the tree)" >&2; exit 1; }
for tool in hp2xx montage convert; do
  command -v "$tool" >/dev/null || { echo "compare_pictures.sh: needs $tool (scripts/common.sh installs it)" >&2; exit 1; }
done
[[ $size =~ ^[0-9]+x[0-9]+$ ]] || { echo "compare_pictures.sh: --size takes WIDTHxHEIGHT, not $size" >&2; exit 2; }
width=${size%x*}
height=${size#*x}
mkdir -p "$out" || exit 1

work=$(mktemp -d "${TMPDIR:-/tmp}/nyplot-pictures-XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# The plots to draw: the corpus as it is, the test plots unpacked where
# they are gzipped.
plots=()
if [ -d "$corpus" ]; then
  for f in "$corpus"/*; do
    [ -f "$f" ] && [ "${f##*.}" != md ] && plots+=("$f")
  done
else
  echo "compare_pictures.sh: no corpus at $corpus, drawing the hp2xx test plots only" >&2
fi
if [ -d "$hptests" ]; then
  mkdir -p "$work/hp-tests"
  for f in "$hptests"/*; do
    name=$(basename "$f")
    case $name in
      readme|*.eps|*.eps.gz) continue ;;  # the package's notes and its own pictures
      *.gz) gzip -dc "$f" >"$work/hp-tests/${name%.gz}" && plots+=("$work/hp-tests/${name%.gz}") ;;
      *) plots+=("$f") ;;
    esac
  done
else
  echo "compare_pictures.sh: no hp2xx test plots at $hptests" >&2
fi
[ ${#plots[@]} -gt 0 ] || { echo "compare_pictures.sh: no plots to draw" >&2; exit 1; }

# A grey panel of the picture's size that says why there is no picture.
no_picture() {
  convert -size "$size" xc:'#e0e0e0' -gravity center -pointsize 18 -annotate 0 "$2" "$1" 2>/dev/null
}

# hp2xx sizes its picture in millimetres at a resolution.
dpi=100
mm_wide=$(awk -v p="$width" -v d="$dpi" 'BEGIN { printf "%.2f", p * 25.4 / d }')
mm_high=$(awk -v p="$height" -v d="$dpi" 'BEGIN { printf "%.2f", p * 25.4 / d }')

count=0
for plot in "${plots[@]}"; do
  name=$(basename "$plot")
  ours=$work/ours.png
  theirs=$work/theirs.png
  rm -f "$ours" "$theirs"
  if ! timeout 120 "$nyconvert" "$plot" "$ours" --size "$size" >"$work/ours.log" 2>&1 || [ ! -s "$ours" ]; then
    no_picture "$ours" "nyconvert: $(head -c 120 "$work/ours.log" | tr '\n' ' ')"
  fi
  if ! timeout 120 hp2xx -q -m png -d "$dpi" -w "$mm_wide" -h "$mm_high" -f "$theirs" "$plot" \
      >"$work/theirs.log" 2>&1 </dev/null || [ ! -s "$theirs" ]; then
    no_picture "$theirs" "hp2xx: $(head -c 120 "$work/theirs.log" | tr '\n' ' ')"
  fi
  # hp2xx draws the plot's own size; both panels get the same frame.
  convert "$theirs" -background white -gravity center -resize "${size}>" -extent "$size" "$theirs" 2>/dev/null
  if montage -label nyconvert "$ours" -label hp2xx "$theirs" -tile 2x1 -geometry +6+6 -background '#f4f4f4' \
      -title "$name" -pointsize 16 "$out/$name.png" 2>"$work/montage.log"; then
    count=$((count + 1))
  else
    echo "compare_pictures.sh: $name: $(cat "$work/montage.log")" >&2
  fi
done
echo "$count side-by-side pictures in $out"
