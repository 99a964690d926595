// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the user reads when a file cannot be read or written: the real cause, in the interface
// language, with the file (or the folder, or the whole path, where that is the cause) named.
// Every case is a real situation on disk in a temporary folder.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "commands/Editor.h"
#include "commands/IconFileCommands.h"
#include "commands/ListCommands.h"
#include "support/CoreTestApp.h"
#include "support/FakePlatform.h"
#include "support/QStringPrinter.h"
#include "support/SmallTmpfs.h"

namespace {

const auto* const qtApp = addCoreTestApp();

const QString kIcon = QStringLiteral("1818FF3C3C66C381\r\n");

// The box of the icon load: German frame in both languages, the description in the
// interface language.
QString loadBox(const QString& description, int number) {
    return QStringLiteral("Ein Windows-Fehler ist aufgetreten:\r%1\rFehlernummer:  %2\r")
        .arg(description)
        .arg(number);
}

// The box of the list save, one frame for both languages.
QString saveBox(const QString& description) {
    return QStringLiteral("Windows:\r\r%1\rFehlernummer/Error Number:  75").arg(description);
}

// The boxes that loading the icon file at `path` shows in the language.
QStringList boxesOfLoading(const QString& path, int sprache) {
    FakePlatform platform;
    Editor editor{platform};
    editor.sprache = sprache;
    platform.fileChoices.push_back(path);
    loadIcon(editor);
    return platform.boxTexts();
}

// Runs `body` in a child process as the user nobody and hands back the text it gives, so that
// a case that root would pass through runs as an ordinary user.
QString asNobody(const std::function<QString()>& body) {
    int ends[2];
    if (pipe(ends) != 0) {
        return QStringLiteral("<no pipe>");
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            _exit(77);
        }
        alarm(20);
        const QByteArray text = body().toUtf8();
        const bool written = write(ends[1], text.constData(), text.size()) == text.size();
        _exit(written ? 0 : 1);
    }
    close(ends[1]);
    QByteArray text;
    char chunk[4096];
    for (ssize_t n; (n = read(ends[0], chunk, sizeof chunk)) > 0;) {
        text.append(chunk, n);
    }
    close(ends[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return QStringLiteral("<child failed>");
    }
    return QString::fromUtf8(text);
}

class FailureCauses : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    void put(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir dir;
};

TEST_F(FailureCauses, LoadingNamesTheRealCauseInTheInterfaceLanguage) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Ordner.zof")));
    put(QStringLiteral("Datei.zof"), kIcon.toLatin1());
    ASSERT_EQ(symlink("nirgends.zof", QFile::encodeName(path("Verweis.zof")).constData()), 0);
    ASSERT_EQ(symlink("Schleife.zof", QFile::encodeName(path("Schleife.zof")).constData()), 0);
    // A name that is no valid UTF-8 (the byte FF): the program receives it decoded, with a
    // replacement character in the byte's place, and the name as given names nothing.
    const QByteArray rawName = QFile::encodeName(dir.path()) + "/Stern\xFF.zof";
    const int fd = ::open(rawName.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    // Qt cannot list the name, so the temporary folder could not remove it.
    const struct Removal {
        QByteArray name;
        ~Removal() { ::unlink(name.constData()); }
    } removal{rawName};
    ASSERT_EQ(::write(fd, kIcon.toLatin1().constData(), 18), 18);
    ::close(fd);
    const QString undecodable = QFile::decodeName(rawName);
    ASSERT_TRUE(undecodable.contains(QChar::ReplacementCharacter));

    const struct {
        QString chosen;
        int number;
        QString de;
        QString en;
    } cases[] = {
        {path("Fehlt.zof"), 53, "Datei nicht gefunden (Fehlt.zof)", "File not found (Fehlt.zof)"},
        // A link whose target is missing is a missing file.
        {path("Verweis.zof"), 53, "Datei nicht gefunden (Verweis.zof)",
         "File not found (Verweis.zof)"},
        {path("Ordner.zof"), 75, "Ist ein Ordner (Ordner.zof)", "Is a folder (Ordner.zof)"},
        {path("Schleife.zof"), 75,
         "Zu viele Ebenen symbolischer Verknüpfungen (" + path("Schleife.zof") + ")",
         "Too many levels of symbolic links (" + path("Schleife.zof") + ")"},
        {undecodable, 75, "Der Dateiname lässt sich nicht entschlüsseln (" + undecodable + ")",
         "The file name cannot be decoded (" + undecodable + ")"},
        // Below a path whose folder is a file.
        {path("Datei.zof/x.zof"), 75,
         "Ein Teil des Pfades ist kein Ordner (" + path("Datei.zof") + ")",
         "A part of the path is not a folder (" + path("Datei.zof") + ")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        EXPECT_EQ(boxesOfLoading(c.chosen, 1), QStringList{loadBox(c.de, c.number)});
        EXPECT_EQ(boxesOfLoading(c.chosen, 2), QStringList{loadBox(c.en, c.number)});
    }
}

// A file that this user may not read. Root reads every file, so as root the load runs as the
// user nobody.
TEST_F(FailureCauses, LoadingAFileWithoutReadPermission) {
    put(QStringLiteral("Geheim.zof"), kIcon.toLatin1());
    ASSERT_TRUE(QFile::setPermissions(path("Geheim.zof"), QFileDevice::Permissions()));
    // The folder open to everyone, so that only the file's own permission stands in the way.
    ASSERT_TRUE(QFile::setPermissions(
        dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString chosen = path("Geheim.zof");
    const auto run = [&chosen](int sprache) {
        return [&chosen, sprache] { return boxesOfLoading(chosen, sprache).join('|'); };
    };
    const bool root = geteuid() == 0;
    EXPECT_EQ(root ? asNobody(run(1)) : run(1)(),
              loadBox(QStringLiteral("Zugriff verweigert (Geheim.zof)"), 75));
    EXPECT_EQ(root ? asNobody(run(2)) : run(2)(),
              loadBox(QStringLiteral("Permission denied (Geheim.zof)"), 75));
}

class FailedListSave : public FailureCauses {
protected:
    // The boxes that saving a one-entry list to `target` shows in the language.
    QStringList boxesOfSaving(const QString& target, int sprache) {
        FakePlatform platform;
        platform.directory = dir.path();
        Editor editor{platform};
        editor.sprache = sprache;
        platform.clipboard = QStringLiteral("DATEBK3\r\n#aStern=1818FF3C3C66C381\r\n");
        platform.browserClicks.push_back(std::nullopt);
        readListFromClipboard(editor);
        platform.fileChoices.push_back(target);
        EXPECT_FALSE(saveList(editor));
        return platform.boxTexts();
    }
};

// The list's folder was deleted after it was opened: the save names the folder that is gone,
// and nothing is written anywhere else.
TEST_F(FailedListSave, IntoADeletedFolderNamesTheFolder) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Listen/2024")));
    ASSERT_TRUE(QDir(path(QStringLiteral("Listen"))).removeRecursively());
    const QString target = path(QStringLiteral("Listen/2024/liste.txt"));
    const QString folder = path(QStringLiteral("Listen/2024"));
    EXPECT_EQ(boxesOfSaving(target, 1),
              QStringList{saveBox("Ordner nicht gefunden (" + folder + ")")});
    EXPECT_EQ(boxesOfSaving(target, 2), QStringList{saveBox("Folder not found (" + folder + ")")});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
}

TEST_F(FailedListSave, OntoAFolderOrAReadOnlyDisk) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("liste.txt")));
    EXPECT_EQ(boxesOfSaving(path("liste.txt"), 1),
              QStringList{saveBox(QStringLiteral("Ist ein Ordner (liste.txt)"))});
    EXPECT_EQ(boxesOfSaving(path("liste.txt"), 2),
              QStringList{saveBox(QStringLiteral("Is a folder (liste.txt)"))});

    SmallTmpfs disk(path(QStringLiteral("disk")));
    if (!disk.mounted() || !disk.remountReadOnly()) {
        GTEST_SKIP() << "cannot mount a read-only tmpfs here (needs root)";
    }
    const QString target = disk.folder() + QStringLiteral("/liste.txt");
    EXPECT_EQ(boxesOfSaving(target, 1),
              QStringList{saveBox(QStringLiteral("Schreibgeschütztes Dateisystem (liste.txt)"))});
    EXPECT_EQ(boxesOfSaving(target, 2),
              QStringList{saveBox(QStringLiteral("Read-only file system (liste.txt)"))});
}

}  // namespace
