// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <array>
#include <cstdint>
#include <ostream>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "support/FakePlatform.h"
#include "support/Files.h"
#include "support/QStringPrinter.h"

// What the user can see or the program keeps of the editor, to compare before and after a
// command that must change nothing.
struct EditorSnapshot {
    std::array<std::uint8_t, Icon::Size> rows{};
    std::array<QString, Icon::Size> rowTexts;
    QString codezeile, codeLabel, name, iconname, altcode, windowTitle;
    bool icongeaendert = false, dateigeladen = false, dateigeaendert = false;
    int nummer = 0;

    static EditorSnapshot of(const Editor& e) {
        EditorSnapshot s;
        for (int r = 0; r < Icon::Size; ++r) {
            s.rows[r] = e.icon.rowByte(r);
            s.rowTexts[r] = e.icon.rowText(r);
        }
        s.codezeile = e.icon.codezeile;
        s.codeLabel = e.icon.codeLabel;
        s.name = e.name;
        s.iconname = e.iconname;
        s.altcode = e.altcode;
        s.windowTitle = e.windowTitle;
        s.icongeaendert = e.icon.icongeaendert;
        s.dateigeladen = e.dateigeladen;
        s.dateigeaendert = e.dateigeaendert;
        s.nummer = e.nummer;
        return s;
    }
    bool operator==(const EditorSnapshot&) const = default;
};

inline void PrintTo(const EditorSnapshot& s, std::ostream* os) {
    *os << "{code " << s.codezeile.toStdString() << ", label " << s.codeLabel.toStdString()
        << ", rows";
    for (int r = 0; r < Icon::Size; ++r) {
        *os << ' ' << int(s.rows[r]) << '/' << s.rowTexts[r].toStdString();
    }
    *os << ", name " << s.name.toStdString() << ", altcode " << s.altcode.toStdString()
        << ", flags " << s.icongeaendert << s.dateigeladen << s.dateigeaendert << "}";
}

// Draws a code line of sixteen hexadecimal digits by clicking its pixels, as a user would
// (so `icongeaendert` ends up set).
inline void drawByClicks(Editor& editor, const QString& code) {
    for (int r = 0; r < Icon::Size; ++r) {
        const int byte = code.mid(2 * r, 2).toInt(nullptr, 16);
        for (int i = 0; i < 8; ++i) {
            if (((byte >> i) & 1) != int(editor.icon.pixel(r, i))) {
                toggle(editor, r, i);
            }
        }
    }
}

// The scripted platform, but the chosen name is taken exactly as queued (no default
// extension appended), and `emptyName` makes the dialog report a choice with no name.
class ExactChoicePlatform : public FakePlatform {
public:
    bool emptyName = false;

    bool showFileDialog(FileDialogState& cdo, FileDialogMode mode) override {
        const QString ext = cdo.defaultExt;
        cdo.defaultExt.clear();
        bool chosen = false;
        try {
            chosen = FakePlatform::showFileDialog(cdo, mode);
        } catch (...) {
            cdo.defaultExt = ext;
            dialogs.back().settings.defaultExt = ext;
            throw;
        }
        cdo.defaultExt = ext;
        dialogs.back().settings.defaultExt = ext;
        if (chosen && emptyName) {
            cdo.fileName.clear();
            cdo.fileTitle.clear();
        }
        return chosen;
    }
};
