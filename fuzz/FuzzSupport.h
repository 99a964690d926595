// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzz targets share beyond the tests' support (tests/support, whose list helpers,
// short-read device and scripted platform they use too): a check that aborts (so libFuzzer
// keeps the input), the end-marker check of a list, and the split of an input into steering
// and text.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/IconList.h"

namespace fuzz {

inline void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Every walk of the list must find an end marker within slot 300.
// The whole of a file that a target wrote; a file that cannot be read breaks the target.
inline QByteArray contents(const QString& path) {
    QFile file(path);
    check(file.open(QIODevice::ReadOnly), "a written file cannot be read");
    return file.readAll();
}

inline void checkEnded(const IconList& list) {
    const int n = list.count();
    check(n <= IconList::MaxEntries, "list without an end marker within slot 300");
    check(list.slot(n + 1) == IconList::EndMarker, "count() does not stop at the end marker");
}

// Splits the input at its first byte: the first `first % size` bytes steer the target (piece
// sizes, clicks, answers), the rest is the text under test.
struct Split {
    QByteArray steering;
    QByteArray text;
};
inline Split split(const std::uint8_t* data, std::size_t size) {
    const QByteArray all(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (all.isEmpty()) {
        return {};
    }
    const qsizetype n =
        std::min<qsizetype>(static_cast<unsigned char>(all[0]) % 32, all.size() - 1);
    return {all.mid(1, n), all.mid(1 + n)};
}

}  // namespace fuzz
