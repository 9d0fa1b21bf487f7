#!/bin/sh
# Builds the libFuzzer program over the project reader's memory form (the entry point the test
# binary also runs briefly) against the libraries of a build folder, then fuzzes for a while.
#   projectlib/fuzz/build.sh BUILD_FOLDER [SECONDS]
# Only the entry point is instrumented for coverage here; for deeper runs configure a second build
# folder with CC=clang CXX=clang++ CXXFLAGS=-fsanitize=fuzzer-no-link and point this script at it.
set -eu
build=$(cd "${1:?build folder}" && pwd)
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
source_file=$(cd "$here/../tests" && pwd)/ReadMemoryFuzzTarget.cpp

# The include folders and definitions the build itself used for the entry point.
flags=$(python3 "$here/../../scripts/compile-flags.py" "$build/compile_commands.json" "$source_file")
[ -n "$flags" ] || { echo "build $build first (compile_commands.json has no entry for the fuzz target)" >&2; exit 1; }

libs=""
for lib in "$build"/lib/lib*.so; do libs="$libs $lib"; done
out="$build/bin/corvale_read_memory_fuzzer"
eval clang++ -g -O1 -fsanitize=fuzzer "$flags" "\"$source_file\"" $libs -Wl,-rpath,"$build/lib" -o "\"$out\""

corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
"$out" -max_total_time="$seconds" -max_len=65536 -timeout=10 "$corpus" "$here/seeds"
