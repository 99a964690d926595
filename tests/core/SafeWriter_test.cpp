// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The safe writer's new files (hidden, marked, removed when a save left them; the mode of the
// file they replace; links followed or replaced) and the save in place with its copy.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "core/Failure.h"
#include "core/FileDigest.h"
#include "core/FileReplacement.h"
#include "core/InPlaceWrite.h"
#include "core/SafeWriter.h"
#include "support/FailureOf.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/QStringPrinter.h"

namespace {

std::optional<Failure> failureWith(const std::function<void()>& run) {
    try {
        run();
    } catch (const Failure& failure) {
        return failure;
    }
    return std::nullopt;
}

QStringList everythingIn(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

unsigned modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 07777;
}

TEST(FileReplacement, IsHiddenMarkedAndRemovesWhatAKilledSaveLeft) {
    QTemporaryDir dir;
    const QString path = dir.filePath("MemoDB.pdb");
    ASSERT_TRUE(writeBytes(path, "old"));
    // A killed save's new file, and names that only look alike: the user's own.
    ASSERT_TRUE(writeBytes(dir.filePath(".MemoDB.pdb.zofograf-Ab12Cd"), "left"));
    ASSERT_TRUE(writeBytes(dir.filePath(".MemoDB.pdb.zofograf-toolong"), "user's"));
    ASSERT_TRUE(writeBytes(dir.filePath("MemoDB.pdb.Ab12Cd"), "user's"));
    {
        FileReplacement replacement(path, "new");
        const QStringList during = everythingIn(dir.path());
        ASSERT_EQ(during.size(), 4) << during.join(' ').toStdString();
        EXPECT_TRUE(during[0].startsWith(".MemoDB.pdb.zofograf-")) << during[0].toStdString();
        EXPECT_NE(during[0], ".MemoDB.pdb.zofograf-Ab12Cd");
        EXPECT_EQ(fileBytes(path), "old") << "replaced before the commit";
        replacement.commit();
    }
    EXPECT_EQ(fileBytes(path), "new");
    EXPECT_EQ(everythingIn(dir.path()),
              (QStringList{".MemoDB.pdb.zofograf-toolong", "MemoDB.pdb", "MemoDB.pdb.Ab12Cd"}));
    // Dropped without a commit: nothing stays.
    { FileReplacement dropped(path, "never"); }
    EXPECT_EQ(fileBytes(path), "new");
    EXPECT_EQ(everythingIn(dir.path()).size(), 3);
}

TEST(FileReplacement, KeepsTheModeAndFollowsOrReplacesALink) {
    QTemporaryDir dir;
    const QString document = dir.filePath("real.txt");
    ASSERT_TRUE(writeBytes(document, "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(document).constData(), 0640), 0);
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link(document, link));

    writeFileSafely(link, "through");
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the user's link replaced";
    EXPECT_EQ(fileBytes(document), "through");
    EXPECT_EQ(modeOf(document), 0640u);

    {
        FileReplacement backup(link, "backup", AtLink::Replace, document);
        backup.commit();
    }
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(fileBytes(link), "backup");
    EXPECT_EQ(fileBytes(document), "through") << "written through the link";
    EXPECT_EQ(modeOf(link), 0640u);

    const QString fresh = dir.filePath("fresh.copy");
    {
        FileReplacement copy(fresh, "private", AtLink::Replace, {}, 0600);
        copy.commit();
    }
    EXPECT_EQ(modeOf(fresh), 0600u);
}

// ---- Saves in place ----------------------------------------------------------------------

TEST(InPlaceCopy, ReadsBackWhatItWroteAndNothingElse) {
    const InPlaceCopy copy{QStringLiteral("/home/user/Listen/liste\n1.txt"),
                           digestOfBytes("old\r\n"), digestOfBytes("new\r\n"), "old\r\n"};
    const QByteArray bytes = inPlaceCopyBytes(copy);
    EXPECT_EQ(parseInPlaceCopy(bytes), copy);

    const auto changed = [&](const QByteArray& from, const QByteArray& to) {
        QByteArray other = bytes;
        return other.replace(from, to);
    };
    const struct {
        const char* name;
        QByteArray bytes;
    } broken[] = {
        {"empty", {}},
        {"cut in the old bytes", bytes.chopped(1)},
        {"longer than it says", bytes + 'x'},
        {"old bytes against their digest", changed("old\r\n", "olt\r\n")},
        {"another header", changed("copy 1", "copy 2")},
        {"a relative target", inPlaceCopyBytes({QStringLiteral("liste.txt"), copy.oldDigest,
                                                copy.newDigest, copy.oldBytes})},
        {"a size with a sign", changed("size 5", "size +5")},
        {"a short digest", changed("old " + copy.oldDigest.toHex(), "old 00")},
        // Found by fuzzing: a path that is no UTF-8 would name another file once decoded.
        {"a target that does not decode", changed("target 2f", "target 2f90")},
        {"a size with more after it", changed("size 5", QByteArray("size 5\0", 7))},
        {"a size with a leading zero", changed("size 5", "size 05")},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(parseInPlaceCopy(b.bytes), std::nullopt);
    }
}

class InPlaceSave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("liste.txt");
        copyFolder = dir.filePath("state/zofograf");
        ASSERT_TRUE(writeBytes(path, old));
    }
    QStringList copies() const { return everythingIn(copyFolder); }

    QTemporaryDir dir;
    QString path;
    QString copyFolder;
    const QByteArray old = QByteArray(3000, 'o');
};

TEST_F(InPlaceSave, WritesLongerAndShorterAndLeavesNoCopy) {
    for (const QByteArray& bytes : {QByteArray(9000, 'l'), QByteArray("short\r\n")}) {
        writeInPlace(path, bytes, copyFolder, path);
        EXPECT_EQ(fileBytes(path), bytes);
        EXPECT_TRUE(copies().isEmpty());
    }
    EXPECT_EQ(modeOf(copyFolder), 0700u) << "the copies of the user's files open to others";
}

TEST_F(InPlaceSave, AFailedWriteLeavesTheFileAsItWasAndSaysSo) {
    Failure failure;
    {
        FileSizeLimit limit(4096);  // a disk that has no room for the longer bytes
        try {
            writeInPlace(path, QByteArray(9000, 'n'), copyFolder, path);
            FAIL() << "written";
        } catch (const Failure& f) {
            failure = f;
        }
    }
    EXPECT_EQ(failure.number, Failure::PathFileAccess);
    EXPECT_EQ(failure.description, "File too large (liste.txt). The file is as it was.");
    EXPECT_TRUE(failure.descriptionDe.endsWith(". Die Datei ist, wie sie war."));
    EXPECT_EQ(fileBytes(path), old);
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(InPlaceSave, RefusedWithNothingChangedWhereTheCopyCannotBeKept) {
    ASSERT_TRUE(writeBytes(dir.filePath("state"), "a file, not a folder"));
    const std::optional<Failure> failure =
        failureWith([&] { writeInPlace(path, "new", copyFolder, path); });
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->description.startsWith(
        "The file liste.txt can only be overwritten in place, but its safety copy cannot be "
        "made in the folder "))
        << failure->description.toStdString();
    EXPECT_TRUE(failure->description.endsWith("nothing was changed"));
    EXPECT_EQ(fileBytes(path), old);
}

TEST_F(InPlaceSave, AnEarlierCutOffSavesCopyIsKept) {
    // The copy of a save of this file that was cut off: the file now holds neither its old
    // nor its new bytes, and the copy holds the only whole old ones.
    ASSERT_TRUE(QDir().mkpath(copyFolder));
    const QString target = QFileInfo(path).absoluteFilePath();
    const InPlaceCopy earlier{target, digestOfBytes("first"), digestOfBytes("second"), "first"};
    ASSERT_TRUE(writeBytes(inPlaceCopyFile(copyFolder, target), inPlaceCopyBytes(earlier)));
    const std::optional<Failure> failure =
        failureWith([&] { writeInPlace(path, "new", copyFolder, path); });
    ASSERT_TRUE(failure);
    EXPECT_TRUE(
        failure->description.contains("A save of this file that was cut off left its "
                                      "former content in "))
        << failure->description.toStdString();
    EXPECT_EQ(fileBytes(path), old);

    const std::vector<InterruptedSave> waiting = interruptedSaves(copyFolder);
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].copy, earlier);
    restoreInterruptedSave(waiting[0]);
    EXPECT_EQ(fileBytes(path), "first");
    EXPECT_TRUE(copies().isEmpty());
}

}  // namespace
