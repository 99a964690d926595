# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of the editor, built by `cpack -G DEB` in the build folder from the
# install rules of cmake/Install.cmake. Include after cmake/Install.cmake.
#
# dpkg-shlibdeps (package dpkg-dev) names the shared libraries the program links against.
# What the program loads at run time without linking is the run group of
# packaging/debian-packages, in its order: the Qt SVG plugins
# for the desktop's SVG icon themes in the toolkit's file dialogs (the program's own pictures
# are recorded at build time), Qt's own translations for those dialogs, and the
# Liberation fonts that stand in for the fonts its windows ask for.

if(NOT TARGET zofograf)
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zofograf)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zofograf developers")
set(ZOF_PACKAGE_MAINTAINER "The Zofograf developers <zofograf@users.noreply.github.com>"
    CACHE STRING "The Maintainer field of the Debian package: name <address>")
set(CPACK_PACKAGE_CONTACT "${ZOF_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/zofograf/zofograf")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(ZOF_PACKAGE_LIST ${PROJECT_SOURCE_DIR}/packaging/debian-packages)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZOF_PACKAGE_LIST})
file(STRINGS ${ZOF_PACKAGE_LIST} package_lines REGEX "^[^#]")
set(run_packages)
foreach(line IN LISTS package_lines)
    if(line MATCHES "^([^ \t]+)[ \t]+run([ \t]|$)")
        list(APPEND run_packages ${CMAKE_MATCH_1})
    endif()
endforeach()
list(JOIN run_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Wayland sessions: without it the program falls back to X (XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "editor for the 8 x 8 icons of the DATEBK3 datebook
Zofograf is a desktop editor for the 8 x 8 one-bit icons of DATEBK3, the
datebook application of the Palm Pilot. An icon is drawn pixel by pixel; every
row shows its value as two hexadecimal digits, the whole icon as a 16-digit
code line, and a true-size preview follows each click.

It opens and saves whole DATEBK3 icon lists, keeps single icons in small .zof
files, and moves icons and lists through the clipboard as text. Its interface
speaks German or English.")

# The archive members' own modes, which cpack takes from the umask.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebModes.cmake)

include(CPack)
