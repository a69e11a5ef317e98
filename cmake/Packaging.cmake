# The manual page, the documents a Debian package carries, and the package
# itself: cpack -G DEB in a build folder. Included from the top folder once
# the program and its module are declared.
#
# CPack rather than a debian/ folder built with debhelper: CPack packs what
# `cmake --install` installs, from the version set once in project(), with no
# second build and no second copy of the version (debian/changelog's); what
# debhelper would add (stripping into a -dbgsym package, the documents, no
# needless maintainer scripts, the archive's times) takes a few settings
# here. An upstream debian/ folder would also be in the way of a Debian
# maintainer, who keeps one of their own.
include(GNUInstallDirs)
set(NIMBREL_PACKAGE_PREFIX /usr)

# The manual page, with the version and the release date; gzipped, as the
# policy wants it, without a name or a time in the gzip header.
configure_file(${PROJECT_SOURCE_DIR}/docs/nimbrel.1.in ${PROJECT_BINARY_DIR}/docs/nimbrel.1 @ONLY)
# The changelog and the copyright, as Debian reads them.
set(changelog ${PROJECT_SOURCE_DIR}/packaging/changelog)
set(copyright ${PROJECT_SOURCE_DIR}/packaging/copyright)
set(documents)
foreach(file IN ITEMS ${PROJECT_BINARY_DIR}/docs/nimbrel.1 ${changelog})
  cmake_path(GET file FILENAME name)
  set(gz ${PROJECT_BINARY_DIR}/docs/${name}.gz)
  add_custom_command(OUTPUT ${gz} COMMAND gzip -9 -n -c ${file} > ${gz} DEPENDS ${file})
  list(APPEND documents ${gz})
endforeach()
add_custom_target(documents ALL DEPENDS ${documents})
install(FILES ${PROJECT_BINARY_DIR}/docs/nimbrel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/docs/changelog.gz ${copyright} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/nimbrel)

set(CPACK_PACKAGE_NAME nimbrel)
set(CPACK_PACKAGE_CONTACT "The Nimbrel project <nimbrel@example.org>")
set(CPACK_PACKAGE_VENDOR "The Nimbrel project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "IPv4 address converter between dotted-quad and decimal form")
set(CPACK_PACKAGE_DESCRIPTION
    "Nimbrel converts an IPv4 address between its dotted-quad form (192.168.1.1)
and its decimal form (3232235777), live as you type, in one small window.
Enter walks the four octets and lands on the selected result, ready to copy.
.
The window follows the screen's density (Xft.dpi) and is read by screen
readers through the accessibility bus (AT-SPI).")
set(CPACK_PACKAGE_INSTALL_DIRECTORY nimbrel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://nimbrel.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libdbus-1-3: the program loads it itself (dlopen), which dpkg-shlibdeps
# cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libdbus-1-3")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The packaged binaries are stripped; their debugging symbols are kept
# apart, in the build folder's debug/ (CPack's own -dbgsym package lists
# its files by the absolute paths of its staging folder).
configure_file(${PROJECT_SOURCE_DIR}/packaging/SplitDebug.cmake.in ${PROJECT_BINARY_DIR}/SplitDebug.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_BINARY_DIR}/SplitDebug.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/Repack.cmake)
set(CPACK_PACKAGING_INSTALL_PREFIX ${NIMBREL_PACKAGE_PREFIX})
# The archive's times are the last commit's (SOURCE_DATE_EPOCH), read when
# the package is made.
set(NIMBREL_SOURCE_DIR ${PROJECT_SOURCE_DIR})
execute_process(COMMAND date -u -d ${NIMBREL_RELEASE_DATE} +%s OUTPUT_VARIABLE NIMBREL_RELEASE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/CPackOptions.cmake.in ${PROJECT_BINARY_DIR}/CPackOptions.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackOptions.cmake)
include(CPack)
