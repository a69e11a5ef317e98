# Finds the FLTK 1.3 header and the two libraries the program links, and
# defines the imported targets Fltk::fltk and Fltk::images.
#
# FLTK's own CMake package is not used: Debian's copy of it checks that every
# file of every target it exports exists, the fluid program and the cairo and
# OpenGL libraries included, so the configure step fails whenever one of them
# is not installed, although nothing here uses them.
find_path(FltkLibraries_INCLUDE_DIR FL/Fl.H)
find_library(FltkLibraries_FLTK_LIBRARY fltk)
find_library(FltkLibraries_IMAGES_LIBRARY fltk_images)
if(FltkLibraries_INCLUDE_DIR AND EXISTS "${FltkLibraries_INCLUDE_DIR}/FL/Enumerations.H")
  file(STRINGS "${FltkLibraries_INCLUDE_DIR}/FL/Enumerations.H" _fltk_version_lines
       REGEX "^#define FL_(MAJOR|MINOR|PATCH)_VERSION[ \t]+[0-9]+")
  foreach(_part MAJOR MINOR PATCH)
    string(REGEX REPLACE ".*#define FL_${_part}_VERSION[ \t]+([0-9]+).*" "\\1" _fltk_${_part} "${_fltk_version_lines}")
  endforeach()
  set(FltkLibraries_VERSION "${_fltk_MAJOR}.${_fltk_MINOR}.${_fltk_PATCH}")
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(FltkLibraries
  REQUIRED_VARS FltkLibraries_FLTK_LIBRARY FltkLibraries_IMAGES_LIBRARY FltkLibraries_INCLUDE_DIR
  VERSION_VAR FltkLibraries_VERSION)

if(FltkLibraries_FOUND AND NOT TARGET Fltk::fltk)
  find_package(X11 REQUIRED)
  add_library(Fltk::fltk UNKNOWN IMPORTED)
  set_target_properties(Fltk::fltk PROPERTIES
    IMPORTED_LOCATION "${FltkLibraries_FLTK_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${FltkLibraries_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES X11::X11)
  add_library(Fltk::images UNKNOWN IMPORTED)
  set_target_properties(Fltk::images PROPERTIES
    IMPORTED_LOCATION "${FltkLibraries_IMAGES_LIBRARY}"
    INTERFACE_LINK_LIBRARIES Fltk::fltk)
endif()
mark_as_advanced(FltkLibraries_INCLUDE_DIR FltkLibraries_FLTK_LIBRARY FltkLibraries_IMAGES_LIBRARY)
