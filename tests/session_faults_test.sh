#!/bin/sh
# Runs the save-fault tests on filesystems made for them, in a mount namespace of their
# own (no root needed where unprivileged user namespaces are allowed, as on Debian): a
# small tmpfs for a full disk, and one made read-only once the old files are in it.
#   session_faults_test.sh VORNELL_TESTS_BINARY
set -eu
tests=$1
# Where user namespaces are switched off there is no filesystem of the test's own to make.
if ! unshare --map-root-user --mount true 2>/dev/null; then
  echo "unshare: no user namespaces here; the full-disk and read-only cases are skipped"
  exit 77
fi
exec unshare --map-root-user --mount sh -eu -c '
  base=$(mktemp -d)
  trap "umount \"$base/full\" \"$base/ro\" 2>/dev/null; rm -rf \"$base\"" EXIT
  mkdir "$base/full" "$base/ro"
  mount -t tmpfs -o size=512k tmpfs "$base/full"
  mount -t tmpfs -o size=64k tmpfs "$base/ro"
  printf "%%PDF old\n" > "$base/ro/old.pdf"
  mount -o remount,ro "$base/ro"
  out=$(VORNELL_FULL_DIR="$base/full" VORNELL_READONLY_DIR="$base/ro" "$1" \
    --gtest_filter="SessionFaults.AFullDiskIsRefused:SessionFaults.AReadOnlyFolderIsRefused:SessionFaults.ALargerSaveOnANearlyFullDiskSaysWhy" \
    2>&1) || { echo "$out"; exit 1; }
  echo "$out"
  # All must have run here, not been skipped for want of their filesystems.
  echo "$out" | grep -q "\[  PASSED  \] 3 tests"
' sh "$tests"
