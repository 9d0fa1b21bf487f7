#!/bin/sh
# Fuzzes the project reader's memory form (the entry point the test binary also runs briefly) for a
# while, against a build folder:
#   projectlib/fuzz/build.sh BUILD_FOLDER [SECONDS]
# A build folder configured with -DMF_FUZZ=ON (clang; the whole tree instrumented for coverage, with
# AddressSanitizer and UBSan) brings its own fuzzing program, which is used as it is:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMF_FUZZ=ON -DMF_BUILD_TESTS=OFF
#   cmake --build build-fuzz --target corvale_read_memory_fuzzer
# With any other build folder only the entry point is instrumented; it is compiled here.
# An undefined-behaviour report stops the run either way.
set -eu
build=$(cd "${1:?build folder}" && pwd)
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
source_file=$(cd "$here/../tests" && pwd)/ReadMemoryFuzzTarget.cpp
out="$build/bin/corvale_read_memory_fuzzer"

if ! grep -q '^MF_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  # The include folders and definitions the build itself used for the entry point.
  flags=$(python3 "$here/../../scripts/compile-flags.py" "$build/compile_commands.json" "$source_file")
  [ -n "$flags" ] || { echo "build $build first (compile_commands.json has no entry for the fuzz target)" >&2; exit 1; }
  libs=""
  for lib in "$build"/lib/lib*.so; do libs="$libs $lib"; done
  eval clang++ -g -O1 -fsanitize=fuzzer,undefined -fno-sanitize-recover=undefined "$flags" "\"$source_file\"" \
    $libs -Wl,-rpath,"$build/lib" -o "\"$out\""
fi
[ -x "$out" ] || { echo "build the target corvale_read_memory_fuzzer in $build first" >&2; exit 1; }

corpus="$build/fuzz-corpus"
mkdir -p "$corpus"
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}" \
  "$out" -max_total_time="$seconds" -max_len=65536 -timeout=10 "$corpus" "$here/seeds"
