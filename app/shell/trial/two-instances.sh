#!/bin/sh
# Cut in one running instance, paste twice in another, on a virtual X display:
#   two-instances.sh <ClipboardTrial>
# Exits 77 (skipped) when no virtual display can be started.
set -u
trial=${1:?ClipboardTrial}
if [ -z "${CORVALE_TRIAL_DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run not installed"; exit 77; }
  CORVALE_TRIAL_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$trial"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
"$trial" copy "$work/flag" >"$work/copy.out" 2>&1 &
copier=$!
# The paste side waits until the clipboard offers an item.
"$trial" paste >"$work/paste.out" 2>&1
touch "$work/flag"
wait "$copier"
cat "$work/copy.out" "$work/paste.out"
grep -qx "after cut: 0 items" "$work/copy.out" || { echo "FAIL: the cut did not take the item out"; exit 1; }
grep -qx "can paste: 1" "$work/paste.out" || { echo "FAIL: the second instance saw no item"; exit 1; }
grep -qx "Force: Pad 1" "$work/paste.out" || { echo "FAIL: first paste missing"; exit 1; }
grep -qx "Force: Pad 1 \[1\]" "$work/paste.out" || { echo "FAIL: second paste not renamed"; exit 1; }
echo "PASS"
