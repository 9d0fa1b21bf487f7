# mf_add_resources(<target> MODULE <key> [STRINGS <file.tsv>] [BITMAPS <dir>] [CURSORS <dir>] [ICONS <dir>]
#                  [VERSION PRODUCT_NAME <t> FILE_DESCRIPTION <t> COMPANY_NAME <t> COPYRIGHT <t>
#                           TRADEMARKS <t> COMMENTS <t> SPECIAL_BUILD <t>])
# Compiles a module's texts, pictures, cursors and version block into the target as the constant-initialised
# table `<key>_resources`. Pictures are <id>.svg (drawn as vectors; one drawn 16 pixels wide also serves as the
# large picture <id + 16>) or <id>.png; cursors <id>_<hotx>_<hoty>.svg or .png.
function(mf_add_resources target)
  cmake_parse_arguments(ARG "" "MODULE;STRINGS;BITMAPS;CURSORS;ICONS" "VERSION" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
  set(args ${out} ${ARG_MODULE})
  set(deps "")
  if(ARG_STRINGS)
    list(APPEND args --strings ${ARG_STRINGS})
    list(APPEND deps ${ARG_STRINGS})
  endif()
  foreach(kind IN ITEMS BITMAPS CURSORS ICONS)
    if(ARG_${kind})
      string(TOLOWER ${kind} option)
      file(GLOB pngs CONFIGURE_DEPENDS ${ARG_${kind}}/*.png ${ARG_${kind}}/*.svg)
      list(APPEND args --${option} ${ARG_${kind}})
      list(APPEND deps ${pngs})
    endif()
  endforeach()
  if(ARG_VERSION)
    cmake_parse_arguments(V "" "PRODUCT_NAME;FILE_DESCRIPTION;COMPANY_NAME;COPYRIGHT;TRADEMARKS;COMMENTS;SPECIAL_BUILD" "" ${ARG_VERSION})
    if(NOT DEFINED V_SPECIAL_BUILD AND MF_PRERELEASE)
      set(V_SPECIAL_BUILD "Beta")
    endif()
    if(MF_PRERELEASE)
      set(pre 1)
    else()
      set(pre 0)
    endif()
    set(numbers ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${MF_BUILD_NUMBER})
    list(APPEND args --version
      "product_name=${V_PRODUCT_NAME}" "product_version=${numbers}" "file_description=${V_FILE_DESCRIPTION}"
      "company_name=${V_COMPANY_NAME}" "legal_copyright=${V_COPYRIGHT}" "legal_trademarks=${V_TRADEMARKS}"
      "comments=${V_COMMENTS}" "special_build=${V_SPECIAL_BUILD}" "numbers=${numbers}" "prerelease=${pre}")
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND mf_rescomp ${args}
    DEPENDS mf_rescomp ${deps}
    COMMENT "Compiling the resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
