#!/bin/sh
# Builds the project-file benchmark by hand against the libraries of a build folder (configure that
# folder with -DCMAKE_BUILD_TYPE=Release for figures worth recording) and runs it.
#   bench/build.sh BUILD_FOLDER [benchmark options...]
set -eu
build=$(cd "${1:?build folder}" && pwd)
shift
here=$(cd "$(dirname "$0")" && pwd)
# The include folders and definitions of the product library's own sources.
flags=$(python3 - "$build/compile_commands.json" "$(cd "$here/.." && pwd)/projectlib/src/Writer.cpp" <<'PY'
import json, shlex, sys
for entry in json.load(open(sys.argv[1])):
    if entry["file"] != sys.argv[2]:
        continue
    args = shlex.split(entry["command"])
    out, i = [], 0
    while i < len(args):
        a = args[i]
        if a in ("-isystem", "-I", "-D"):
            out += [a, args[i + 1]]; i += 2; continue
        if a.startswith(("-I", "-D", "-std=")):
            out.append(a)
        i += 1
    print(" ".join(shlex.quote(a) for a in out))
    break
PY
)
[ -n "$flags" ] || { echo "build the Corvale target in $build first" >&2; exit 1; }
libs=""
for lib in "$build"/lib/lib*.so; do libs="$libs $lib"; done
out="$build/bin/project_file_bench"
mkdir -p "$build/bin"
eval g++ -O2 -DNDEBUG "$flags" "\"$here/ProjectFileBench.cpp\"" $libs -lbenchmark -lpugixml -lpthread \
  -Wl,-rpath,"$build/lib" -o "\"$out\""
"$out" "$@"
