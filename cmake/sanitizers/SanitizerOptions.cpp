// Default options of the sanitizer runtimes, read before main. Linked into the programs of a
// sanitizer build only.

extern "C" {

// Leaks inside system libraries (D-Bus, fontconfig) are theirs, not ours.
const char* __lsan_default_options() { return "suppressions=" MF_LSAN_SUPPRESSIONS ":print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

const char* __asan_default_options() { return "detect_leaks=1"; }
}
