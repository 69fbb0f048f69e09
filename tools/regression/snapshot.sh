#!/usr/bin/env bash
# Writes every output of a build for a folder of plots, so that two builds
# can be compared byte for byte (tools/regression/differ.sh):
#
#   tools/regression/snapshot.sh OUTDIR [--build DIR] [--plots DIR] [--hairlines]
#
# For each plot: PNG at 800 x 600 and 3000 x 2200, the object file, SVG,
# PDF, EMF, WMF and the label text; for the largest plot also a print run
# (`nyview /P`, with no printer installed it prints to a PDF beside the
# plot). PDF files are compared by the pages pdftoppm draws of them, as
# their bytes carry the time they were made. --hairlines draws every
# output with true line widths off (nyconvert --hairlines, and a settings
# file with [Pen] TrueWidth=0 for the print run).
set -uo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build
plots=$root/../shared/corpus
out=
hairlines=
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --plots) plots=$2; shift 2 ;;
    --hairlines) hairlines=--hairlines; shift ;;
    -h|--help) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "snapshot.sh: unknown option $1" >&2; exit 2 ;;
    *) out=$1; shift ;;
  esac
done
[ -n "$out" ] || { echo "usage: snapshot.sh OUTDIR [--build DIR] [--plots DIR] [--hairlines]" >&2; exit 2; }
nyconvert=$build/bin/nyconvert
nyview=$build/bin/nyview
[ -x "$nyconvert" ] || { echo "snapshot.sh: $nyconvert is missing (build the tree)" >&2; exit 1; }
[ -d "$plots" ] || { echo "snapshot.sh: no folder of plots at $plots" >&2; exit 1; }
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen

# PDF pages as PNG pictures, and the page count, in place of the PDF itself.
pdf_pages() {
  local pdf=$1
  if [ -f "$pdf" ]; then
    pdfinfo "$pdf" 2>/dev/null | grep -E '^(Pages|Page size):' > "$pdf.info"
    pdftoppm -r 36 -png "$pdf" "$pdf.page" 2>/dev/null
    rm -f "$pdf"
  fi
}

for plot in "$plots"/*; do
  [ -f "$plot" ] || continue
  name=$(basename "$plot")
  case $name in *.md|*.txt) continue ;; esac
  for target in 800x600.png 3000x2200.png dat svg pdf emf wmf txt; do
    case $target in
      *x*.png) size=${target%.png}; file=$out/$name.$target
               "$nyconvert" "$plot" "$file" --size "$size" $hairlines > "$file.log" 2>&1 ;;
      *) file=$out/$name.$target
         "$nyconvert" "$plot" "$file" $hairlines > "$file.log" 2>&1 ;;
    esac
    echo "exit $?" >> "$file.log"
    [ "$target" = pdf ] && pdf_pages "$file"
  done
done

# A print run of the largest drawable plot, on as many sheets as it needs.
if [ -x "$nyview" ] && [ -f "$plots/ezdxf_GB01_Stahlbau.plt" ]; then
  work=$(mktemp -d)
  cp "$plots/ezdxf_GB01_Stahlbau.plt" "$work/print.plt"
  settings=()
  if [ -n "$hairlines" ]; then
    printf '[Pen]\nTrueWidth=0\n' > "$work/PRINT.INI"
    settings=(PRINT.INI)
  fi
  (cd "$work" && env -u DISPLAY CUPS_SERVER=/nonexistent "$nyview" /P print.plt "${settings[@]}" > print.log 2>&1; echo "exit $?" >> print.log)
  sed "s#$work#PRINT#g" "$work/print.log" > "$out/print.log"
  if [ -f "$work/print.pdf" ]; then
    mv "$work/print.pdf" "$out/print.pdf"
    pdf_pages "$out/print.pdf"
  fi
  rm -rf "$work"
fi
echo "snapshot.sh: outputs in $out"
