// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AdditionSettings.h"

std::unique_ptr<QSettings> additionSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Zofograf"), QStringLiteral("settings"));
}

std::unique_ptr<QSettings> additionSettingsIn(const QString& folder) {
    return std::make_unique<QSettings>(folder + QStringLiteral("/settings.ini"),
                                       QSettings::IniFormat);
}
