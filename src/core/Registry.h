// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// A read-only source of typed values in the manner of the Windows registry: keys below a
// root, values inside a key, each value a type and bytes. The About window reads the place
// of the system information tool from it.
namespace registry {

using Handle = std::uint32_t;

constexpr Handle HKEY_LOCAL_MACHINE = 0x80000002;
constexpr std::uint32_t KEY_READ = 0x20019;  // query value, enumerate sub-keys, notify, read
constexpr std::uint32_t REG_SZ = 1;          // text, single-byte characters
constexpr std::uint32_t REG_DWORD = 4;       // 32-bit number, little-endian
constexpr std::uint32_t BufferSize = 1024;

// The two places below HKEY_LOCAL_MACHINE that name the system information tool: the
// value "PATH" of the first holds its full path, the value "MSINFO" of the second its folder.
inline const QString SysInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
inline const QString SysInfoLocationKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

}  // namespace registry

class RegistrySource {
public:
    virtual ~RegistrySource() = default;

    // Opens `keyName` below `root` with the rights asked for; false when the key is missing
    // or the rights are refused.
    virtual bool openKey(registry::Handle root, const QString& keyName, std::uint32_t access,
                         registry::Handle& key) = 0;
    // Copies the value's bytes into `buffer`, which holds `size` bytes; on success `size`
    // is the number of bytes written and `type` the value's type. False when the value is
    // missing or larger than the buffer.
    virtual bool queryValue(registry::Handle key, const QString& valueName, std::uint32_t& type,
                            char* buffer, std::uint32_t& size) = 0;
    virtual void closeKey(registry::Handle key) = 0;
};

// Reads one value as text, asking for read access only: a text value gives its text without
// a closing zero, a 32-bit number its signed decimal text, any other type leaves `KeyVal` as
// passed. False, with `KeyVal` empty, when the key or the value cannot be read.
bool GetKeyValue(RegistrySource& source, registry::Handle KeyRoot, const QString& KeyName,
                 const QString& SubKeyRef, QString& KeyVal);

// The stand-in on systems without a registry: it answers the one place where the About
// window looks first for the system information tool (value "PATH" of the key
// "SOFTWARE\Microsoft\Shared Tools\MSINFO" below HKEY_LOCAL_MACHINE) with the full path of
// the first of `candidates` found on the search path, and knows nothing else.
class PathSysInfoRegistry : public RegistrySource {
public:
    // The system information programs tried, in order.
    static QStringList defaultCandidates();

    // `searchPaths` empty: the PATH of the environment.
    explicit PathSysInfoRegistry(QStringList candidates = defaultCandidates(),
                                 QStringList searchPaths = {});

    bool openKey(registry::Handle root, const QString& keyName, std::uint32_t access,
                 registry::Handle& key) override;
    bool queryValue(registry::Handle key, const QString& valueName, std::uint32_t& type,
                    char* buffer, std::uint32_t& size) override;
    void closeKey(registry::Handle key) override;

private:
    QStringList candidates_;
    QStringList searchPaths_;
};
