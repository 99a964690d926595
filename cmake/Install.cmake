# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the editor as a Linux desktop program: the executable, its desktop entry, the file
# type of its single-icon files, its icon in the hicolor theme (the SVG and PNGs rendered from
# it at build time), its AppStream metainfo, its manual page and the marker that tells the
# program it is installed.
#
# Include after the zofograf target is defined and after include(GNUInstallDirs). The
# application id names the desktop entry, the metainfo, the MIME package and the icon; the
# program's QGuiApplication::setDesktopFileName must give the same id.

if(NOT TARGET zofograf)
    return()
endif()

set(ZOF_APP_ID io.github.zofograf.Zofograf)
set(ZOF_ICON_SIZES 16 22 24 32 48 64 128 256)
option(ZOF_UPDATE_DESKTOP_CACHES
       "Refresh the MIME and desktop-entry caches of the prefix after cmake --install" ON)

# The folders an install makes are 0755 whatever the user's umask (002 would make them 0775,
# which a package must not hold).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(ZOF_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(ZOF_ICON_SVG ${PROJECT_SOURCE_DIR}/resources/icons/zofograf.svg)
set(ZOF_DESKTOP_DIR ${PROJECT_BINARY_DIR}/desktop)

# The PNG sizes of the icon, painted from the SVG by a small Qt tool built with the editor.
add_executable(zof_render_icon ${ZOF_PACKAGING_DIR}/render-icon/RenderIcon.cpp)
target_link_libraries(zof_render_icon PRIVATE Qt6::Gui Qt6::Svg)

set(zof_icon_pngs)
set(zof_render_args)
list(JOIN ZOF_ICON_SIZES ", " zof_size_text)
foreach(size IN LISTS ZOF_ICON_SIZES)
    list(APPEND zof_icon_pngs ${ZOF_DESKTOP_DIR}/icon-${size}.png)
    list(APPEND zof_render_args ${size} ${ZOF_DESKTOP_DIR}/icon-${size}.png)
endforeach()
# In a sanitizer build the tool is instrumented too; the leak report of a build step that
# ends at once would only stop the build.
add_custom_command(
    OUTPUT ${zof_icon_pngs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZOF_DESKTOP_DIR}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:zof_render_icon> ${ZOF_ICON_SVG} ${zof_render_args}
    DEPENDS zof_render_icon ${ZOF_ICON_SVG}
    COMMENT "Rendering the program icon at ${zof_size_text} pixels"
    VERBATIM)

# Manual pages are kept compressed, as the Debian policy asks.
add_custom_command(
    OUTPUT ${ZOF_DESKTOP_DIR}/zofograf.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZOF_DESKTOP_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${ZOF_PACKAGING_DIR}/zofograf.1 ${ZOF_DESKTOP_DIR}/zofograf.1
    COMMAND gzip -9 -n -f ${ZOF_DESKTOP_DIR}/zofograf.1
    DEPENDS ${ZOF_PACKAGING_DIR}/zofograf.1
    COMMENT "Compressing the manual page"
    VERBATIM)

# The Debian changelog, compressed the same way (no name, no time: the same bytes each build).
add_custom_command(
    OUTPUT ${ZOF_DESKTOP_DIR}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZOF_DESKTOP_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${ZOF_PACKAGING_DIR}/changelog ${ZOF_DESKTOP_DIR}/changelog
    COMMAND gzip -9 -n -f ${ZOF_DESKTOP_DIR}/changelog
    DEPENDS ${ZOF_PACKAGING_DIR}/changelog
    COMMENT "Compressing the changelog"
    VERBATIM)

add_custom_target(zof_desktop_files ALL DEPENDS ${zof_icon_pngs} ${ZOF_DESKTOP_DIR}/zofograf.1.gz
                                                ${ZOF_DESKTOP_DIR}/changelog.gz)

# The linker keeps the compilers' version notes of the C library's start files in a .comment
# section, which nothing reads; the program is built without it.
add_custom_command(TARGET zofograf POST_BUILD
                   COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:zofograf>
                   VERBATIM)

install(TARGETS zofograf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZOF_PACKAGING_DIR}/${ZOF_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZOF_PACKAGING_DIR}/${ZOF_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZOF_PACKAGING_DIR}/${ZOF_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${ZOF_APP_ID}.xml)
install(FILES ${ZOF_ICON_SVG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZOF_APP_ID}.svg)
foreach(size IN LISTS ZOF_ICON_SIZES)
    install(FILES ${ZOF_DESKTOP_DIR}/icon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${ZOF_APP_ID}.png)
endforeach()
install(FILES ${ZOF_DESKTOP_DIR}/zofograf.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licence in the machine-readable form of Debian, and the changelog.
install(FILES ${ZOF_PACKAGING_DIR}/copyright ${ZOF_DESKTOP_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The marker the program looks for at ../share/zofograf/installed from its own folder: an
# installed program never writes beside itself, whoever runs it.
install(FILES ${ZOF_PACKAGING_DIR}/installed DESTINATION ${CMAKE_INSTALL_DATADIR}/zofograf)

# After a direct install (cmake --install, no DESTDIR) the desktop learns the new file type
# and the entry that opens it only once the caches of the prefix are rebuilt. A staged
# install (DESTDIR, as CPack does) leaves that to the system's package manager, whose
# triggers rebuild them.
if(ZOF_UPDATE_DESKTOP_CACHES)
    install(CODE "set(zof_datadir \"${CMAKE_INSTALL_DATADIR}\")")
    install(CODE [[
        if("$ENV{DESTDIR}" STREQUAL "")
            if(NOT IS_ABSOLUTE "${zof_datadir}")
                set(zof_datadir "${CMAKE_INSTALL_PREFIX}/${zof_datadir}")
            endif()
            find_program(zof_update_mime update-mime-database)
            find_program(zof_update_desktop update-desktop-database)
            if(zof_update_mime)
                message(STATUS "Updating the MIME database in ${zof_datadir}/mime")
                execute_process(COMMAND "${zof_update_mime}" "${zof_datadir}/mime")
            else()
                message(STATUS "No update-mime-database: the MIME database is not updated")
            endif()
            if(zof_update_desktop)
                message(STATUS "Updating the desktop entry cache in ${zof_datadir}/applications")
                execute_process(COMMAND "${zof_update_desktop}" -q "${zof_datadir}/applications")
            else()
                message(STATUS "No update-desktop-database: the desktop entry cache is not updated")
            endif()
        endif()
    ]])
endif()
