# Sanitizer and fuzzing builds of the whole tree.
#
#   -DMF_SANITIZE=address,undefined   every library, program and test built with those sanitizers;
#                                      an undefined-behaviour report stops the program
#   -DMF_FUZZ=ON                      (clang) as above, with coverage for libFuzzer everywhere, and the
#                                      fuzzing programs corvale_read_memory_fuzzer and
#                                      corvale_merge_fuzzer; optimised (RelWithDebInfo) unless a
#                                      build type is given
#
# The programs of such a build read their sanitizer options from hooks compiled into them, so the
# leak suppressions for system libraries (cmake/sanitizers/lsan.supp) apply to every run, ctest's
# test discovery included; LSAN_OPTIONS and UBSAN_OPTIONS in the environment still add to them.

set(MF_SANITIZE "" CACHE STRING "Sanitizers for the whole tree, e.g. address,undefined")
option(MF_FUZZ "Instrument the whole tree for libFuzzer (clang) and build the fuzzing program" OFF)

if(MF_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "MF_FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  if(NOT MF_SANITIZE)
    set(MF_SANITIZE "address,undefined")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(MF_SANITIZE)
  add_compile_options(-fsanitize=${MF_SANITIZE} -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=${MF_SANITIZE})
  if(MF_SANITIZE MATCHES "undefined")
    # A report is a failure, not a line in the output that a green run hides. The dynamic-type check
    # is left out: g++ 12 checks the closure instead of the object when a lambda inside a lambda uses
    # a captured this, and reports every such handler of the main window.
    add_compile_options(-fno-sanitize-recover=undefined)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      add_compile_options(-fno-sanitize=vptr)
    endif()
  endif()
endif()

# mf_sanitizer_hooks(<executable>): the default sanitizer options, in sanitizer builds only.
function(mf_sanitizer_hooks target)
  if(MF_SANITIZE)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/sanitizers/SanitizerOptions.cpp)
    set_source_files_properties(${CMAKE_SOURCE_DIR}/cmake/sanitizers/SanitizerOptions.cpp TARGET_DIRECTORY ${target}
      PROPERTIES COMPILE_DEFINITIONS MF_LSAN_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/cmake/sanitizers/lsan.supp")
  endif()
endfunction()
