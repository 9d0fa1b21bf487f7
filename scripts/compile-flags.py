#!/usr/bin/env python3
"""Prints the include folders, definitions and language standard a build folder used for one source file.

    scripts/compile-flags.py BUILD_FOLDER/compile_commands.json SOURCE_FILE

Prints nothing when the file has no entry (the scripts that build by hand then say what to build first).
"""
import json
import shlex
import sys

for entry in json.load(open(sys.argv[1])):
    if entry["file"] != sys.argv[2]:
        continue
    args = shlex.split(entry["command"])
    out, i = [], 0
    while i < len(args):
        a = args[i]
        if a in ("-isystem", "-I", "-D"):
            out += [a, args[i + 1]]
            i += 2
            continue
        if a.startswith(("-I", "-D", "-std=")):
            out.append(a)
        i += 1
    print(" ".join(shlex.quote(a) for a in out))
    break
