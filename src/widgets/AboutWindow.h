// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

// The About window `frmAbout`: the program's icon, title, version, a description in the
// interface language (German unless English is on), the notice line, OK (Enter and Escape
// press it) and the Systeminfo button, which runs what it was handed.
class AboutWindow : public QDialog {
public:
    AboutWindow(QWidget* parent, int sprache, std::function<void()> sysInfo);

    // Escape and the close box press OK.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<void()> sysInfo_;
};

// Shows the About window modally, with the description of the language.
void runAboutWindow(QWidget* parent, int sprache, const std::function<void()>& sysInfo);
