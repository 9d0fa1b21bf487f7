# Helpers shared by every library, test binary and program of the project.

include(${CMAKE_SOURCE_DIR}/libs/platform/cmake/MfResources.cmake)

set(MF_WARNINGS -Wall -Wextra)

# One test main for every test binary: points HOME and the XDG folders at a private folder
# under the build tree, so no test ever touches a person's real configuration or data.
if(MF_BUILD_TESTS)
  add_library(mf_test_main STATIC ${CMAKE_SOURCE_DIR}/cmake/testmain/TestMain.cpp)
  target_compile_definitions(mf_test_main PRIVATE MF_TEST_ROOT="${CMAKE_BINARY_DIR}/test-home")
  target_link_libraries(mf_test_main PUBLIC GTest::gtest GTest::gmock)
endif()

# mf_add_test(<target> SOURCES <files...> LIBS <libs...> [MAIN_LIBRARY <static library with main>])
# One GoogleTest binary per folder, its cases discovered when the tests run.
function(mf_add_test target)
  cmake_parse_arguments(ARG "" "MAIN_LIBRARY" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_MAIN_LIBRARY)
    set(ARG_MAIN_LIBRARY mf_test_main)
  endif()
  add_executable(${target} ${ARG_SOURCES})
  mf_sanitizer_hooks(${target})
  target_compile_options(${target} PRIVATE ${MF_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} ${ARG_MAIN_LIBRARY} GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    MF_SOURCE_DIR="${CMAKE_SOURCE_DIR}" MF_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# mf_add_library(<name> [OUTPUT_NAME <file stem>] [MODULE <key>]
#                [DEPENDS <public libs...>] [PRIVATE_DEPENDS <libs...>] [TEST_DEPENDS <libs...>]
#                [VERSION <mf_add_resources VERSION arguments...>])
# A shared library from src/*.cpp with its headers under include/<name>/, its resources from
# resources/ (strings.tsv, bitmaps/, cursors/, icons/) and its tests from tests/*.cpp.
function(mf_add_library name)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME;MODULE" "DEPENDS;PRIVATE_DEPENDS;TEST_DEPENDS;VERSION" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/include/*.h)
  add_library(${name} SHARED ${sources} ${headers})
  # Installed in the program's private folder, where they find each other; names as plain as
  # libplatform.so must not meet other packages' libraries in the system's folder.
  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${name} LIBRARY DESTINATION ${MF_INSTALL_LIBDIR})
  if(ARG_OUTPUT_NAME)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
  else()
    set(ARG_OUTPUT_NAME ${name})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_compile_options(${name} PRIVATE ${MF_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})

  set(res ${CMAKE_CURRENT_SOURCE_DIR}/resources)
  if(NOT ARG_MODULE)
    string(TOLOWER ${ARG_OUTPUT_NAME} ARG_MODULE)
  endif()
  set(res_args MODULE ${ARG_MODULE})
  if(EXISTS ${res}/strings.tsv)
    list(APPEND res_args STRINGS ${res}/strings.tsv)
  endif()
  foreach(kind IN ITEMS bitmaps cursors icons)
    if(IS_DIRECTORY ${res}/${kind})
      string(TOUPPER ${kind} KIND)
      list(APPEND res_args ${KIND} ${res}/${kind})
    endif()
  endforeach()
  if(ARG_VERSION)
    list(APPEND res_args VERSION ${ARG_VERSION})
  endif()
  mf_add_resources(${name} ${res_args})

  if(MF_BUILD_TESTS)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
    if(tests)
      mf_add_test(${name}_tests SOURCES ${tests} LIBS ${name} ${ARG_DEPENDS} ${ARG_TEST_DEPENDS})
      target_include_directories(${name}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    endif()
  endif()
endfunction()
