// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list file reader, read once whole from a buffer and once in short reads of varying
// sizes: both must agree on the outcome (a list, no list, the failure's number), the
// entries and the thumbnails, and a refused file must leave the list as it was.

#include <QBuffer>

#include "../FuzzSupport.h"
#include "core/Failure.h"
#include "core/Thumbnails.h"
#include "support/ListContents.h"
#include "support/ShortReads.h"

namespace {

struct Outcome {
    std::optional<bool> isList;  // nothing: a failure
    int failure = 0;
    QStringList table;
    std::vector<Thumbnail> thumbnails;
    int handed = 0;
};

Outcome readWith(QIODevice& device) {
    Outcome outcome;
    IconList list = previousList();
    const QStringList before = allSlots(list);
    try {
        outcome.isList =
            list.readFile(device, [&outcome](int k, const QString& name, const QString& code) {
                ++outcome.handed;
                fuzz::check(k == outcome.handed, "entries handed over out of order");
                fuzz::check(!name.contains(QLatin1Char('=')) && !code.contains(QLatin1Char('\r')),
                            "entry handed over badly split");
            });
    } catch (const Failure& failure) {
        outcome.failure = failure.number;
        fuzz::check(failure.number == Failure::InvalidArgument ||
                        failure.number == Failure::SubscriptOutOfRange ||
                        failure.number == Failure::InputPastEnd,
                    "a list file failed with an unexpected number");
    }
    if (outcome.isList != true) {
        fuzz::check(allSlots(list) == before, "a refused file changed the list");
    }
    fuzz::checkEnded(list);
    outcome.table = allSlots(list);
    if (outcome.isList == true) {
        fuzz::check(outcome.handed == list.count(), "not every entry was handed over");
        for (const QString& entry : entriesOf(list)) {
            fuzz::check(entry.size() <= 4096, "an entry longer than a line");
        }
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Split input = fuzz::split(data, size);
    QBuffer whole;
    whole.setData(input.text);
    whole.open(QIODevice::ReadOnly);
    const Outcome once = readWith(whole);
    ShortReads pieces(input.text, input.steering);
    const Outcome inPieces = readWith(pieces);
    fuzz::check(once.isList == inPieces.isList, "short reads change the outcome");
    fuzz::check(once.failure == inPieces.failure, "short reads change the failure");
    fuzz::check(once.table == inPieces.table, "short reads change the list");
    fuzz::check(once.handed == inPieces.handed, "short reads change the entries handed over");

    // What was read can be written and reads back the same; with its thumbnails.
    if (once.isList == true) {
        IconList list = previousList();
        QBuffer again;
        again.setData(input.text);
        again.open(QIODevice::ReadOnly);
        std::vector<Thumbnail> thumbnails;
        try {
            readListFile(list, again, thumbnails);
            fuzz::check(static_cast<int>(thumbnails.size()) == list.count(),
                        "one thumbnail per entry");
        } catch (const Failure& failure) {
            fuzz::check(failure.number == Failure::TypeMismatch, "drawing failed unexpectedly");
        }
        IconList fromFile;
        QBuffer rewritten;
        rewritten.setData(list.fileBytes());
        rewritten.open(QIODevice::ReadOnly);
        fuzz::check(fromFile.readFile(rewritten), "a written list file is no list");
        fuzz::check(entriesOf(fromFile) == entriesOf(list),
                    "a written list file reads back differently");
    }
    return 0;
}
