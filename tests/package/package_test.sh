#!/usr/bin/env bash
# The Debian package: built by cpack from the build tree, checked by
# lintian, installed with dpkg into a root of the test's own and run from
# there, then removed again.
#
#   package_test.sh BUILD_DIR PLOT_FILE
#
# The root is not a whole system made by debootstrap: that takes minutes,
# a download of some hundred megabytes and root rights. It is an empty
# folder with a copy of this machine's package database, so dpkg checks
# the package's dependencies against the packages really installed here,
# unpacks every file into the root only, and the programs run from the
# root on this machine's libraries, as they would on a system that has
# the dependencies. The test takes seconds and changes nothing outside
# its own folder.
set -euo pipefail
build=$1
plot=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in cpack dpkg dpkg-deb lintian; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v fakeroot >/dev/null || { echo "SKIP: not root and no fakeroot"; exit 77; }
  as_root=(fakeroot)
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$work/out/nyplot_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package $(basename "$deb"); cpack made: $(ls "$work/out")"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/nyview ./usr/bin/nyconvert ./usr/bin/nydump ./usr/share/applications/nyview.desktop \
  ./usr/share/mime/packages/nyview-plot.xml ./usr/share/icons/hicolor/scalable/apps/nyview.svg \
  ./usr/share/man/man1/nyview.1.gz ./usr/share/man/man1/nyconvert.1.gz ./usr/share/man/man1/nydump.1.gz \
  ./usr/share/doc/nyplot/copyright; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
grep -q '/libnyplot32\.so$' <<<"$contents" || fail "the package lacks the interpreter library"

# Errors fail the test; warnings are shown.
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
grep -v 'running with root privileges' "$work/lintian.log" || true

root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers" "$root/var/log"
cp /var/lib/dpkg/status "$root/var/lib/dpkg/status"
touch "$root/var/lib/dpkg/available"
# The file lists let dpkg see a clash with a file another package owns;
# no maintainer script or trigger of those packages comes along.
find /var/lib/dpkg/info -maxdepth 1 -name '*.list' -exec cp -t "$root/var/lib/dpkg/info" {} +
dpkg_root=("${as_root[@]}" dpkg --root="$root" --log="$root/var/log/dpkg.log")
"${dpkg_root[@]}" --install "$deb" >"$work/install.log" 2>&1 || fail "dpkg --install: $(cat "$work/install.log")"

bin=$root/usr/bin
"$bin/nyconvert" --help >"$work/help.txt" || fail "nyconvert --help ended with status $?"
grep -q '^Usage: nyconvert' "$work/help.txt" || fail "nyconvert --help printed: $(cat "$work/help.txt")"
"$bin/nyview" --help | grep -q '^Usage: nyview' || fail "nyview --help"
# The installed programs find the installed interpreter.
env -u DISPLAY -u WAYLAND_DISPLAY "$bin/nyconvert" "$plot" "$work/plot.png" 2>"$work/convert.err" ||
  fail "nyconvert from the package: $(cat "$work/convert.err")"
[ -s "$work/plot.png" ] || fail "nyconvert from the package wrote no picture"
# Into a file: grep -q would leave nydump writing into a closed pipe.
"$bin/nydump" "$plot" >"$work/dump.txt" || fail "nydump from the package"
grep -q '^counts ' "$work/dump.txt" || fail "nydump from the package wrote no counts"

"${dpkg_root[@]}" --remove nyplot >"$work/remove.log" 2>&1 || fail "dpkg --remove: $(cat "$work/remove.log")"
left=$(find "$root/usr" -type f 2>/dev/null || true)
[ -z "$left" ] || fail "files left after removal: $left"
echo "package $(basename "$deb"): lintian without errors, installs, runs and goes without a trace"
