# Installs the build into a fresh temporary prefix and checks the tree a desktop needs: the program with
# its libraries, the shipped files where the program looks for them (beside bin/, under share/corvale),
# the desktop entry, the file type and the icon.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}" RESULT_VARIABLE rc
                OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
foreach(path IN ITEMS bin/Corvale1 share/corvale/reports share/corvale/materials
                      share/applications/corvale.desktop share/mime/packages/corvale.xml
                      share/icons/hicolor/scalable/apps/corvale.svg share/doc/corvale/copyright
                      share/doc/corvale/changelog.gz share/man/man1/Corvale1.1.gz)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(GLOB_RECURSE shipped RELATIVE "${SOURCE}/data" "${SOURCE}/data/*")
foreach(path IN LISTS shipped)
  if(NOT EXISTS "${PREFIX}/share/corvale/${path}")
    message(FATAL_ERROR "shipped file not installed: share/corvale/${path}")
  endif()
endforeach()
# The libraries go into the program's own folder, none into lib/ beside other packages' libraries.
file(GLOB libs "${PREFIX}/lib/corvale/*.so*")
if(NOT libs)
  message(FATAL_ERROR "no libraries under lib/corvale/")
endif()
file(GLOB stray "${PREFIX}/lib/*.so*")
if(stray)
  message(FATAL_ERROR "libraries installed beside the system's:\n${stray}")
endif()
file(READ "${PREFIX}/share/applications/corvale.desktop" desktop)
if(NOT desktop MATCHES "Exec=Corvale1 %f" OR NOT desktop MATCHES "MimeType=application/x-corvale-project;")
  message(FATAL_ERROR "the desktop entry does not open projects")
endif()
file(READ "${PREFIX}/share/mime/packages/corvale.xml" mime)
if(NOT mime MATCHES "type=\"application/x-corvale-project\"" OR NOT mime MATCHES "pattern=\"\\*\\.cvx\"")
  message(FATAL_ERROR "the file type does not claim .cvx")
endif()
# The installed program and each library must load their libraries from the prefix, through their run
# paths, not from the build tree.
foreach(binary IN LISTS libs ITEMS "${PREFIX}/bin/Corvale1")
  execute_process(COMMAND ldd "${binary}" OUTPUT_VARIABLE linked)
  string(FIND "${linked}" "${BUILD}/lib/" from_build)
  if(linked MATCHES "not found" OR NOT from_build EQUAL -1)
    message(FATAL_ERROR "${binary} does not find its libraries in the prefix:\n${linked}")
  endif()
endforeach()
# The changelog's newest entry names the version the package is made with.
execute_process(COMMAND gzip -dc "${PREFIX}/share/doc/corvale/changelog.gz" OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "^corvale \\(${VERSION}\\) ")
  string(REGEX MATCH "^[^\n]*" newest "${changelog}")
  message(FATAL_ERROR "the changelog's newest entry \"${newest}\" is not version ${VERSION}: "
                      "add an entry to packaging/changelog")
endif()
file(REMOVE_RECURSE "${PREFIX}")
