// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog's filter in bar notation and the split of a proposed file name. Every
// description with its patterns becomes one Qt filter whose pattern list is never empty and
// which Qt reads back as exactly those patterns; a proposed name splits into a folder and a
// name that give the text back.

#include <QDir>
#include <QRegularExpression>

#include "../FuzzSupport.h"
#include "core/Codepage.h"
#include "widgets/FileDialogFilter.h"

namespace {

// How Qt's file dialog reads the patterns of one filter: those in the last parentheses of
// a filter that ends with them, or the whole filter.
QStringList patternsQtReads(const QString& filter) {
    static const QRegularExpression regexp(
        QStringLiteral("^(.*)\\(([a-zA-Z0-9_.,*? +;#\\-\\[\\]@\\{\\}/!<>\\$%&=^~:\\|]*)\\)$"));
    const QRegularExpressionMatch match = regexp.match(filter);
    const QString patterns = match.hasMatch() ? match.captured(2) : filter;
    return patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void fuzzFilter(const QString& filter) {
    const QStringList filters = nameFiltersFromBarNotation(filter);
    if (filter.trimmed().isEmpty()) {
        fuzz::check(filters.isEmpty(), "a blank filter gave filters");
        return;
    }
    const QStringList fields = filter.split(QLatin1Char('|'));
    fuzz::check(filters.size() == (fields.size() + 1) / 2, "not one filter per description");
    // Where the patterns hold only characters that Qt's dialog takes in a pattern (the
    // program's own filters do), Qt reads back exactly the patterns given, "*.*" as "*", a
    // missing or empty pattern as every file.
    static const QRegularExpression plain(
        QStringLiteral("\\A[a-zA-Z0-9_.,*?;#\\-\\[\\]@{}/!<>$%&=^~: ]*\\z"));
    for (qsizetype k = 0; k < filters.size(); ++k) {
        const QString patterns = 2 * k + 1 < fields.size() ? fields[2 * k + 1] : QString();
        // Nor can a description hold a line break or a parenthesis: Qt's reading stops there.
        static const QRegularExpression description(
            QStringLiteral("\\A[^\\n\\r\\x{0b}\\x{0c}\\x{85}\\x{2028}\\x{2029}()]*\\z"));
        if (!plain.match(patterns).hasMatch() || !description.match(fields[2 * k]).hasMatch()) {
            continue;
        }
        QStringList expected;
        for (const QString& part : patterns.split(QLatin1Char(';'))) {
            for (const QString& word : part.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString pattern = word == QStringLiteral("*.*") ? QStringLiteral("*") : word;
                if (!expected.contains(pattern)) {
                    expected << pattern;
                }
            }
        }
        if (expected.isEmpty()) {
            expected << QStringLiteral("*");
        }
        QStringList read = patternsQtReads(filters[k]);
        read.removeDuplicates();
        if (!patterns.contains(QLatin1Char(' '))) {
            fuzz::check(read == expected, "Qt reads other patterns than given");
        }
        fuzz::check(!read.isEmpty(), "a filter without patterns");
    }
}

void fuzzProposedName(const QString& fileName) {
    const ProposedName proposed = splitProposedName(fileName);
    if (proposed.folder.isEmpty()) {
        fuzz::check(proposed.name == fileName, "a name without folder changed");
        fuzz::check(!fileName.contains(QLatin1Char('/')), "a slash left in the name");
        return;
    }
    fuzz::check(!proposed.name.contains(QLatin1Char('/')), "a slash left in the name");
    const QString joined =
        proposed.folder == QStringLiteral("/") && fileName.startsWith(QLatin1Char('/')) &&
                fileName.mid(1) == proposed.name
            ? fileName
            : proposed.folder + fileName.at(proposed.folder.size()) + proposed.name;
    fuzz::check(joined == fileName, "folder and name do not give the text back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const QString& text : {decode1252(bytes), QString::fromUtf8(bytes)}) {
        fuzzFilter(text);
        fuzzProposedName(text);
        fuzzProposedName(QDir::tempPath() + QLatin1Char('\\') + text);
    }
    return 0;
}
