// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QSet>
#include <cerrno>

#include "core/Causes.h"
#include "support/QStringPrinter.h"

namespace {

// Every cause has a German and an English text of its own: none left untranslated, none
// shared with another cause, so the user can tell the causes apart in either language.
TEST(Causes, EveryCauseHasItsOwnTextInBothLanguages) {
    QSet<QString> german;
    QSet<QString> english;
    for (const CauseText& row : causeTexts()) {
        SCOPED_TRACE(row.text.en.toStdString());
        EXPECT_FALSE(row.text.de.isEmpty());
        EXPECT_FALSE(row.text.en.isEmpty());
        EXPECT_NE(row.text.de, row.text.en);
        EXPECT_FALSE(german.contains(row.text.de));
        EXPECT_FALSE(english.contains(row.text.en));
        german.insert(row.text.de);
        english.insert(row.text.en);
        EXPECT_EQ(describe(row.cause).en, row.text.en);
        if (row.systemError != 0) {
            EXPECT_EQ(causeOfSystemError(row.systemError), row.cause);
        }
    }
}

TEST(Causes, SystemErrorsMapToTheirCauseOrKeepTheSystemsText) {
    const struct {
        int systemError;
        Cause cause;
    } cases[] = {
        {ENOENT, Cause::NotFound},
        {EACCES, Cause::PermissionDenied},
        {EPERM, Cause::PermissionDenied},
        {ENOSPC, Cause::NoSpace},
        {EROFS, Cause::ReadOnlyFileSystem},
        {ELOOP, Cause::LinkLoop},
        {EISDIR, Cause::IsAFolder},
        {ENOTDIR, Cause::NotAFolder},
        {EIO, Cause::IoError},
        {EFBIG, Cause::FileTooLarge},
        {ENFILE, Cause::TooManyOpenFiles},
        {0, Cause::Unexpected},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(causeOfSystemError(c.systemError), c.cause) << c.systemError;
    }
    EXPECT_EQ(describeSystemError(EROFS).de, QStringLiteral("Schreibgeschütztes Dateisystem"));
    // A number the table does not know: the system's own words, in both languages.
    const Bilingual unknown = describeSystemError(EHOSTUNREACH);
    EXPECT_EQ(unknown.en, qt_error_string(EHOSTUNREACH));
    EXPECT_EQ(unknown.de, unknown.en);
    EXPECT_EQ(lineTooLong(4096).de, QStringLiteral("Zeile länger als 4096 Zeichen"));
}

}  // namespace
