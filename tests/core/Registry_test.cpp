// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <map>

#include "core/Registry.h"
#include "support/FakeRegistry.h"
#include "support/ProgramFolder.h"

namespace {

const QString key = QStringLiteral("SOFTWARE\\Test");

struct ValueCase {
    const char* what;
    std::uint32_t type;
    QByteArray bytes;
    const char* expected;
};

class GetKeyValueByType : public ::testing::TestWithParam<ValueCase> {};

TEST_P(GetKeyValueByType, ReadsTheValueAsText) {
    const ValueCase& c = GetParam();
    FakeRegistry reg;
    reg.keys[key][QStringLiteral("V")] = {c.type, c.bytes};
    QString value = QStringLiteral("as passed");

    EXPECT_TRUE(GetKeyValue(reg, registry::HKEY_LOCAL_MACHINE, key, QStringLiteral("V"), value));
    EXPECT_EQ(value, QString::fromUtf8(c.expected)) << c.what;
    ASSERT_EQ(reg.opened.size(), 1u);
    EXPECT_EQ(reg.opened[0].second, 0x20019u) << "read access only";
    EXPECT_EQ(reg.openNow, 0) << "the key is closed again";
}

INSTANTIATE_TEST_SUITE_P(
    Types, GetKeyValueByType,
    ::testing::Values(
        ValueCase{"text with its closing zero", registry::REG_SZ, QByteArray("C:\\msinfo", 10),
                  "C:\\msinfo"},
        ValueCase{"text without a closing zero keeps its last character", registry::REG_SZ,
                  QByteArray("C:\\msinfo"), "C:\\msinfo"},
        ValueCase{"empty text", registry::REG_SZ, QByteArray(), ""},
        ValueCase{"only the closing zero", registry::REG_SZ, QByteArray(1, '\0'), ""},
        ValueCase{"single-byte characters", registry::REG_SZ, QByteArray("Gr\xFC\xDF", 5), "Grüß"},
        ValueCase{"a number", registry::REG_DWORD, QByteArray("\x39\x30\x00\x00", 4), "12345"},
        ValueCase{"a number read as signed", registry::REG_DWORD, QByteArray("\xFF\xFF\xFF\xFF", 4),
                  "-1"},
        ValueCase{"the smallest number", registry::REG_DWORD, QByteArray("\x00\x00\x00\x80", 4),
                  "-2147483648"},
        ValueCase{"another type leaves the text as passed", 3, QByteArray("\x01\x02", 2),
                  "as passed"}));

TEST(GetKeyValue, MissingKeyOrValueGivesEmptyAndFalse) {
    FakeRegistry reg;
    reg.keys[key][QStringLiteral("V")] = {registry::REG_SZ, QByteArray("x")};

    QString value = QStringLiteral("old");
    EXPECT_FALSE(GetKeyValue(reg, registry::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\None"),
                             QStringLiteral("V"), value));
    EXPECT_TRUE(value.isEmpty());
    EXPECT_TRUE(reg.queried.empty());

    value = QStringLiteral("old");
    EXPECT_FALSE(
        GetKeyValue(reg, registry::HKEY_LOCAL_MACHINE, key, QStringLiteral("Missing"), value));
    EXPECT_TRUE(value.isEmpty());
    EXPECT_EQ(reg.openNow, 0) << "the key is closed after a failed query";
}

TEST(GetKeyValue, ValueLargerThanTheBufferFails) {
    FakeRegistry reg;
    reg.keys[key][QStringLiteral("V")] = {registry::REG_SZ, QByteArray(1025, 'a')};
    QString value = QStringLiteral("old");
    EXPECT_FALSE(GetKeyValue(reg, registry::HKEY_LOCAL_MACHINE, key, QStringLiteral("V"), value));
    EXPECT_TRUE(value.isEmpty());

    reg.keys[key][QStringLiteral("V")] = {registry::REG_SZ, QByteArray(1024, 'a')};
    EXPECT_TRUE(GetKeyValue(reg, registry::HKEY_LOCAL_MACHINE, key, QStringLiteral("V"), value));
    EXPECT_EQ(value.size(), 1024);
}

const QString msinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString locationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

// The stand-in on this system: a folder on the search path with some programs in it.
using PathSysInfo = ProgramFolder;

TEST_F(PathSysInfo, AnswersPathWithTheFirstCandidateFound) {
    addProgram(QStringLiteral("gnome-system-monitor"));
    const QString kinfo = addProgram(QStringLiteral("kinfocenter"));
    PathSysInfoRegistry reg(PathSysInfoRegistry::defaultCandidates(), {dir.path()});

    QString value;
    EXPECT_TRUE(
        GetKeyValue(reg, registry::HKEY_LOCAL_MACHINE, msinfoKey, QStringLiteral("PATH"), value));
    EXPECT_EQ(value, kinfo);  // kinfocenter stands before gnome-system-monitor
}

TEST_F(PathSysInfo, KnowsNothingElse) {
    addProgram(QStringLiteral("hardinfo"));
    PathSysInfoRegistry reg(PathSysInfoRegistry::defaultCandidates(), {dir.path()});
    QString value;
    EXPECT_FALSE(GetKeyValue(reg, registry::HKEY_LOCAL_MACHINE, locationKey,
                             QStringLiteral("MSINFO"), value));
    EXPECT_FALSE(
        GetKeyValue(reg, registry::HKEY_LOCAL_MACHINE, msinfoKey, QStringLiteral("Other"), value));
    EXPECT_FALSE(GetKeyValue(reg, 0x80000001, msinfoKey, QStringLiteral("PATH"), value));

    // Write access is refused.
    registry::Handle handle = 0;
    EXPECT_FALSE(reg.openKey(registry::HKEY_LOCAL_MACHINE, msinfoKey, 0x2003F, handle));
    EXPECT_TRUE(reg.openKey(registry::HKEY_LOCAL_MACHINE, msinfoKey, registry::KEY_READ, handle));
    reg.closeKey(handle);
}

}  // namespace
