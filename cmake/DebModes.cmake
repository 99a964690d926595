# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it has made the Debian packages (CPACK_POST_BUILD_SCRIPTS): the mode of
# each member of a package's ar archive (debian-binary, control.tar.*, data.tar.*) follows the
# umask of whoever runs cpack, 0664 under umask 002. Each becomes 0644, so that a package has
# the same bytes under any umask; what the members hold already has fixed modes.

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    if(NOT deb MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE "${deb}" total)
    file(READ "${deb}" magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "${deb} is not an ar archive")
    endif()
    # A member's header: name 16, time 12, owner 6, group 6, mode 8, size 10, end 2 bytes;
    # its data follow, padded to an even length.
    set(offset 8)
    while(offset LESS total)
        file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 48 10 size)
        string(STRIP "${size}" size)
        math(EXPR mode_at "${offset} + 40")
        execute_process(
            COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none"
                    sh "${deb}" ${mode_at}
            RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "cannot set the member modes of ${deb}")
        endif()
        math(EXPR offset "${offset} + 60 + ${size} + ${size} % 2")
    endwhile()
endforeach()
