#!/bin/sh
# Builds the project-file benchmark by hand against the libraries of a build folder (configure that
# folder with -DCMAKE_BUILD_TYPE=Release for figures worth recording) and runs it.
#   bench/build.sh BUILD_FOLDER [benchmark options...]
set -eu
build=$(cd "${1:?build folder}" && pwd)
shift
here=$(cd "$(dirname "$0")" && pwd)
# The include folders and definitions of the product library's own sources.
flags=$(python3 "$here/../scripts/compile-flags.py" "$build/compile_commands.json" "$(cd "$here/.." && pwd)/projectlib/src/Writer.cpp")
[ -n "$flags" ] || { echo "build the Corvale target in $build first" >&2; exit 1; }
libs=""
for lib in "$build"/lib/lib*.so; do libs="$libs $lib"; done
out="$build/bin/project_file_bench"
mkdir -p "$build/bin"
eval g++ -O2 -DNDEBUG "$flags" "\"$here/ProjectFileBench.cpp\"" $libs -lbenchmark -lpugixml -lpthread \
  -Wl,-rpath,"$build/lib" -o "\"$out\""
"$out" "$@"
