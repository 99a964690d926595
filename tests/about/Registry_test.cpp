#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <map>

#include "about/Registry.h"
#include "about/SysInfo.h"
#include "support/FakePlatform.h"

namespace {

// A registry in memory that records what was asked of it.
class FakeRegistry : public RegistrySource {
public:
    struct Value {
        std::uint32_t type;
        QByteArray bytes;
    };
    // key name -> value name -> value
    std::map<QString, std::map<QString, Value>> keys;
    std::vector<std::pair<QString, std::uint32_t>> opened;  // key name, access asked
    std::vector<QString> queried;
    int openNow = 0;

    bool openKey(registry::Handle root, const QString& keyName, std::uint32_t access,
                 registry::Handle& key) override {
        opened.emplace_back(keyName, access);
        if (root != registry::HKEY_LOCAL_MACHINE || !keys.count(keyName)) {
            return false;
        }
        key = static_cast<registry::Handle>(opened.size());
        handles[key] = keyName;
        ++openNow;
        return true;
    }
    bool queryValue(registry::Handle key, const QString& valueName, std::uint32_t& type,
                    char* buffer, std::uint32_t& size) override {
        queried.push_back(valueName);
        const auto& values = keys.at(handles.at(key));
        const auto it = values.find(valueName);
        if (it == values.end() || it->second.bytes.size() > static_cast<qsizetype>(size)) {
            return false;
        }
        // Bytes past the value stay as the caller prepared them.
        std::memcpy(buffer, it->second.bytes.constData(),
                    static_cast<size_t>(it->second.bytes.size()));
        size = static_cast<std::uint32_t>(it->second.bytes.size());
        type = it->second.type;
        return true;
    }
    void closeKey(registry::Handle key) override {
        handles.erase(key);
        --openNow;
    }

private:
    std::map<registry::Handle, QString> handles;
};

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

void expectUnavailableBox(const FakePlatform& platform) {
    ASSERT_EQ(platform.boxes.size(), 1u);
    const FakePlatform::Box& box = platform.boxes[0];
    EXPECT_EQ(box.text, QStringLiteral("Systeminformationen sind momentan nicht verfügbar"));
    EXPECT_EQ(box.title, QStringLiteral("Z.O.F. - Zofograf"));
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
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
class PathSysInfo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString addProgram(const QString& name, bool executable = true) {
        const QString path = QDir(dir.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) {
            permissions |= QFile::ExeOwner | QFile::ExeUser;
        }
        QFile::setPermissions(path, permissions);
        return path;
    }
    QTemporaryDir dir;
};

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

TEST_F(PathSysInfo, NoProgramOnThePathMeansTheMessage) {
    addProgram(QStringLiteral("hardinfo"), false);  // there, but not executable
    PathSysInfoRegistry reg(PathSysInfoRegistry::defaultCandidates(), {dir.path()});
    FakePlatform platform;
    StartSysInfo(reg, platform);
    EXPECT_TRUE(platform.launches.empty());
    expectUnavailableBox(platform);
}

}  // namespace
