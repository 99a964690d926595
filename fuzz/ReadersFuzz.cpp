// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target over everything that reads text from outside the program: the list file
// reader, the list text reader (clipboard text as Windows-1252 and as UTF-8), the entry
// split and the loading of a code line into the icon. A Failure is an expected answer;
// any other exception, a broken invariant or a sanitizer report is a crash.

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "FuzzSupport.h"
#include "core/Codepage.h"
#include "core/Failure.h"
#include "core/Icon.h"
#include "core/IconList.h"
#include "support/ListContents.h"

namespace {

using fuzz::check;
using fuzz::checkEnded;

bool readFileBytes(IconList& list, const QByteArray& bytes, int* handed) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return list.readFile(buffer, [&](int k, const QString& name, const QString& code) {
        ++*handed;
        check(k == *handed, "entries handed over out of order");
        check(!name.contains(QLatin1Char('=')) && !code.contains(QLatin1Char('\r')),
              "entry handed over badly split");
    });
}

void fuzzFileReader(const QByteArray& bytes) {
    IconList list = previousList();
    const QStringList before = allSlots(list);
    int handed = 0;
    try {
        if (!readFileBytes(list, bytes, &handed)) {
            check(allSlots(list) == before, "a text that is no list changed the table");
            return;
        }
    } catch (const Failure&) {
        check(allSlots(list) == before, "a failed file read changed the table");
        checkEnded(list);
        return;
    }
    checkEnded(list);
    check(handed == list.count(), "not every entry was handed over");
    // Whatever was read from a file can be written again, and reads back the same.
    const QByteArray written = list.fileBytes();
    IconList again;
    int handedAgain = 0;
    check(readFileBytes(again, written, &handedAgain), "a written list file is no list");
    check(entriesOf(again) == entriesOf(list), "a written list file reads back differently");
}

void fuzzTextReader(const QString& text) {
    IconList list = previousList();
    const QStringList before = allSlots(list);
    const bool read = list.readText(text);
    // A text that passes the header test is read unless an entry is longer than a line.
    check(read == headerTest(text) || (headerTest(text) && text.size() > 4096),
          "text reader and header test disagree");
    checkEnded(list);
    if (!read) {
        check(allSlots(list) == before, "a text that is no list changed the table");
        return;
    }
    IconList again;
    check(again.readText(list.text()), "the list text is no list");
    check(entriesOf(again) == entriesOf(list), "the list text reads back differently");
    try {
        const QByteArray bytes = list.fileBytes();
        check(decode1252(bytes) == list.text().mid(9), "list file and list text differ");
    } catch (const Failure&) {
        // A character outside Windows-1252: refused before any byte is given.
    }
}

void fuzzEntrySplit(const QString& entry) {
    try {
        const EntryParts parts = splitEntry(entry);
        check(entry.left(2) + parts.name + QLatin1Char('=') + parts.code == entry,
              "split does not give the entry back");
        check(!parts.name.contains(QLatin1Char('=')), "name holds an =");
    } catch (const Failure& f) {
        check(f.number == Failure::InvalidArgument, "split failed with another number");
        check(entry.indexOf(QLatin1Char('=')) < 2, "split refused a valid entry");
    }
}

void fuzzIcon(const QString& code, const QByteArray& bytes) {
    Icon icon;
    const bool loadable = isLoadableCodeLine(code);
    try {
        icon.IconEinfuegen(code);
        check(loadable, "a code line loaded that was called unloadable");
    } catch (const Failure& f) {
        check(f.number == Failure::TypeMismatch, "loading failed with another number");
        check(!loadable, "a loadable code line failed");
    }
    // The editor shows the code line, then the user clicks a few pixels.
    icon.codezeile = code;
    for (qsizetype i = 0; i < bytes.size() && i < 8; ++i) {
        const int row = (static_cast<unsigned char>(bytes[i]) >> 3) & 7;
        const int index = bytes[i] & 7;
        const qsizetype length = icon.codezeile.size();
        icon.toggle(row, index);
        check(icon.codezeile.mid(2 * row, 2) == hexPair(icon.rowByte(row)),
              "the toggled row's pair is not in the code line");
        // Only a code line without a pair at the row grows, and then to sixteen characters.
        check(icon.codezeile.size() == (length < 2 * row + 2 ? 16 : length),
              "the toggle gave the code line a wrong length");
        check(icon.rowText(row) == hexPair(icon.rowByte(row)), "row text not the row byte");
        check(icon.codeLabel == icon.codezeile && icon.icongeaendert, "label or flag not set");
    }
    try {
        const QString bits = HexNachBits(code.left(2));
        check(bits.size() == (code.size() >= 2 ? 8 : 0), "HexNachBits gave a wrong length");
    } catch (const Failure& f) {
        check(f.number == Failure::TypeMismatch, "HexNachBits failed with another number");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzzFileReader(bytes);
    const QString latin = decode1252(bytes);
    const QString utf8 = QString::fromUtf8(bytes);
    fuzzTextReader(latin);
    fuzzTextReader(utf8);
    fuzzEntrySplit(latin);
    fuzzEntrySplit(utf8);
    fuzzIcon(latin, bytes);
    fuzzIcon(utf8, bytes);
    return 0;
}
