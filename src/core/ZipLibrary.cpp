// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ZipLibrary.h"

#include <dlfcn.h>

#include <optional>

#include "core/Failure.h"
#include "core/Texts.h"

namespace {

[[noreturn]] void cannotLoad(const char* soname) {
    const char* reason = dlerror();
    throw Failure::of(Failure::Internal,
                      texts::zipLibraryMissing.arg(QString::fromUtf8(soname),
                                                   QString::fromUtf8(reason ? reason : "")));
}

}  // namespace

ZipLibrary loadZipLibrary(const char* soname) {
    // Never unloaded: the program may read another zip at any time.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        cannotLoad(soname);
    }
    ZipLibrary calls;
#define ZOF_ZIP_LOOKUP(name)                                                \
    calls.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
    if (calls.name == nullptr) {                                            \
        cannotLoad(soname);                                                 \
    }
    ZOF_ZIP_CALLS(ZOF_ZIP_LOOKUP)
#undef ZOF_ZIP_LOOKUP
    return calls;
}

const ZipLibrary& zipLibrary() {
    // The program has one thread.
    static std::optional<ZipLibrary> loaded;
    if (!loaded) {
        loaded = loadZipLibrary(ZOF_LIBZIP_SONAME);
    }
    return *loaded;
}
