// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "core/ControlNames.h"
#include "core/Icon.h"
#include "core/IconTransforms.h"
#include "core/Texts.h"
#include "support/QStringPrinter.h"

namespace {

IconRows rowsOf(const QString& code) {
    IconRows rows{};
    for (int r = 0; r < 8; ++r) {
        rows[r] = static_cast<std::uint8_t>(code.mid(2 * r, 2).toUInt(nullptr, 16));
    }
    return rows;
}

QString codeOf(const IconRows& rows) {
    QString code;
    for (std::uint8_t byte : rows) {
        code += hexPair(byte);
    }
    return code;
}

using Operation = IconRows (*)(const IconRows&);

QString through(const QString& code, Operation transform) {
    return codeOf(transform(rowsOf(code)));
}

// The operations by the names the cases below use.
namespace T {
const Operation Invert = inverted;
const Operation ShiftLeft = shiftedLeft;
const Operation ShiftRight = shiftedRight;
const Operation ShiftUp = shiftedUp;
const Operation ShiftDown = shiftedDown;
const Operation MirrorLeftRight = mirroredLeftRight;
const Operation MirrorTopBottom = mirroredTopBottom;
const Operation RotateClockwise = rotatedClockwise;
const Operation RotateAnticlockwise = rotatedAnticlockwise;
}  // namespace T

const char* nameOf(Operation transform) {
    for (const IconTransform& t : iconTransforms) {
        if (t.apply == transform) {
            return t.name;
        }
    }
    return "(not in the table)";
}

// An arrow pointing right, the top row full, the top-left corner pixel.
const QString Arrow = QStringLiteral("080C7E7F7E0C0800");
const QString TopRow = QStringLiteral("FF00000000000000");
const QString Corner = QStringLiteral("8000000000000000");

}  // namespace

TEST(IconTransforms, KnownPicturesThroughEveryOperation) {
    struct Case {
        const char* start;
        Operation transform;
        const char* result;
    };
    const Case cases[] = {
        // The directions as the menu names them.
        {"4000000000000000", T::ShiftLeft, "8000000000000000"},
        {"8000000000000000", T::ShiftLeft, "0100000000000000"},
        {"FF00000000000000", T::ShiftUp, "00000000000000FF"},
        {"8000000000000000", T::RotateClockwise, "0100000000000000"},
        {"8000000000000000", T::MirrorLeftRight, "0100000000000000"},
        {"8000000000000000", T::MirrorTopBottom, "0000000000000080"},
        // The corner pixel everywhere.
        {"8000000000000000", T::Invert, "7FFFFFFFFFFFFFFF"},
        {"8000000000000000", T::ShiftRight, "4000000000000000"},
        {"8000000000000000", T::ShiftUp, "0000000000000080"},
        {"8000000000000000", T::ShiftDown, "0080000000000000"},
        {"8000000000000000", T::RotateAnticlockwise, "0000000000000080"},
        {"0100000000000000", T::ShiftRight, "8000000000000000"},
        {"0000000000000001", T::ShiftDown, "0100000000000000"},
        {"0000000000000001", T::RotateClockwise, "0000000000000080"},
        {"0000000000000001", T::RotateAnticlockwise, "0100000000000000"},
        // The full top row.
        {"FF00000000000000", T::Invert, "00FFFFFFFFFFFFFF"},
        {"FF00000000000000", T::ShiftLeft, "FF00000000000000"},
        {"FF00000000000000", T::ShiftDown, "00FF000000000000"},
        {"FF00000000000000", T::MirrorLeftRight, "FF00000000000000"},
        {"FF00000000000000", T::MirrorTopBottom, "00000000000000FF"},
        {"FF00000000000000", T::RotateClockwise, "0101010101010101"},
        {"FF00000000000000", T::RotateAnticlockwise, "8080808080808080"},
        // The arrow pointing right (tip in row 4, column 8): it points down after the
        // clockwise turn, up after the anticlockwise one.
        {"080C7E7F7E0C0800", T::Invert, "F7F3818081F3F7FF"},
        {"080C7E7F7E0C0800", T::ShiftLeft, "1018FCFEFC181000"},
        {"080C7E7F7E0C0800", T::ShiftRight, "04063FBF3F060400"},
        {"080C7E7F7E0C0800", T::ShiftUp, "0C7E7F7E0C080008"},
        {"080C7E7F7E0C0800", T::ShiftDown, "00080C7E7F7E0C08"},
        {"080C7E7F7E0C0800", T::MirrorLeftRight, "10307EFE7E301000"},
        {"080C7E7F7E0C0800", T::MirrorTopBottom, "00080C7E7F7E0C08"},
        {"080C7E7F7E0C0800", T::RotateClockwise, "001C1C1C7F3E1C08"},
        {"080C7E7F7E0C0800", T::RotateAnticlockwise, "10387CFE38383800"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(through(QString::fromLatin1(c.start), c.transform), QString::fromLatin1(c.result))
            << c.start << " operation " << nameOf(c.transform);
    }
    // An operation added to the table without a known picture through it is noticed here.
    for (const IconTransform& t : iconTransforms) {
        EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases),
                                [&](const Case& c) { return c.transform == t.apply; }))
            << t.name << " has no case";
    }
}

TEST(IconTransforms, RoundTripsGiveTheStart) {
    for (const QString& start : {Arrow, TopRow, Corner, QStringLiteral("0123456789ABCDEF")}) {
        const IconRows rows = rowsOf(start);
        EXPECT_EQ(inverted(inverted(rows)), rows);
        EXPECT_EQ(mirroredLeftRight(mirroredLeftRight(rows)), rows);
        EXPECT_EQ(mirroredTopBottom(mirroredTopBottom(rows)), rows);
        IconRows clockwise = rows;
        IconRows anticlockwise = rows;
        for (int k = 0; k < 4; ++k) {
            // Fewer than four quarter turns do not bring back a picture without symmetry.
            if (start == Arrow && k > 0) {
                EXPECT_NE(clockwise, rows) << k;
            }
            clockwise = rotatedClockwise(clockwise);
            anticlockwise = rotatedAnticlockwise(anticlockwise);
        }
        EXPECT_EQ(clockwise, rows);
        EXPECT_EQ(anticlockwise, rows);
        EXPECT_EQ(rotatedAnticlockwise(rotatedClockwise(rows)), rows);
        EXPECT_EQ(shiftedRight(shiftedLeft(rows)), rows);
        EXPECT_EQ(shiftedDown(shiftedUp(rows)), rows);
        for (Operation shift : {T::ShiftLeft, T::ShiftRight, T::ShiftUp, T::ShiftDown}) {
            IconRows moved = rows;
            for (int k = 0; k < 8; ++k) {
                moved = shift(moved);
            }
            EXPECT_EQ(moved, rows) << start.toStdString() << " shift " << nameOf(shift);
        }
    }
}

TEST(IconTransforms, NoOperationLosesOrAddsPixelsExceptInvert) {
    const IconRows rows = rowsOf(Arrow);
    const auto count = [](const IconRows& r) {
        int n = 0;
        for (std::uint8_t byte : r) {
            n += __builtin_popcount(byte);
        }
        return n;
    };
    for (const IconTransform& t : iconTransforms) {
        EXPECT_EQ(count(t.apply(rows)), t.apply == T::Invert ? 64 - count(rows) : count(rows))
            << t.name;
    }
}

// The grid's menu finds an operation by its entry, and the grid runs it by its key: no two
// rows may share either, or a name, a function or a caption.
TEST(IconTransforms, TheTableNamesEveryOperationOnce) {
    std::set<std::string> names;
    std::set<Operation> functions;
    std::set<Control> controls;
    std::set<int> keys;
    std::set<QString> captions;
    for (const IconTransform& t : iconTransforms) {
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(names.insert(t.name).second);
        EXPECT_TRUE(functions.insert(t.apply).second);
        EXPECT_TRUE(controls.insert(t.control).second);
        EXPECT_TRUE(keys.insert(t.key.toCombined()).second);
        EXPECT_TRUE(captions.insert(t.caption.de).second);
        EXPECT_TRUE(captions.insert(t.caption.en).second);
        EXPECT_TRUE(controlName(t.control).startsWith(QStringLiteral("mnuRaster")));
    }
}

TEST(IconSetRows, ShowsTheNewRowsAsDrawingDoes) {
    Icon icon;
    icon.IconEinfuegen(QStringLiteral("ab"));
    icon.codezeile = QStringLiteral("ab");
    icon.codeLabel = QStringLiteral("ab");
    icon.setRows(rowsOf(QStringLiteral("0A0B0C0D0E0F1011")));
    EXPECT_EQ(icon.codezeile, QStringLiteral("0A0B0C0D0E0F1011"));
    EXPECT_EQ(icon.codeLabel, icon.codezeile);
    EXPECT_EQ(icon.rowText(0), QStringLiteral("0A"));
    EXPECT_EQ(icon.rowText(7), QStringLiteral("11"));
    EXPECT_EQ(icon.rowByte(1), 0x0B);
    EXPECT_TRUE(icon.icongeaendert);
}
