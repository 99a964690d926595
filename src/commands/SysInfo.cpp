// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/SysInfo.h"

#include <QFileInfo>

#include "commands/Platform.h"
#include "core/Registry.h"
#include "core/Texts.h"

void StartSysInfo(RegistrySource& registry, Platform& platform) {
    QString value;
    if (GetKeyValue(registry, registry::HKEY_LOCAL_MACHINE, registry::SysInfoKey,
                    QStringLiteral("PATH"), value)) {
        // The first place names the tool: when it cannot be started, the second place is
        // not asked.
        if (platform.launchProgram(value, {})) {
            return;
        }
    } else if (GetKeyValue(registry, registry::HKEY_LOCAL_MACHINE, registry::SysInfoLocationKey,
                           QStringLiteral("MSINFO"), value)) {
        const QString program = value + QStringLiteral("/MSINFO32.EXE");
        if (QFileInfo(program).isFile() && platform.launchProgram(program, {})) {
            return;
        }
    }
    platform.messageBox(texts::sysInfoUnavailable, texts::appTitle, MsgIcon::None, MsgButtons::Ok);
}
