// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;

// The language window `frmSprache`: both prompts, German above English, and one button per
// language. `cmdDeutsch` is the default button; there is no cancel, so Escape does nothing.
class LanguageWindow : public QDialog {
public:
    explicit LanguageWindow(QWidget* parent = nullptr);

    // 1 after `cmdDeutsch`, 2 after `cmdEnglish`, 0 while neither was pressed.
    int auswahl() const { return auswahl_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void pick(int language);

    int auswahl_ = 0;
};

// Shows the language window modally: 1 German, 2 English, 0 closed otherwise.
int runLanguageWindow(QWidget* parent);
