#!/usr/bin/env bash
# A full disk: every write the commands make that fails is a disk error (exit code 3) and
# leaves nothing half-written: no list file cut short, no return replaced by a part of one.
# The home lies on a small file system of its own, a tmpfs mounted in a private mount
# namespace; without the right to make one (not root) the test is skipped.
set -uo pipefail
kelvra=$1
if [ -z "${KELVRA_DISK_FULL_INSIDE:-}" ]; then
  if [ "$(id -u)" != 0 ] || ! unshare -m true 2>/dev/null; then
    echo "disk full: skipped (a small file system of its own needs root)"
    exit 77
  fi
  exec unshare -m env KELVRA_DISK_FULL_INSIDE=1 "$0" "$@"
fi

# Two small disks: the home's, filled to a few blocks when a test wants it so, and a full one
# for list files.
work=$(mktemp -d)
small=$work/disk
full=$work/full
mkdir "$small" "$full"
if ! mount -t tmpfs -o size=512k tmpfs "$small" || ! mount -t tmpfs -o size=64k tmpfs "$full"; then
  umount "$small" 2>/dev/null
  rm -rf "$work"
  echo "disk full: skipped (no tmpfs)"
  exit 77
fi
trap 'umount "$small" "$full"; rm -rf "$work"' EXIT
dd if=/dev/zero of="$full/fill" bs=4k 2>/dev/null
export KELVRA_HOME=$small/home KELVRA_CLOCK="1994-04-15 10:30"
mkdir -p "$KELVRA_HOME"
checks=$work
# shellcheck source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

json=$work/smith.json
cat >"$json" <<'JSON'
{"name": "SMITH", "copies": [
  {"type": 1, "fields": {"FILING_STATUS": "1", "FIRST_NAME": "JOHN Q", "LAST_NAME": "SMITH"}},
  {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000", "EMPLOYER_NAME": "ACME TOOL CO"}},
  {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "1200", "EMPLOYER_NAME": "BETA CORP"}},
  {"form": "Sch B", "fields": {}}]}
JSON
expect "import with room" 0 "$kelvra" import "$json"
saved=$KELVRA_HOME/SMITH.R93
before=$work/SMITH.R93
cp "$saved" "$before"

# A list file is made in memory, then put in its place, which may meet the full disk; a full
# temporary directory does not stop it.
expect "print into a directory of a full disk" 3 "$kelvra" print "$saved" --mode draft --to "$full"
contains "print into a full disk" err "cannot be written (No space left on device)"
[ "$(ls -A "$full")" = fill ] || fail "print left files on a full disk: $(ls -A "$full")"
expect "print with room" 0 "$kelvra" print "$saved" --mode draft --to "$work/ROOM.LDT"
TMPDIR=$full expect "print with a full temporary directory" 0 "$kelvra" print "$saved" --mode draft --to "$work/SMITH.LDT"
cmp -s "$work/SMITH.LDT" "$work/ROOM.LDT" || fail "print with a full temporary directory made another list file"

# The home's disk filled, then a little given back: room for none, or for some of the
# temporary work file, never for a list file or a return.
fill_leaving() {  # fill_leaving KILOBYTES
  rm -f "$small/fill"
  dd if=/dev/zero of="$small/fill" bs=4k 2>/dev/null
  [ "$1" = 0 ] || truncate -s "-$1K" "$small/fill"
}
for room in 0 20; do
  fill_leaving "$room"
  expect "print into the home's list directory ($room KB free)" 3 "$kelvra" print "$saved" --mode draft
  [ ! -e "$KELVRA_HOME/SMITH.LDT" ] || fail "print left a list file ($room KB free)"

  expect "import on a full disk ($room KB free)" 3 "$kelvra" import "$json" --name JONES
  lacks "import on a full disk ($room KB free)" err "cannot be read"
  [ ! -e "$KELVRA_HOME/JONES.R93" ] || fail "import on a full disk left JONES.R93"

  expect "recalc on a full disk ($room KB free)" 3 "$kelvra" recalc "$saved"
  cmp -s "$saved" "$before" || fail "recalc on a full disk changed the return ($room KB free)"
  for left in "$KELVRA_HOME"/*; do
    case ${left##*/} in SMITH.R93 | FI93.OPT) ;; *) fail "a file left in the home: ${left##*/}" ;; esac
  done
done

# However little room is left, recalc tells of a full disk (for the work file, the new file
# or the backup of the old one), never of a drive or a damaged return.
for room in 0 16 20 22 24 26; do
  rm -f "$KELVRA_HOME/SMITH.BAK"
  cp "$before" "$saved"
  fill_leaving "$room"
  "$kelvra" recalc "$saved" >"$checks/out" 2>"$checks/err"
  status=$?
  [ "$status" = 0 ] && continue
  [ "$status" = 3 ] || fail "recalc with $room KB free: exit $status"
  contains "recalc with $room KB free" err "full"
  lacks "recalc with $room KB free" err "Disk drive error"
  lacks "recalc with $room KB free" err "Error loading tax return"
  cmp -s "$saved" "$before" || fail "recalc with $room KB free changed the return"
done

if [ "$failures" = 0 ]; then echo "disk full: all checks passed"; else exit 1; fi
