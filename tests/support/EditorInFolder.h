// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "commands/Editor.h"
#include "support/FakePlatform.h"
#include "support/Files.h"

// An editor over the scripted platform whose program folder is a fresh temporary folder.
class EditorInFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        platform.directory = dir.path();
    }

    // Writes the file `name` with exactly these bytes into the folder; returns its path.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeBytes(path, bytes)) << path.toStdString();
        return path;
    }

    QTemporaryDir dir;
    FakePlatform platform;
    Editor editor{platform};
};
