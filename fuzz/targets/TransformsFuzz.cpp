// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-picture operations and Icon::setRows. The first eight bytes are the rows, the
// rest a sequence of operations, and the text (as Windows-1252) the code line the editor
// showed before. Every operation moves each pixel where a table of destinations says and
// keeps the number of pixels (inverting turns it over); invert twice, each mirror twice,
// four quarter turns either way, a turn and its counter-turn, eight shifts in one direction
// and a shift and its opposite give the picture back; both mirrors are a half turn. After
// setRows, and after every command, the code line is sixteen upper-case hexadecimal digits
// that load back into the same rows, its label says the same, and the undo source, the name
// and the list are as they were.

#include <QString>
#include <array>
#include <bit>
#include <utility>

#include "../FuzzSupport.h"
#include "commands/Editor.h"
#include "commands/TransformCommands.h"
#include "core/Codepage.h"
#include "core/Failure.h"
#include "core/Icon.h"
#include "core/IconTransforms.h"
#include "support/FakePlatform.h"
#include "support/ListContents.h"

namespace {

using Grid = std::array<std::array<bool, 8>, 8>;  // [row][column], column 0 the left edge

Grid gridOf(const IconRows& rows) {
    Grid grid{};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            grid[r][c] = (rows[r] >> (7 - c)) & 1;
        }
    }
    return grid;
}

using Operation = IconRows (*)(const IconRows&);

// Where the pixel at (row, column) goes, for every operation but inverting.
using Destination = std::pair<int, int> (*)(int, int);
const std::array<std::pair<Operation, Destination>, 8> destinations{{
    {shiftedLeft,
     [](int r, int c) {
         return std::pair{r, (c + 7) % 8};
     }},
    {shiftedRight,
     [](int r, int c) {
         return std::pair{r, (c + 1) % 8};
     }},
    {shiftedUp,
     [](int r, int c) {
         return std::pair{(r + 7) % 8, c};
     }},
    {shiftedDown,
     [](int r, int c) {
         return std::pair{(r + 1) % 8, c};
     }},
    {mirroredLeftRight,
     [](int r, int c) {
         return std::pair{r, 7 - c};
     }},
    {mirroredTopBottom,
     [](int r, int c) {
         return std::pair{7 - r, c};
     }},
    {rotatedClockwise,
     [](int r, int c) {
         return std::pair{c, 7 - r};
     }},
    {rotatedAnticlockwise,
     [](int r, int c) {
         return std::pair{7 - c, r};
     }},
}};

// How often each operation is repeated to give the picture back.
const std::array<std::pair<Operation, int>, 9> identities{{{inverted, 2},
                                                           {mirroredLeftRight, 2},
                                                           {mirroredTopBottom, 2},
                                                           {rotatedClockwise, 4},
                                                           {rotatedAnticlockwise, 4},
                                                           {shiftedLeft, 8},
                                                           {shiftedRight, 8},
                                                           {shiftedUp, 8},
                                                           {shiftedDown, 8}}};

int pixels(const IconRows& rows) {
    int n = 0;
    for (std::uint8_t byte : rows) {
        n += std::popcount(byte);
    }
    return n;
}

IconRows repeated(IconRows rows, Operation transform, int times) {
    for (int k = 0; k < times; ++k) {
        rows = transform(rows);
    }
    return rows;
}

// Whether a table of (operation, what is known of it) holds `transform`.
template <typename Table>
bool holds(const Table& table, Operation transform) {
    for (const auto& row : table) {
        if (row.first == transform) {
            return true;
        }
    }
    return false;
}

void checkTransforms(const IconRows& rows) {
    // Every operation the program offers is checked below: a new one without its destinations
    // and its repetition fails here rather than passing unchecked.
    for (const IconTransform& t : iconTransforms) {
        fuzz::check(t.apply == inverted || holds(destinations, t.apply),
                    "an operation has no destinations");
        fuzz::check(holds(identities, t.apply), "an operation has no repetition");
    }
    const Grid before = gridOf(rows);
    for (const auto& [transform, destination] : destinations) {
        const Grid after = gridOf(transform(rows));
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                const auto [toRow, toColumn] = destination(r, c);
                fuzz::check(after[toRow][toColumn] == before[r][c], "a pixel went elsewhere");
            }
        }
        fuzz::check(pixels(transform(rows)) == pixels(rows), "pixels lost");
    }
    fuzz::check(pixels(inverted(rows)) == 64 - pixels(rows), "invert missed pixels");
    for (const auto& [transform, times] : identities) {
        fuzz::check(repeated(rows, transform, times) == rows, "repeating gives another picture");
    }
    const std::pair<Operation, Operation> inverses[] = {{rotatedClockwise, rotatedAnticlockwise},
                                                        {shiftedLeft, shiftedRight},
                                                        {shiftedUp, shiftedDown}};
    for (const auto& [there, back] : inverses) {
        fuzz::check(back(there(rows)) == rows && there(back(rows)) == rows,
                    "an operation and its opposite give another picture");
    }
    fuzz::check(mirroredLeftRight(mirroredTopBottom(rows)) == repeated(rows, rotatedClockwise, 2),
                "both mirrors are no half turn");
}

// The code line shows exactly these rows, in sixteen upper-case digits, and so does the icon.
void checkShows(const Icon& icon, const IconRows& rows) {
    fuzz::check(icon.rows() == rows, "the icon shows other rows");
    fuzz::check(icon.codezeile.size() == 16 && icon.codeLabel == icon.codezeile,
                "the code line is not sixteen digits in the label");
    for (int r = 0; r < 8; ++r) {
        const QString pair = icon.codezeile.mid(2 * r, 2);
        for (QChar c : pair) {
            fuzz::check((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'),
                        "a code line character is no upper-case digit");
        }
        bool ok = false;
        fuzz::check(pair.toUInt(&ok, 16) == rows[r] && ok, "a pair is not its row");
        fuzz::check(icon.rowText(r) == pair, "the row text is not the row's pair");
        for (int i = 0; i < 8; ++i) {
            fuzz::check(icon.pixel(r, i) == ((rows[r] >> i) & 1), "a pixel is not its bit");
        }
    }
    Icon back;
    back.IconEinfuegen(icon.codezeile);
    fuzz::check(back.rows() == rows, "the code line loads other rows");
    fuzz::check(icon.icongeaendert, "a new picture is not marked as changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Split input = fuzz::split(data, size);
    IconRows rows{};
    for (qsizetype k = 0; k < 8 && k < input.steering.size(); ++k) {
        rows[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(input.steering[k]);
    }
    checkTransforms(rows);

    // setRows over whatever the icon showed before.
    const QString code = decode1252(input.text);
    Icon icon;
    icon.codezeile = code;
    icon.codeLabel = code.left(3);
    try {
        icon.IconEinfuegen(code);
    } catch (const Failure&) {
    }
    icon.setRows(rows);
    checkShows(icon, rows);

    // The commands, one after another, on the editor as it stood.
    FakePlatform platform(FakePlatform::Answering::Steered);
    Editor editor(platform);
    fuzz::check(editor.zeilen.readText(QStringLiteral("DATEBK3\r\n") + iconEntry(7) +
                                       QStringLiteral("\r\n")),
                "the start list");
    try {
        editor.icon.IconEinfuegen(code);
    } catch (const Failure&) {
    }
    editor.icon.codezeile = code;
    editor.altcode = code.left(16);
    editor.name = code.left(25);
    const QStringList list = allSlots(editor.zeilen);
    for (qsizetype k = 8; k < input.steering.size(); ++k) {
        const IconTransform& transform =
            iconTransforms[static_cast<unsigned char>(input.steering[k]) % iconTransforms.size()];
        const IconRows shown = editor.icon.rows();
        transformIcon(editor, transform.apply);
        checkShows(editor.icon, transform.apply(shown));
    }
    fuzz::check(editor.altcode == code.left(16) && editor.name == code.left(25),
                "a picture command changed the undo source or the name");
    fuzz::check(allSlots(editor.zeilen) == list && platform.boxes.empty(),
                "a picture command touched the list or said something");
    return 0;
}
