// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The zip library loaded on first use: every call found, and a library that cannot serve
// refused with a failure that names it and the loader's reason.
#include "core/ZipLibrary.h"

#include <gtest/gtest.h>

#include "core/Failure.h"

TEST(ZipLibrary, TheBuiltLibraryHasEveryCall) {
    const ZipLibrary& calls = zipLibrary();
#define ZOF_ZIP_FOUND(name) EXPECT_NE(calls.name, nullptr) << #name;
    ZOF_ZIP_CALLS(ZOF_ZIP_FOUND)
#undef ZOF_ZIP_FOUND
    EXPECT_EQ(&zipLibrary(), &calls) << "loaded once";
}

TEST(ZipLibrary, ALibraryThatCannotServeIsAFailureNamingIt) {
    struct Case {
        const char* soname;
        const char* reason;  // part of the loader's words
    };
    const Case cases[] = {
        {"libzofograf-no-such-zip.so.0", "No such file"},
        // zlib loads, but holds none of the calls
        {"libz.so.1", "zip_close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soname);
        try {
            loadZipLibrary(c.soname);
            ADD_FAILURE() << "loaded";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.number, Failure::Internal);
            const QString english = failure.describedIn(2);
            EXPECT_TRUE(english.startsWith(
                QStringLiteral("The zip library %1 cannot be loaded (").arg(c.soname)))
                << english.toStdString();
            EXPECT_TRUE(english.contains(QLatin1String(c.reason))) << english.toStdString();
            EXPECT_TRUE(english.endsWith(QLatin1String("); the file is left as it is")));
            EXPECT_TRUE(failure.describedIn(1).startsWith(
                QStringLiteral("Die ZIP-Bibliothek %1 lässt sich nicht laden (").arg(c.soname)));
        }
    }
}
