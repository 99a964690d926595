// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <stdexcept>

#include "core/IconList.h"

// Every slot of the list, so a test can tell that a failed command changed nothing at all.
inline QStringList allSlots(const IconList& list) {
    QStringList all;
    for (int k = 0; k < IconList::SlotCount; ++k) {
        all << list.slot(k);
    }
    return all;
}

// The entries of the list: slot 1 up to its count.
inline QStringList entriesOf(const IconList& list) {
    QStringList entries;
    for (int k = 1; k <= list.count(); ++k) {
        entries << list.slot(k);
    }
    return entries;
}

// A list that a failed read must leave exactly as it is, with an old entry after its end.
// Throws when the reader refuses either text, which fails the test (or ends the fuzz run)
// that asked for it.
inline IconList previousList() {
    IconList list;
    if (!list.readText(QStringLiteral("DATEBK3\r\n#aOld1=01\r\n#aOld2=02\r\n#aOld3=03\r\n")) ||
        !list.readText(QStringLiteral("DATEBK3\r\n#aOld1=01\r\n"))) {
        throw std::logic_error("the list reader refused the previous list");
    }
    return list;
}

// Entry k of a made-up list: "#aIcon<k>=" and every row the byte k (mod 256).
inline QString iconEntry(int k) {
    return QStringLiteral("#aIcon%1=").arg(k) +
           QStringLiteral("%1").arg(k % 256, 2, 16, QLatin1Char('0')).toUpper().repeated(8);
}

// The text of a DATEBK3 memo of the entries 1 to `count`: "DATEBK3", then each, LF line ends.
inline QByteArray iconMemoOf(int count) {
    QByteArray text = "DATEBK3\n";
    for (int k = 1; k <= count; ++k) {
        text += iconEntry(k).toLatin1() + '\n';
    }
    return text;
}

// The bytes of a list file without a header: the entries 1 to `count`, each ended by CR LF.
inline QByteArray listBytes(int count) {
    QByteArray bytes;
    for (int k = 1; k <= count; ++k) {
        bytes += iconEntry(k).toLatin1() + "\r\n";
    }
    return bytes;
}
