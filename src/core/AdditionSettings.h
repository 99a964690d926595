// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <memory>

// The settings of what the program adds to its windows (a window's place, a switch), in
// ~/.config/Zofograf/settings.ini ($XDG_CONFIG_HOME when set). The language stays in its own
// file: this one holds nothing that the program needs in order to start.
std::unique_ptr<QSettings> additionSettings();
// The same file in the program's configuration folder `folder` (the platform's
// configDirectory(), ~/.config/Zofograf): where a command keeps what it remembers, so that a
// test's platform gives it a folder of its own.
std::unique_ptr<QSettings> additionSettingsIn(const QString& folder);
