#!/bin/sh
# Drag from the project tree of one running instance, drop twice onto another, on a virtual X display:
#   two-instances-drag.sh <DragTrial>
# Exits 77 (skipped) when no virtual display can be started.
set -u
trial=${1:?DragTrial}
if [ -z "${CORVALE_TRIAL_DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run not installed"; exit 77; }
  CORVALE_TRIAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$trial"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
"$trial" drag "$work/flag" >"$work/copy.out" 2>&1 &
copier=$!
# The drop side waits until the drag data is offered.
"$trial" drop >"$work/paste.out" 2>&1
touch "$work/flag"
wait "$copier"
cat "$work/copy.out" "$work/paste.out"
grep -qx "offered: Pad 1" "$work/copy.out" || { echo "FAIL: nothing was offered"; exit 1; }
grep -qx "accepted: 1" "$work/paste.out" || { echo "FAIL: the other instance's drag was refused"; exit 1; }
grep -qx "Force: Pad 1" "$work/paste.out" || { echo "FAIL: first drop missing"; exit 1; }
grep -qx "Force: Pad 1 \[1\]" "$work/paste.out" || { echo "FAIL: second drop not renamed"; exit 1; }
grep -qx "nodes: 2" "$work/paste.out" || { echo "FAIL: the tree was not rebuilt"; exit 1; }
echo "PASS"
