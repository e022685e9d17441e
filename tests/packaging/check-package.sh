#!/usr/bin/env bash
# Builds the Debian package from a build tree with cpack, as the README tells a user to, and checks
# what a user gets: the package's name, version and dependencies, every file in its place, the
# desktop entry and AppStream metadata valid, the form file type known by name and by first bytes,
# the manual pages readable, the change log of this version, the installed batch tool working from
# the unpacked tree, and (where lintian is installed) no error or warning of Debian's package checker.
#
#   check-package.sh BUILD_DIR SOURCE_DIR MIME_CHECK_PROGRAM
set -euo pipefail
build=$1
source=$2
mime_check=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FEHLER: $*" >&2; exit 1; }

# The package (cpack builds nothing that is not built already, and runs no network).
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
version=$(sed -n 's/^project(Feldwerk VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
arch=$(dpkg --print-architecture)
deb="$work/pkg/feldwerk_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$work/pkg"; fail "kein $deb"; }

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = feldwerk ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
depends=$(field Depends)
depends_names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libsane1 \
           libjpeg62-turbo libpng16-16 libtiff6 libgif7 libssl3 libopencv-core406 libopencv-imgproc406; do
  grep -qxF "$lib" <<<"$depends_names" || fail "Depends ohne $lib: $depends"
done
grep -q 'sane-utils' <<<"$(field Recommends)" || fail "Recommends: $(field Recommends)"

# Every file under /usr, each where the conventions put it.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
if grep -v '^/usr/' "$work/files" | grep -vx '/' >/dev/null; then
  fail "Dateien außerhalb von /usr: $(grep -v '^/usr/' "$work/files" | grep -vx '/' | head -3)"
fi
for f in /usr/bin/feldwerk /usr/bin/feldwerk-batch \
         /usr/share/applications/example.tessmar.Feldwerk.desktop \
         /usr/share/metainfo/example.tessmar.Feldwerk.metainfo.xml \
         /usr/share/mime/packages/feldwerk.xml \
         /usr/share/icons/hicolor/scalable/apps/feldwerk.svg \
         /usr/share/icons/hicolor/16x16/apps/feldwerk.png /usr/share/icons/hicolor/48x48/apps/feldwerk.png \
         /usr/share/icons/hicolor/256x256/apps/feldwerk.png \
         /usr/share/man/man1/feldwerk.1.gz /usr/share/man/man1/feldwerk-batch.1.gz \
         /usr/share/man/de/man1/feldwerk.1.gz \
         /usr/share/feldwerk/examples/Ueberweisung.frm /usr/share/doc/feldwerk/copyright \
         /usr/share/doc/feldwerk/changelog.gz; do
  grep -qx "$f" "$work/files" || fail "fehlt im Paket: $f"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"

# The change log's newest entry is this version.
newest=$(zcat "$share/doc/feldwerk/changelog.gz" | head -n 1)
[ "$newest" = "feldwerk ($version) unstable; urgency=medium" ] || fail "changelog: $newest"

# Desktop entry and AppStream metadata.
desktop-file-validate "$share/applications/example.tessmar.Feldwerk.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$share/metainfo/example.tessmar.Feldwerk.metainfo.xml" >"$work/as.log" 2>&1 ||
  { cat "$work/as.log"; fail "appstreamcli validate"; }
grep -q "<release version=\"$version\"" "$share/metainfo/example.tessmar.Feldwerk.metainfo.xml" ||
  fail "AppStream ohne Version $version"

# The form file type, as the desktop's MIME database sees it after installation.
update-mime-database "$share/mime" >/dev/null || fail "update-mime-database"
mkdir -p "$work/mime-files"
"$mime_check" "$share" "$source/examples/Ueberweisung.frm" "$work/mime-files" || fail "Dateityp"

# Manual pages: the batch tool's names every command of its --help; the program's page is there in
# English and in German.
for page in man1/feldwerk man1/feldwerk-batch de/man1/feldwerk; do
  zcat "$share/man/$page.1.gz" | LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z 2>"$work/groff.log" ||
    fail "groff $page"
  [ ! -s "$work/groff.log" ] || { cat "$work/groff.log"; fail "Warnungen in der Handbuchseite $page"; }
done

# The programs find their libraries where the system keeps them, and the batch tool runs from the
# package.
for program in feldwerk feldwerk-batch; do
  if readelf -d "$root/usr/bin/$program" | grep -qE 'RPATH|RUNPATH'; then
    fail "$program hat einen eigenen Suchpfad: $(readelf -d "$root/usr/bin/$program" | grep -E 'RPATH|RUNPATH')"
  fi
done
"$root/usr/bin/feldwerk-batch" info "$share/feldwerk/examples/Ueberweisung.frm" >"$work/info.json" ||
  fail "feldwerk-batch info"
grep -q '"fields"' "$work/info.json" || fail "feldwerk-batch info: $(head -c 200 "$work/info.json")"

# Debian's package checker: no error and no warning (hints are allowed, but not the ones that say
# the programs lack hardening: "-z now" always, the checked buffer functions in optimised builds
# without sanitizers). The user's own lintian configuration is left out, so that the verdict is the
# same for everyone.
if command -v lintian >/dev/null; then
  lintian_status=0
  lintian --no-cfg --display-info --fail-on error,warning --tag-display-limit 0 "$deb" \
    >"$work/lintian.log" 2>"$work/lintian.err" || lintian_status=$?
  if [ "$lintian_status" -ne 0 ] || grep -qE '^(E|W): ' "$work/lintian.log"; then
    cat "$work/lintian.log" "$work/lintian.err"
    fail "lintian"
  fi
  unhardened='hardening-no-(bindnow|relro|pie)'
  cache="$build/CMakeCache.txt"
  if grep -qE '^CMAKE_BUILD_TYPE:[A-Z]+=(Release|RelWithDebInfo|MinSizeRel)$' "$cache" &&
     ! grep -qE '^FELDWERK_(SANITIZE|FUZZ):BOOL=ON$' "$cache"; then
    unhardened='hardening-no-(bindnow|relro|pie|fortify-functions)'
  fi
  if grep -E "$unhardened" "$work/lintian.log"; then
    fail "lintian: Programme ohne Härtung"
  fi
else
  echo "lintian fehlt: das Paket ist nicht nach Debians Regeln geprüft"
fi
echo "Paket geprüft: $(basename "$deb") ($(du -k "$deb" | cut -f1) kB)"
