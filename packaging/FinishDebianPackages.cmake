# Run by CPack once it has made the Debian packages (CPACK_PACKAGE_FILES), to mend what its Debian generator
# gets wrong for us; each package is unpacked, mended and made again.
# - The program's package: the generator adds postinst and postrm scripts running ldconfig whenever a library
#   sits one folder below /usr/lib. Ours sit in the program's private folder, /usr/lib/corvale, which the
#   loader never searches (the program finds them through its run path), so those scripts are dropped.
# - The debug package: its md5sums name the files by their paths in the build tree, so dpkg cannot check them;
#   they are listed again by their installed paths. Its documentation folder points at the program's, whose
#   copyright and changelog cover it, as Debian's own debug packages do.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.d?deb$")
    continue()
  endif()
  set(tree "${package}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not unpack ${package}")
  endif()
  file(STRINGS "${tree}/DEBIAN/control" name REGEX "^Package: ")
  string(REGEX REPLACE "^Package: " "" name "${name}")

  foreach(script IN ITEMS postinst postrm)
    set(path "${tree}/DEBIAN/${script}")
    if(NOT EXISTS "${path}")
      continue()
    endif()
    file(READ "${path}" text)
    # Anything beyond the generator's own ldconfig call is somebody's script and stays.
    string(REGEX REPLACE "\n+" "\n" rest "${text}")
    string(REGEX REPLACE "^#!/bin/sh\nset -e\nif \\[ \"\\$1\" = \"(configure|remove)\" \\]; then\n\tldconfig\nfi\n$"
                         "" rest "${rest}")
    if(NOT rest STREQUAL "")
      message(FATAL_ERROR "${script} of ${package} does more than run ldconfig:\n${text}")
    endif()
    file(REMOVE "${path}")
  endforeach()

  if(name MATCHES "-dbgsym$")
    string(REGEX REPLACE "-dbgsym$" "" program "${name}")
    file(MAKE_DIRECTORY "${tree}/usr/share/doc")
    file(CREATE_LINK "${program}" "${tree}/usr/share/doc/${name}" SYMBOLIC)
  endif()
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${tree}" "${tree}/*")
  list(FILTER files EXCLUDE REGEX "^DEBIAN/")
  list(SORT files)
  set(sums "")
  foreach(file IN LISTS files)
    if(NOT IS_SYMLINK "${tree}/${file}")
      file(MD5 "${tree}/${file}" sum)
      string(APPEND sums "${sum}  ${file}\n")
    endif()
  endforeach()
  file(WRITE "${tree}/DEBIAN/md5sums" "${sums}")

  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build "${tree}" "${package}" OUTPUT_QUIET
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not make ${package} again")
  endif()
  file(REMOVE_RECURSE "${tree}")
endforeach()
