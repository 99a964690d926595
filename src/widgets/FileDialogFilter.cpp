// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FileDialogFilter.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The patterns of one filter entry as the Qt dialog reads them.
QStringList qtPatterns(const QString& patterns) {
    QStringList result;
    for (const QString& part : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        if (pattern.isEmpty()) {
            continue;
        }
        // Windows reads "*.*" as every file, also those without an extension.
        result << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    }
    if (result.isEmpty()) {
        result << QStringLiteral("*");
    }
    result.removeDuplicates();
    return result;
}

// The patterns as a description may already show them, blank-separated: "(*.txt *.log)".
QString shownPatterns(const QString& patterns) {
    QStringList parts;
    for (const QString& part : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!part.trimmed().isEmpty()) {
            parts << part.trimmed();
        }
    }
    return QLatin1Char('(') + parts.join(QLatin1Char(' ')) + QLatin1Char(')');
}

}  // namespace

QStringList nameFiltersFromBarNotation(const QString& filter) {
    QStringList result;
    if (filter.trimmed().isEmpty()) {
        return result;
    }
    const QStringList fields = filter.split(QLatin1Char('|'));
    for (qsizetype k = 0; k < fields.size(); k += 2) {
        QString description = fields[k].trimmed();
        const QString patterns = k + 1 < fields.size() ? fields[k + 1] : QString();
        // A description that shows its patterns already, blank- or semicolon-separated,
        // loses them here and is given Qt's list instead.
        const QString alreadyShown[] = {shownPatterns(patterns),
                                        QLatin1Char('(') + patterns.trimmed() + QLatin1Char(')')};
        for (const QString& shown : alreadyShown) {
            if (description.endsWith(shown)) {
                description.chop(shown.size());
                description = description.trimmed();
                break;
            }
        }
        const QString qtList = qtPatterns(patterns).join(QLatin1Char(' '));
        if (description.isEmpty()) {
            result << qtList;
        } else {
            result << description + QStringLiteral(" (") + qtList + QLatin1Char(')');
        }
    }
    return result;
}

QString defaultSuffixFor(const QString& filter, int index, const QString& defaultExt) {
    const QStringList fields = filter.split(QLatin1Char('|'));
    const qsizetype at = qsizetype(index) * 2 + 1;
    if (index < 0 || at >= fields.size()) {
        return defaultExt;
    }
    const QStringList patterns = qtPatterns(fields[at]);
    if (patterns.size() != 1 || !patterns[0].startsWith(QLatin1String("*."))) {
        return defaultExt;
    }
    const QString extension = patterns[0].mid(2);
    if (extension.isEmpty() || extension.contains(QLatin1Char('*')) ||
        extension.contains(QLatin1Char('?')) ||
        extension.compare(defaultExt, Qt::CaseInsensitive) == 0) {
        return defaultExt;
    }
    return extension;
}

ProposedName splitProposedName(const QString& fileName) {
    // The program joins an existing folder and a name with "\"; elsewhere "\" may be part
    // of a real file name on this system, so only "/" separates there.
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype backslash = fileName.lastIndexOf(QLatin1Char('\\'));
    qsizetype cut = slash;
    if (backslash > slash && QFileInfo(fileName.left(backslash)).isDir()) {
        cut = backslash;
    }
    if (cut < 0) {
        return {QString(), fileName};
    }
    QString folder = fileName.left(cut);
    if (folder.isEmpty()) {
        folder = QStringLiteral("/");  // a name right below the root
    }
    return {folder, fileName.mid(cut + 1)};
}

QString nearestExistingFolder(const QString& folder) {
    if (folder.isEmpty()) {
        return {};
    }
    QString candidate = QDir::cleanPath(folder);
    while (!QFileInfo(candidate).isDir()) {
        const qsizetype slash = candidate.lastIndexOf(QLatin1Char('/'));
        if (slash < 0) {
            return {};
        }
        candidate = slash == 0 ? QStringLiteral("/") : candidate.left(slash);
    }
    return candidate;
}
