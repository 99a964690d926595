// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstring>
#include <map>

#include "core/Registry.h"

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
