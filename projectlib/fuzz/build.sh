#!/bin/sh
# Fuzzes the project reader's memory form (the entry point the test binary also runs briefly; what is
# read saves and reads back with every name unchanged), or paste and merge (a carrier read as a paste
# reads it, merged into a project whose names clash with it, saved and opened again with every name
# unchanged), for a while, against a build folder:
#   projectlib/fuzz/build.sh BUILD_FOLDER [SECONDS] [read|merge] [libFuzzer options...]
# e.g. on four cores: projectlib/fuzz/build.sh build-fuzz 1800 read -jobs=4 -workers=4
# (-fork=4 restarts the program for every short job and runs far fewer inputs per core).
# A build folder configured with -DMF_FUZZ=ON (clang; the whole tree instrumented for coverage, with
# AddressSanitizer and UBSan, optimised unless a build type is given) brings its own fuzzing programs,
# which are used as they are:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DMF_FUZZ=ON -DMF_BUILD_TESTS=OFF
#   cmake --build build-fuzz --target corvale_read_memory_fuzzer corvale_merge_fuzzer
# With any other build folder only the entry point is instrumented (UBSan, optimised); it is compiled
# here against that build's libraries.
# An undefined-behaviour report stops the run either way.
set -eu
build=$(cd "${1:?build folder}" && pwd)
seconds=${2:-60}
harness=${3:-read}
[ $# -gt 3 ] && shift 3 || shift $#
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
case "$harness" in
  read)
    source_file=$root/projectlib/tests/ReadMemoryFuzzTarget.cpp
    out="$build/bin/corvale_read_memory_fuzzer"
    extra=""
    ;;
  merge)
    source_file=$root/app/services/tests/MergeFuzzTarget.cpp
    out="$build/bin/corvale_merge_fuzzer"
    extra="-DMF_MERGE_FUZZER $(pkg-config --libs Qt6Core)"
    ;;
  *)
    echo "the harness is read or merge, not $harness" >&2
    exit 2
    ;;
esac

if ! grep -q '^MF_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  # The include folders and definitions the build itself used for the entry point.
  flags=$(python3 "$root/scripts/compile-flags.py" "$build/compile_commands.json" "$source_file")
  [ -n "$flags" ] || { echo "build $build first (compile_commands.json has no entry for the fuzz target)" >&2; exit 1; }
  libs=""
  for lib in "$build"/lib/lib*.so; do libs="$libs $lib"; done
  eval clang++ -g -O2 -fsanitize=fuzzer,undefined -fno-sanitize-recover=undefined "$flags" "\"$source_file\"" \
    $libs $extra -Wl,-rpath,"$build/lib" -o "\"$out\""
fi
[ -x "$out" ] || { echo "build the target $(basename "$out") in $build first" >&2; exit 1; }

corpus="$build/fuzz-corpus-$harness"
mkdir -p "$corpus"
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}" \
  "$out" -max_total_time="$seconds" -max_len=65536 -timeout=10 "$@" "$corpus" "$here/seeds"
