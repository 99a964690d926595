// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringDecoder>
#include <vector>

#include "core/Codepage.h"
#include "core/Failure.h"
#include "support/QStringPrinter.h"

TEST(Codepage, EveryByteValueSurvivesDecodeAndEncode) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all += char(b);
    }
    const QString text = decode1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encode1252(text), all);
    // The same characters as the system's Windows-1252 converter gives.
    QStringDecoder system("windows-1252");
    ASSERT_TRUE(system.isValid());
    EXPECT_EQ(text, QString(system(all)));
}

TEST(Codepage, CharactersBeyondAscii) {
    const std::vector<std::pair<char, char16_t>> cases = {
        {'\x80', 0x20AC}, {'\x81', 0x0081}, {'\x8A', 0x0160}, {'\x9F', 0x0178},
        {'\xA0', 0x00A0}, {'\xC4', 0x00C4}, {'\xDF', 0x00DF}, {'\xFF', 0x00FF},
    };
    for (const auto& [byte, unit] : cases) {
        EXPECT_EQ(decode1252(QByteArrayView(&byte, 1)), QString(QChar(unit)));
        EXPECT_EQ(encode1252(QString(QChar(unit))), QByteArray(1, byte));
    }
}

TEST(Codepage, CharacterOutsideFailsNamingTheFirstOne) {
    const std::vector<std::pair<QString, QString>> cases = {
        {QString::fromUtf8("ab\u20AC\u0100cd\u0101"), "U+0100"},
        {QString::fromUtf8("x\U0001F600"), "U+1F600"},
        {QString("a") + QChar(0xD800) + "b", "U+D800"},  // a high surrogate without its low half
        {QString("a") + QChar(0xDC00), "U+DC00"},        // a low surrogate alone
        {QString(QChar(0x80)), "U+0080"},  // no byte stands for this control character
    };
    for (const auto& [text, code] : cases) {
        try {
            encode1252(text);
            ADD_FAILURE() << code.toStdString();
        } catch (const Failure& f) {
            EXPECT_EQ(f.number, Failure::InvalidArgument);
            EXPECT_TRUE(f.description.contains(code)) << f.description.toStdString();
        }
    }
}
