# Run by cpack once it has made the packages: each .deb is packed again by
# dpkg-deb, Debian's own packer, from what it holds, with two things that
# CPack leaves to the machine that builds:
#  - Installed-Size: CPack adds up the sizes that the file system gives its
#    staging folder's files and folders, and a folder's size is the file
#    system's own (4096 on ext4, another on tmpfs). It is reckoned here as
#    dpkg-gencontrol does: each file's size in KiB, rounded up, and 1 for
#    each folder or link.
#  - the outer (ar) archive's member modes, which CPack takes from the umask
#    of the one who builds; dpkg-deb writes 100644 whatever the umask.
# dpkg-deb writes the members in name order with root as their owner, and
# its times from SOURCE_DATE_EPOCH, which CPackOptions.cmake has set.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${CPACK_TOPLEVEL_DIRECTORY}/repack")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb --raw-extract "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${tree}" "${tree}/*")
  set(kib 0)
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^DEBIAN(/|$)")
      continue()
    endif()
    if(IS_DIRECTORY "${tree}/${entry}" OR IS_SYMLINK "${tree}/${entry}")
      math(EXPR kib "${kib} + 1")
    else()
      file(SIZE "${tree}/${entry}" size)
      math(EXPR kib "${kib} + (${size} + 1023) / 1024")
    endif()
  endforeach()
  file(READ "${tree}/DEBIAN/control" control)
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
  file(WRITE "${tree}/DEBIAN/control" "${control}")
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip -z9 --build "${tree}" "${package}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()
