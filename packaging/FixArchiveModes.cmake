# Run by cpack once it has made the packages. CPack writes each member of a
# .deb's outer (ar) archive with the mode its temporary file got from the
# umask of the one who builds; dpkg-deb writes 100644 whatever the umask.
# So does this, in place, so that packages built under umask 002 and 022
# are the same. An ar header is 60 bytes: name (16), time (12), owner (6),
# group (6), mode (8), size (10) and "`\n"; the members follow the 8 bytes
# "!<arch>\n", each padded to an even length.
set(mode "100644  ")
file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/ar-mode" "${mode}")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${package}" size)
  set(offset 8)
  while(offset LESS size)
    file(READ "${package}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 40 8 member_mode)
    string(SUBSTRING "${header}" 48 10 length)
    string(SUBSTRING "${header}" 58 2 magic)
    string(STRIP "${length}" length)
    if(NOT magic STREQUAL "`\n" OR NOT length MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${package}: no ar member header at byte ${offset}")
    endif()
    if(NOT member_mode STREQUAL mode)
      math(EXPR at "${offset} + 40")
      execute_process(COMMAND dd "if=${CPACK_TOPLEVEL_DIRECTORY}/ar-mode" "of=${package}" bs=1 seek=${at}
                              conv=notrunc status=none COMMAND_ERROR_IS_FATAL ANY)
    endif()
    math(EXPR offset "${offset} + 60 + ${length} + ${length} % 2")
  endwhile()
endforeach()
