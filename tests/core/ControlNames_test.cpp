// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The typed names of the controls give the objectNames exactly as the windows have always
// carried them: umlauts and ß as the characters themselves, arrays with their row.
#include <gtest/gtest.h>

#include "core/ControlNames.h"
#include "support/QStringPrinter.h"

namespace {

TEST(ControlNames, GiveTheObjectNamesLetterForLetter) {
    const std::pair<Control, QString> names[] = {
        {Control::cmdUndo, QStringLiteral("cmdUndo")},
        {Control::cmdAllesLöschen, QStringLiteral("cmdAllesL\u00F6schen")},
        {Control::cmdÄnderungenÜbernehmen, QStringLiteral("cmd\u00C4nderungen\u00DCbernehmen")},
        {Control::mnuDATEBK3IcondateiSchließen,
         QStringLiteral("mnuDATEBK3IcondateiSchlie\u00DFen")},
        {Control::mnuAlleslöschen, QStringLiteral("mnuAllesl\u00F6schen")},
        {Control::frmHaupt, QStringLiteral("frmHaupt")},
        {Control::mnuRasterAlsBildSpeichern, QStringLiteral("mnuRasterAlsBildSpeichern")},
        {Control::browserStepForwardShortcut, QStringLiteral("browserStepForwardShortcut")},
    };
    for (const auto& [control, name] : names) {
        EXPECT_EQ(controlName(control), name);
    }
    EXPECT_EQ(controlName(ControlRow::lblZeile, 0), QStringLiteral("lblZeile(0)"));
    EXPECT_EQ(controlName(ControlRow::lblZeile, 7), QStringLiteral("lblZeile(7)"));
    EXPECT_EQ(controlName(ControlRow::picVorschauZeile, 3), QStringLiteral("picVorschauZeile3"));
}

}  // namespace
