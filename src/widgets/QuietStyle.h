// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The application's style as it would be, but for the pictures of the tool bars' and the menu
// bar's extension buttons, which are drawn rather than read from the style's picture files:
// reading those files makes Qt load every image format plug-in it has, at every start, for
// a button that the main window's menu bar never shows.
class QuietStyle : public QProxyStyle {
public:
    // Over the style named `key` (the application's style as it was chosen).
    explicit QuietStyle(const QString& key);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Puts the application's own style under a QuietStyle; call it before any window is made.
void installQuietStyle();
