// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <zip.h>

// libzip's calls that the backup zips use, looked up when a zip is first read or written
// rather than linked: libzip brings the cryptography library with it, whose loading and
// relocation would otherwise be part of every start.

// clang-format off
#define ZOF_ZIP_CALLS(X) \
    X(zip_close) \
    X(zip_discard) \
    X(zip_error_fini) \
    X(zip_error_init) \
    X(zip_error_init_with_code) \
    X(zip_error_strerror) \
    X(zip_fclose) \
    X(zip_file_add) \
    X(zip_file_replace) \
    X(zip_file_strerror) \
    X(zip_fopen_index) \
    X(zip_fread) \
    X(zip_get_num_entries) \
    X(zip_open_from_source) \
    X(zip_set_file_compression) \
    X(zip_source_buffer) \
    X(zip_source_buffer_create) \
    X(zip_source_close) \
    X(zip_source_error) \
    X(zip_source_free) \
    X(zip_source_keep) \
    X(zip_source_open) \
    X(zip_source_read) \
    X(zip_source_stat) \
    X(zip_stat_index) \
    X(zip_stat_init) \
    X(zip_strerror)
// clang-format on

struct ZipLibrary {
#define ZOF_ZIP_MEMBER(name) decltype(&::name) name = nullptr;
    ZOF_ZIP_CALLS(ZOF_ZIP_MEMBER)
#undef ZOF_ZIP_MEMBER
};

// The calls of the library `soname`, every one found. Throws Failure 51, naming the library
// and the loader's reason, when it cannot be loaded or lacks a call.
ZipLibrary loadZipLibrary(const char* soname);

// The calls of the libzip the program was built with, loaded once on the first call. Throws as
// loadZipLibrary does, again on every call after a failed load.
const ZipLibrary& zipLibrary();
