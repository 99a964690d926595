// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// DATEBK3 text is 8-bit Windows-1252, one byte a character. The five bytes that the code
// page leaves undefined (81, 8D, 8F, 90, 9D) stand for the control characters of the same
// number, so every byte value survives a decode and an encode unchanged.

// The text of the bytes; never fails.
QString decode1252(QByteArrayView bytes);

// The bytes of the text; throws Failure (invalid argument) naming the first character that
// Windows-1252 cannot hold, before anything is returned.
QByteArray encode1252(QStringView text);

// The first character of the text that Windows-1252 cannot hold (a pair of surrogates as one
// character), or the empty text when it can hold them all.
QString firstCharacterNot1252(QStringView text);
