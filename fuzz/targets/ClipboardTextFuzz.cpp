// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list text reader over clipboard text, as Windows-1252 and as UTF-8: it takes a text
// that passes the header test and holds no entry longer than a line, changes nothing
// otherwise, always leaves an end marker within slot 300, and what it read comes back
// through the list text writer.

#include "../FuzzSupport.h"
#include "core/Codepage.h"
#include "core/Failure.h"
#include "core/LineReader.h"
#include "support/ListContents.h"

namespace {

void fuzzText(const QString& text) {
    IconList list = previousList();
    const QStringList before = allSlots(list);
    const bool read = list.readText(text);
    fuzz::checkEnded(list);
    if (!headerTest(text)) {
        fuzz::check(!read, "a text that fails the header test was read");
    }
    if (!read) {
        fuzz::check(allSlots(list) == before, "a text that is no list changed the table");
        return;
    }
    for (const QString& entry : entriesOf(list)) {
        fuzz::check(entry.size() <= LineReader::MaxLineLength, "an entry longer than a line");
        fuzz::check(!entry.contains(QStringLiteral("\r\n")), "an entry holds a CR LF");
        fuzz::check(!entry.isEmpty(), "an empty entry");
    }
    IconList again;
    fuzz::check(again.readText(list.text()), "the list text is no list");
    fuzz::check(entriesOf(again) == entriesOf(list), "the list text reads back differently");
    try {
        const QByteArray bytes = list.fileBytes();
        fuzz::check(decode1252(bytes) == list.text().mid(9), "list file and list text differ");
    } catch (const Failure& failure) {
        fuzz::check(failure.number == Failure::InvalidArgument, "the writer failed unexpectedly");
        fuzz::check(!firstCharacterNot1252(list.text()).isEmpty(),
                    "the writer refused a text that Windows-1252 holds");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzzText(decode1252(bytes));
    fuzzText(QString::fromUtf8(bytes));
    return 0;
}
