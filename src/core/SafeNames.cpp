// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SafeNames.h"

#include "core/Icon.h"

QString plainFileName(const QString& name) {
    if (name == QLatin1String(".") || name == QLatin1String("..")) {
        return QStringLiteral("_");
    }
    QString plain = name;
    // The dialogs take both as folder separators: the program writes its paths with "\".
    plain.replace(QLatin1Char('/'), QLatin1Char('_'));
    plain.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return plain;
}

QString escapedByte(std::uint8_t byte) {
    return QStringLiteral("\\x") + hexPair(byte);
}

QString terminalSafe(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Characters, not bytes: a letter of UTF-8 holds bytes of 0x80 and above but no
        // control, and a C1 control (0x9B opens a sequence as ESC [ does) is one character.
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F)) {
            shown += escapedByte(std::uint8_t(u));
        } else {
            shown += c;
        }
    }
    return shown;
}
