#include "about/SysInfo.h"

#include <QFileInfo>

#include "about/Registry.h"
#include "editor/Platform.h"
#include "lang/Texts.h"

void StartSysInfo(RegistrySource& registry, Platform& platform) {
    QString value;
    if (GetKeyValue(registry, registry::HKEY_LOCAL_MACHINE,
                    QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), value)) {
        // The first place names the tool: when it cannot be started, the second place is
        // not asked.
        if (platform.launchProgram(value, {})) {
            return;
        }
    } else if (GetKeyValue(registry, registry::HKEY_LOCAL_MACHINE,
                           QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                           QStringLiteral("MSINFO"), value)) {
        const QString program = value + QStringLiteral("/MSINFO32.EXE");
        if (QFileInfo(program).isFile() && platform.launchProgram(program, {})) {
            return;
        }
    }
    platform.messageBox(texts::sysInfoUnavailable, texts::appTitle, MsgIcon::None, MsgButtons::Ok);
}
