// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "commands/Editor.h"
#include "commands/LanguageCommands.h"
#include "commands/SysInfo.h"
#include "core/Registry.h"
#include "support/EditorExpectations.h"
#include "support/FakePlatform.h"
#include "support/FakeRegistry.h"
#include "support/ProgramFolder.h"

namespace {

const QString msinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString locationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

void expectUnavailableBox(const FakePlatform& platform) {
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectMessageBox(platform.boxes[0],
                     QStringLiteral("Systeminformationen sind momentan nicht verfügbar"),
                     MsgIcon::None, MsgButtons::Ok, QStringLiteral("Z.O.F. - Zofograf"));
}

TEST(StartSysInfo, PathNamingAMissingFileFailsWithoutTryingTheSecondPlace) {
    QTemporaryDir dir;
    const QString missing = QDir(dir.path()).filePath(QStringLiteral("msinfo32"));
    FakeRegistry reg;
    QByteArray bytes = missing.toLatin1();
    bytes.append('\0');
    reg.keys[msinfoKey][QStringLiteral("PATH")] = {registry::REG_SZ, bytes};
    reg.keys[locationKey][QStringLiteral("MSINFO")] = {registry::REG_SZ, dir.path().toLatin1()};
    FakePlatform platform;
    platform.launchSucceeds = false;  // as for any program file that does not exist

    StartSysInfo(reg, platform);

    ASSERT_EQ(platform.launches.size(), 1u);
    EXPECT_EQ(platform.launches[0].program, missing);
    EXPECT_TRUE(platform.launches[0].arguments.isEmpty());
    ASSERT_EQ(reg.opened.size(), 1u) << "the second place is not tried";
    expectUnavailableBox(platform);
}

TEST(StartSysInfo, LaunchesTheToolNamedByPath) {
    FakeRegistry reg;
    reg.keys[msinfoKey][QStringLiteral("PATH")] = {registry::REG_SZ,
                                                   QByteArray("/usr/bin/hardinfo", 18)};
    FakePlatform platform;
    StartSysInfo(reg, platform);
    ASSERT_EQ(platform.launches.size(), 1u);
    EXPECT_EQ(platform.launches[0].program, QStringLiteral("/usr/bin/hardinfo"));
    EXPECT_TRUE(platform.boxes.empty());
}

TEST(StartSysInfo, SecondPlaceNeedsTheProgramFileInItsFolder) {
    QTemporaryDir dir;
    FakeRegistry reg;
    reg.keys[locationKey][QStringLiteral("MSINFO")] = {registry::REG_SZ, dir.path().toLatin1()};
    FakePlatform platform;

    StartSysInfo(reg, platform);  // the folder holds no MSINFO32.EXE
    EXPECT_TRUE(platform.launches.empty());
    expectUnavailableBox(platform);

    QFile program(QDir(dir.path()).filePath(QStringLiteral("MSINFO32.EXE")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    platform.boxes.clear();
    StartSysInfo(reg, platform);
    ASSERT_EQ(platform.launches.size(), 1u);
    EXPECT_EQ(platform.launches[0].program, program.fileName());
    EXPECT_TRUE(platform.boxes.empty());
}

TEST(StartSysInfo, NothingRegisteredShowsTheMessage) {
    FakeRegistry reg;
    FakePlatform platform;
    StartSysInfo(reg, platform);
    EXPECT_TRUE(platform.launches.empty());
    expectUnavailableBox(platform);
}

// The stand-in on this system: a folder on the search path with some programs in it.
using PathSysInfo = ProgramFolder;

TEST_F(PathSysInfo, NoProgramOnThePathMeansTheMessage) {
    addProgram(QStringLiteral("hardinfo"), false);  // there, but not executable
    PathSysInfoRegistry reg(PathSysInfoRegistry::defaultCandidates(), {dir.path()});
    FakePlatform platform;
    StartSysInfo(reg, platform);
    EXPECT_TRUE(platform.launches.empty());
    expectUnavailableBox(platform);
}

// The About command hands the window the launch: without a tool on the search path, its
// Systeminfo button says so.
TEST(AboutCommand, SystemInformationWithoutAToolSaysSo) {
    QTemporaryDir emptyPath;
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", emptyPath.path().toLocal8Bit());
    FakePlatform platform;
    Editor editor(platform);
    editor.sprache = 2;
    about(editor);
    ASSERT_EQ(platform.aboutShown, std::vector<int>{2});
    ASSERT_TRUE(platform.aboutSysInfo);
    platform.aboutSysInfo();
    qputenv("PATH", oldPath);

    EXPECT_TRUE(platform.launches.empty());
    expectUnavailableBox(platform);
}

}  // namespace
