#!/usr/bin/env bash
# Installs the build into a staging folder and packages it as a .deb unpacked into a fresh
# root, and checks that the program, desktop entry, icon and metainfo land where a desktop
# looks for them, and that the entry and metainfo validate.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

expect_files() {
  local root=$1
  for f in usr/bin/vornell \
           usr/share/applications/org.vornell.Vornell.desktop \
           usr/share/icons/hicolor/scalable/apps/org.vornell.Vornell.svg \
           usr/share/icons/hicolor/16x16/apps/org.vornell.Vornell.svg \
           usr/share/icons/hicolor/24x24/apps/org.vornell.Vornell.svg \
           usr/share/metainfo/org.vornell.Vornell.metainfo.xml; do
    if [ ! -f "$root/$f" ]; then
      echo "missing in $root: $f" >&2
      exit 1
    fi
  done
  [ -x "$root/usr/bin/vornell" ] || { echo "vornell is not executable" >&2; exit 1; }
}

DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null
expect_files "$work/stage"
desktop-file-validate "$work/stage/usr/share/applications/org.vornell.Vornell.desktop"
# The class the program's windows carry, so that a dock groups them under the entry.
grep -qx 'StartupWMClass=Vornell' "$work/stage/usr/share/applications/org.vornell.Vornell.desktop" ||
  { echo "the desktop entry names no StartupWMClass=Vornell" >&2; exit 1; }
appstreamcli validate --no-net --pedantic \
  "$work/stage/usr/share/metainfo/org.vornell.Vornell.metainfo.xml" >/dev/null

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/vornell_*.deb)
dpkg-deb -x "$deb" "$work/root"
expect_files "$work/root"
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation; do
  case "$depends" in
    *"$d"*) ;;
    *) echo "the package does not depend on $d: $depends" >&2; exit 1 ;;
  esac
done
echo "package test passed: $(basename "$deb")"
