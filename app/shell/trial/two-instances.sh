#!/bin/sh
# Offers an item in one running instance and takes it twice in another, on a virtual X display:
#   two-instances.sh <trial> <offer mode> <take mode> <line expected>...
# The offering side runs "<trial> <offer mode> <flag file>" until the flag file appears; the taking side
# runs "<trial> <take mode>". Each expected line must be printed, whole, by one of the two.
# Exits 77 (skipped) when no virtual display can be started.
set -u
trial=${1:?trial program}
if [ -z "${CORVALE_TRIAL_DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run not installed"; exit 77; }
  CORVALE_TRIAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
offer=${2:?offer mode}
take=${3:?take mode}
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
"$trial" "$offer" "$work/flag" >"$work/offer.out" 2>&1 &
offerer=$!
# The taking side waits until the item is offered.
"$trial" "$take" >"$work/take.out" 2>&1
touch "$work/flag"
wait "$offerer"
cat "$work/offer.out" "$work/take.out"
for line in "$@"; do
  grep -qxF "$line" "$work/offer.out" "$work/take.out" || { echo "FAIL: missing \"$line\""; exit 1; }
done
echo "PASS"
