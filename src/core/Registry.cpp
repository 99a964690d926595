// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Registry.h"

#include <QStandardPaths>
#include <array>
#include <cstring>

#include "core/Codepage.h"
#include "core/Failure.h"

bool GetKeyValue(RegistrySource& source, registry::Handle KeyRoot, const QString& KeyName,
                 const QString& SubKeyRef, QString& KeyVal) {
    registry::Handle key = 0;
    // Reading needs no more than read rights; asking for write rights would make the look-up
    // fail wherever the user may not change the machine's settings.
    if (!source.openKey(KeyRoot, KeyName, registry::KEY_READ, key)) {
        KeyVal.clear();
        return false;
    }
    std::array<char, registry::BufferSize> buffer{};
    std::uint32_t size = registry::BufferSize;
    std::uint32_t type = 0;
    if (!source.queryValue(key, SubKeyRef, type, buffer.data(), size) ||
        size > registry::BufferSize) {
        KeyVal.clear();
        source.closeKey(key);
        return false;
    }
    // A text stored with its closing zero loses it; one stored without keeps its last
    // character. An empty value has nothing to cut.
    std::uint32_t length = size;
    if (length > 0 && buffer[length - 1] == '\0') {
        --length;
    }
    if (type == registry::REG_SZ) {
        KeyVal = decode1252(QByteArrayView(buffer.data(), length));
    } else if (type == registry::REG_DWORD) {
        std::uint32_t bits = 0;
        for (int i = 3; i >= 0; --i) {
            bits = (bits << 8) | static_cast<unsigned char>(buffer[i]);
        }
        std::int32_t number = 0;
        std::memcpy(&number, &bits, sizeof number);
        KeyVal = QString::number(number);
    }
    source.closeKey(key);
    return true;
}

namespace {

constexpr registry::Handle sysInfoHandle = 1;

}  // namespace

QStringList PathSysInfoRegistry::defaultCandidates() {
    return {QStringLiteral("hardinfo"),
            QStringLiteral("hardinfo2"),
            QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor"),
            QStringLiteral("mate-system-monitor"),
            QStringLiteral("xfce4-taskmanager"),
            QStringLiteral("lxtask")};
}

PathSysInfoRegistry::PathSysInfoRegistry(QStringList candidates, QStringList searchPaths)
    : candidates_(std::move(candidates)), searchPaths_(std::move(searchPaths)) {}

bool PathSysInfoRegistry::openKey(registry::Handle root, const QString& keyName,
                                  std::uint32_t access, registry::Handle& key) {
    // Key names are not case-sensitive; only read rights are granted.
    if (root != registry::HKEY_LOCAL_MACHINE ||
        keyName.compare(registry::SysInfoKey, Qt::CaseInsensitive) != 0 ||
        (access & ~registry::KEY_READ) != 0) {
        return false;
    }
    key = sysInfoHandle;
    return true;
}

bool PathSysInfoRegistry::queryValue(registry::Handle key, const QString& valueName,
                                     std::uint32_t& type, char* buffer, std::uint32_t& size) {
    if (key != sysInfoHandle || valueName.compare(QStringLiteral("PATH"), Qt::CaseInsensitive)) {
        return false;
    }
    for (const QString& candidate : candidates_) {
        const QString path = QStandardPaths::findExecutable(candidate, searchPaths_);
        if (path.isEmpty()) {
            continue;
        }
        QByteArray bytes;
        try {
            bytes = encode1252(path);
        } catch (const Failure&) {
            continue;  // a path the single-byte value cannot hold
        }
        bytes.append('\0');
        if (bytes.size() > static_cast<qsizetype>(size)) {
            continue;
        }
        std::memcpy(buffer, bytes.constData(), static_cast<size_t>(bytes.size()));
        size = static_cast<std::uint32_t>(bytes.size());
        type = registry::REG_SZ;
        return true;
    }
    return false;
}

void PathSysInfoRegistry::closeKey(registry::Handle) {}
