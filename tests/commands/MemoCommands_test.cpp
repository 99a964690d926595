// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list commands on Palm memo databases, through the scripted platform with real files:
// opening one (by its header, whatever its name), the note for a database without the
// DATEBK3 memo, the refusals, the question about the handheld, saving back with the backup
// of the file as it was, and new databases.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QFile>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/ListCommands.h"
#include "commands/MemoDatabaseFile.h"
#include "commands/OutsideFiles.h"
#include "core/Failure.h"
#include "core/FileRead.h"
#include "core/IconMemo.h"
#include "core/MemoDatabase.h"
#include "core/Texts.h"
#include "support/CoreTestApp.h"
#include "support/EditorExpectations.h"
#include "support/EditorInFolder.h"
#include "support/FakePlatform.h"
#include "support/ListContents.h"
#include "support/PalmDatabaseBytes.h"
#include "support/QStringPrinter.h"
#include "support/SmallTmpfs.h"

namespace {

const auto* const qtApp = addCoreTestApp();

using palmtest::Database;
using palmtest::memo;
using palmtest::Record;
using palmtest::withRecords;

// A user's MemoDB: two memos of their own, the icon memo (private, in category 2) with a
// note after its list, and a deleted one.
Database usersDatabase(const QByteArray& iconMemo = iconMemoOf(3) + "\nNicht anfassen!") {
    Database db;
    db.records = {memo("Einkaufen\nBrot, Milch", 0x00A00001, 0x01),
                  memo(iconMemo, 0x00A00002, 0x12), memo("Telefon 1234", 0x00A00003),
                  Record{0x88, 0x00A00004, "DATEBK3\n#aAlt=0000000000000000\n"}};
    db.hasSortInfo = true;
    db.sortInfo = "sorted";
    return db;
}

class MemoCommands : public EditorInFolder {
protected:
    void open(const QString& path, std::optional<int> click = std::nullopt) {
        platform.fileChoices.push_back(path);
        platform.browserClicks.push_back(click);
        ::openList(editor);
    }

    // Saves through the dialog, choosing `path`; the answers are queued for what it asks.
    bool save(const QString& path) {
        platform.fileChoices.push_back(path);
        return saveList(editor);
    }

    // Every record of `after` but the one at `changed` is that of `before`, byte for byte.
    static void expectOthersKept(const QByteArray& before, const QByteArray& after, int changed) {
        const MemoDatabase was = MemoDatabase::parse(before);
        const MemoDatabase now = MemoDatabase::parse(after);
        EXPECT_EQ(now.appInfo(), was.appInfo());
        EXPECT_EQ(after.left(40), before.left(40));
        for (int k = 0; k < was.recordCount(); ++k) {
            if (k != changed) {
                SCOPED_TRACE(k);
                EXPECT_EQ(now.record(k).data, was.record(k).data);
                EXPECT_EQ(now.record(k).attributes, was.record(k).attributes);
                EXPECT_EQ(now.record(k).uniqueId, was.record(k).uniqueId);
            }
        }
    }
};

// ---- Open -----------------------------------------------------------------------------------

TEST_F(MemoCommands, OpenReadsTheIconMemoByTheHeaderWhateverTheName) {
    const QByteArray bytes = usersDatabase().bytes();
    for (const QString& name : {QStringLiteral("MemoDB.pdb"), QStringLiteral("backup.txt"),
                                QStringLiteral("MEMODB.PDB")}) {
        SCOPED_TRACE(name.toStdString());
        open(write(name, bytes), 2);
        EXPECT_TRUE(platform.boxes.empty()) << platform.boxTexts().join('|').toStdString();
        EXPECT_EQ(entriesOf(editor.zeilen),
                  (QStringList{iconEntry(1), iconEntry(2), iconEntry(3)}));
        EXPECT_EQ(editor.windowTitle, texts::titlePrefix + name);
        EXPECT_TRUE(editor.dateigeladen);
        EXPECT_TRUE(editor.listControlsEnabled);
        EXPECT_EQ(platform.browsers.back().thumbnails.size(), 3u);
        EXPECT_EQ(editor.name, QStringLiteral("Icon2"));
        EXPECT_EQ(platform.waitDepth, 0);
    }
    // From the command line or a drop, as from the dialog.
    openFileFromOutside(
        editor, write(QStringLiteral("other.pdb"), withRecords({memo(iconMemoOf(5), 9)}).bytes()));
    EXPECT_EQ(editor.zeilen.count(), 5);
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - other.pdb"));
}

TEST_F(MemoCommands, ADatabaseWithoutTheMemoOpensEmptyAfterSayingSo) {
    Database db = usersDatabase();
    db.records.erase(db.records.begin() + 1);
    const QString path = write(QStringLiteral("MemoDB.pdb"), db.bytes());
    for (const int sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        editor.sprache = sprache;
        platform.boxes.clear();
        open(path);
        ASSERT_EQ(platform.boxes.size(), 1u);
        expectMessageBox(platform.boxes[0],
                         sprache == 1
                             ? QStringLiteral("MemoDB.pdb enthält kein DATEBK3-Memo. Die Liste "
                                              "ist leer; beim Speichern wird das Memo "
                                              "hinzugefügt.")
                             : QStringLiteral("MemoDB.pdb holds no DATEBK3 memo. The list is "
                                              "empty; saving will add the memo."),
                         MsgIcon::Information, MsgButtons::Ok);
        EXPECT_EQ(platform.boxes[0].waitDepth, 0);
        EXPECT_EQ(editor.zeilen.count(), 0);
        EXPECT_TRUE(editor.dateigeladen);
        EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - MemoDB.pdb"));
        EXPECT_TRUE(platform.browsers.back().thumbnails.empty());
    }
    // An empty DATEBK3 memo is a list of no entries, with nothing to say.
    platform.boxes.clear();
    open(write(QStringLiteral("empty.pdb"), withRecords({memo("DATEBK3\n", 1)}).bytes()));
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - empty.pdb"));
}

TEST_F(MemoCommands, ABrokenDatabaseOrMemoIsRefusedSayingWhyWithTheListAsItWas) {
    editor.sprache = 2;
    open(write(QStringLiteral("a.txt"), listBytes(4)), 3);
    const QStringList before = allSlots(editor.zeilen);

    Database liar = usersDatabase();
    liar.offsets = {liar.offsetOf(0), liar.offsetOf(0) - 1, liar.offsetOf(2), liar.offsetOf(3)};
    const QByteArray bad = liar.bytes();
    const struct {
        const char* what;
        QByteArray bytes;
        QString says;
    } cases[] = {
        {"decreasing offsets", bad,
         QStringLiteral("record 2 starts at %1").arg(liar.offsetOf(0) - 1)},
        {"a cut header", bad.left(70), QStringLiteral("shorter than 78 bytes")},
        {"300 lines", withRecords({memo(iconMemoOf(300), 1)}).bytes(),
         QStringLiteral("300 icon lines")},
        {"a line that is no entry", withRecords({memo("DATEBK3\nHallo\n", 1)}).bytes(),
         QStringLiteral("Line 2 of the DATEBK3 memo")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.boxes.clear();
        const QString path = write(QStringLiteral("bad.pdb"), c.bytes);
        open(path);
        ASSERT_EQ(platform.boxes.size(), 1u);
        expectMessageBox(
            platform.boxes[0],
            ::testing::AllOf(TextContains(c.says), TextContains(QStringLiteral("(bad.pdb)")),
                             TextContains(QStringLiteral("Fehlernummer:  321"))),
            MsgIcon::Critical, MsgButtons::Ok);
        EXPECT_EQ(allSlots(editor.zeilen), before);
        EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - a.txt"));
        EXPECT_EQ(editor.nummer, 3);
        EXPECT_EQ(platform.browsers.size(), 1u);
        EXPECT_EQ(QFile(path).size(), c.bytes.size());
    }
    // In German, the reason is German.
    editor.sprache = 1;
    platform.boxes.clear();
    open(write(QStringLiteral("bad.pdb"), bad));
    EXPECT_TRUE(platform.boxes[0].text.contains(QStringLiteral("Keine gültige Palm-Datenbank")));
}

// The file's first read fails, as a disk's bad block fails it once; the rest reads well.
class FirstReadFails : public FileForReading {
public:
    using FileForReading::FileForReading;

protected:
    qint64 readData(char* data, qint64 max) override {
        if (!failed_) {
            failed_ = true;
            errno = EIO;
            return -1;
        }
        return FileForReading::readData(data, max);
    }

private:
    bool failed_ = false;
};

// The look at a file's head that tells a database, a zip and a list apart is a read like any
// other: failed, it is the read's failure, not a list of what is read next.
TEST_F(MemoCommands, AFailedLookAtTheHeadIsTheReadsFailure) {
    const std::pair<const char*, QByteArray> cases[] = {
        {"MemoDB.pdb", usersDatabase().bytes()},
        {"Liste.txt", listBytes(3)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        FirstReadFails file(write(QLatin1String(name), bytes));
        IconList list;
        std::vector<Thumbnail> thumbnails;
        try {
            readListOrMemoDatabase(list, file, thumbnails);
            ADD_FAILURE() << "read without its head";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.number, Failure::PathFileAccess);
            EXPECT_EQ(failure.description,
                      QStringLiteral("Input/output error (%1)").arg(QLatin1String(name)));
        }
        EXPECT_EQ(list.count(), 0);
        EXPECT_TRUE(thumbnails.empty());
    }
}

// ---- Save back ---------------------------------------------------------------------------------

TEST_F(MemoCommands, SavingBackChangesOnlyTheMemoAndKeepsTheFileAsItWasOnce) {
    const QByteArray original = usersDatabase().bytes();
    const QString path = write(QStringLiteral("MemoDB.pdb"), original);
    open(path, 2);
    toggle(editor, 0, 0);
    applyChanges(editor);
    platform.answers.push_back(MsgAnswer::Yes);  // to writing into the database
    ASSERT_TRUE(save(path));                     // the proposed name kept
    EXPECT_EQ(platform.dialogs.back().settings.fileName, path);
    // The database's filter first, and no question of the dialog's own: the save asks hers.
    EXPECT_EQ(platform.dialogs.back().settings.filterIndex, 1);
    EXPECT_TRUE(platform.dialogs.back().settings.memoDatabasesAskTheirOwn);
    ASSERT_EQ(platform.boxes.size(), 1u) << platform.boxTexts().join('|').toStdString();
    expectMessageBox(platform.boxes[0],
                     QStringLiteral("Die Icon-Liste in das DATEBK3-Memo von \u201EMemoDB.pdb\u201C "
                                    "schreiben? Die übrigen Memos (2) bleiben, wie sie sind, und "
                                    "die Datenbank, wie sie war, wird als "
                                    "\u201EMemoDB.pdb.bak\u201C aufbewahrt."),
                     MsgIcon::Question, MsgButtons::YesNo);
    EXPECT_EQ(platform.boxes[0].defaultAnswer, MsgAnswer::Yes);
    EXPECT_FALSE(editor.dateigeaendert);
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - MemoDB.pdb"));

    const QByteArray saved = fileBytes(path);
    expectOthersKept(original, saved, 1);
    const MemoDatabase db = MemoDatabase::parse(saved);
    const QByteArray changed = "#aIcon2=0302020202020202";
    EXPECT_EQ(QString::fromLatin1(db.record(1).data),
              QString::fromLatin1("DATEBK3\n" + iconEntry(1).toLatin1() + '\n' + changed + '\n' +
                                  iconEntry(3).toLatin1() + "\n\nNicht anfassen!" + '\0'));
    EXPECT_EQ(db.record(1).attributes, 0x52);  // private, category 2, now dirty
    EXPECT_EQ(db.modificationNumber(), 42u);
    EXPECT_EQ(fileBytes(path + QStringLiteral(".bak")), original);

    // A second save in the same run leaves the backup as the file was before the first, and
    // its question says so.
    applyChanges(editor);
    editor.sprache = 2;
    platform.answers.push_back(MsgAnswer::Yes);
    ASSERT_TRUE(save(path));
    EXPECT_EQ(platform.boxes.back().text,
              QStringLiteral("Write the icon list into the DATEBK3 memo of \u201CMemoDB.pdb\u201D? "
                             "The other memos (2) stay as they are; \u201CMemoDB.pdb.bak\u201D "
                             "keeps the database as it was before this session's first save "
                             "into it."));
    EXPECT_EQ(fileBytes(path + QStringLiteral(".bak")), original);
    EXPECT_EQ(MemoDatabase::parse(fileBytes(path)).modificationNumber(), 43u);

    // Another run replaces the older backup with the file as that run found it.
    const QByteArray beforeNextRun = fileBytes(path);
    FakePlatform next;
    Editor again(next);
    next.fileChoices.push_back(path);
    ::openList(again);
    next.fileChoices.push_back(path);
    next.answers.push_back(MsgAnswer::Yes);
    ASSERT_TRUE(saveList(again));
    EXPECT_EQ(fileBytes(path + QStringLiteral(".bak")), beforeNextRun);
}

TEST_F(MemoCommands, SavingIntoADatabaseWithoutTheMemoAddsIt) {
    Database db = usersDatabase();
    db.records.erase(db.records.begin() + 1);
    const QByteArray original = db.bytes();
    const QString path = write(QStringLiteral("MemoDB.pdb"), original);
    {
        // The empty list goes into no list file, also when one is chosen in the dialog that
        // proposed the database.
        FakePlatform other;
        Editor elsewhere(other);
        other.fileChoices = {path, dir.filePath(QStringLiteral("leer.txt"))};
        ::openList(elsewhere);
        EXPECT_FALSE(saveList(elsewhere));
        ASSERT_EQ(other.boxes.size(), 2u);  // the note on opening, then the refusal
        EXPECT_EQ(other.boxes[1].text, texts::emptyListNotSaved.pick(elsewhere.sprache));
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("leer.txt"))));
    }
    open(path);
    platform.answers = {MsgAnswer::Yes, MsgAnswer::Yes};  // to writing into the database
    ASSERT_TRUE(save(path));                              // the empty list makes an empty memo
    EXPECT_EQ(MemoDatabase::parse(fileBytes(path)).record(3).data, QByteArray("DATEBK3\n\0", 9));
    editor.zeilen.append(iconEntry(7));
    ASSERT_TRUE(save(path));
    const MemoDatabase saved = MemoDatabase::parse(fileBytes(path));
    ASSERT_EQ(saved.recordCount(), 4);
    expectOthersKept(original, fileBytes(path), -1);
    EXPECT_EQ(saved.record(3).data, "DATEBK3\n" + iconEntry(7).toLatin1() + "\n" + '\0');
    EXPECT_EQ(saved.record(3).attributes, 0x40);
    EXPECT_EQ(fileBytes(path + QStringLiteral(".bak")), original);
}

TEST_F(MemoCommands, ANewPdbNameMakesAMemoDatabaseAndAnyOtherNameAListFile) {
    open(write(QStringLiteral("a.txt"), listBytes(2)));
    const QString fresh = dir.filePath(QStringLiteral("Neu.PDB"));
    platform.answers.push_back(MsgAnswer::Yes);  // to making a new database
    ASSERT_TRUE(save(fresh));
    EXPECT_EQ(iconListOfDatabase(fileBytes(fresh)), (QStringList{iconEntry(1), iconEntry(2)}));
    EXPECT_EQ(fileBytes(fresh).left(8), QByteArray("MemoDB\0\0", 8));
    EXPECT_FALSE(QFile::exists(fresh + QStringLiteral(".bak")));  // there was nothing to keep
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - Neu.PDB"));

    // A memo database by its header, whatever its name, is written into.
    const QString named = write(QStringLiteral("memos.txt"), usersDatabase().bytes());
    platform.answers.push_back(MsgAnswer::Yes);  // to writing into it
    ASSERT_TRUE(save(named));
    EXPECT_EQ(iconListOfDatabase(fileBytes(named)), (QStringList{iconEntry(1), iconEntry(2)}));
    EXPECT_TRUE(savesAsMemoDatabase(named));
    EXPECT_FALSE(savesAsMemoDatabase(dir.filePath(QStringLiteral("a.txt"))));
    EXPECT_FALSE(savesAsMemoDatabase(dir.filePath(QStringLiteral("missing.txt"))));

    const QString list = dir.filePath(QStringLiteral("list.txt"));
    ASSERT_TRUE(save(list));
    EXPECT_EQ(fileBytes(list), listBytes(2));
}

// Installed, a new database takes the place of every memo on the handheld: it is made only
// after a question that Enter answers No.
TEST_F(MemoCommands, ANewDatabaseIsMadeOnlyAfterAQuestionWhoseDefaultIsNo) {
    const QString list = write(QStringLiteral("a.txt"), listBytes(2));
    const struct {
        int sprache;
        const char* name;
        QString text;
    } cases[] = {
        {1, "MemoDB.pdb",
         QStringLiteral("Die neue Datenbank \u201EMemoDB.pdb\u201C enthält nur dieses Memo. Auf "
                        "einem Handheld oder Emulator installiert, ersetzt sie dort alle Memos. "
                        "Um sie zu behalten, speichern Sie in die MemoDB.pdb einer Sicherung. "
                        "Trotzdem anlegen?")},
        {2, "Neu.PDB",
         QStringLiteral("The new database \u201CNeu.PDB\u201D holds only this memo. Installed on "
                        "a handheld or an emulator, it replaces every memo there. To keep them, "
                        "save into the MemoDB.pdb of a backup. Create it anyway?")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(list);
        editor.dateigeaendert = true;
        editor.sprache = c.sprache;
        const QString path = dir.filePath(QLatin1String(c.name));

        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        platform.boxes.clear();
        platform.answers.push_back(MsgAnswer::No);
        EXPECT_FALSE(save(path));
        ASSERT_EQ(platform.boxes.size(), 1u);
        expectMessageBox(platform.boxes[0], c.text, MsgIcon::Exclamation, MsgButtons::YesNo);
        EXPECT_EQ(platform.boxes[0].defaultAnswer, MsgAnswer::No);
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
        EXPECT_TRUE(editor.dateigeaendert);
        EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - a.txt"));

        platform.boxes.clear();
        platform.answers.push_back(MsgAnswer::Yes);
        EXPECT_TRUE(save(path));
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, c.text);
        EXPECT_EQ(iconListOfDatabase(fileBytes(path)), (QStringList{iconEntry(1), iconEntry(2)}));
        EXPECT_FALSE(editor.dateigeaendert);

        // The database is there now: it is written into after the question about writing into
        // it, not this one.
        platform.boxes.clear();
        editor.zeilen.replace(1, QStringLiteral("Neu"), QStringLiteral("0102030405060708"));
        platform.answers.push_back(MsgAnswer::Yes);
        EXPECT_TRUE(save(path));
        ASSERT_EQ(platform.boxes.size(), 1u) << platform.boxTexts().join('|').toStdString();
        EXPECT_NE(platform.boxes[0].text, c.text);
        EXPECT_EQ(platform.boxes[0].defaultAnswer, MsgAnswer::Yes);
        EXPECT_EQ(iconListOfDatabase(fileBytes(path))->at(0),
                  QStringLiteral("#aNeu=0102030405060708"));
    }
    EXPECT_EQ(platform.unscripted, 0);
}

TEST_F(MemoCommands, ATargetThatIsNoMemoDatabaseIsRefusedAndLeftAsItWas) {
    open(write(QStringLiteral("a.txt"), listBytes(2)));
    editor.dateigeaendert = true;
    Database address;
    address.typeCreator = "DATAaddr";
    Database broken = usersDatabase();
    broken.offsets = {90, 80, 100, 110};
    const struct {
        const char* what;
        QByteArray bytes;
        QString says;
    } cases[] = {
        {"a list file named .pdb", listBytes(1), QStringLiteral("not a Palm memo database")},
        {"an address database", address.bytes(), QStringLiteral("not a Palm memo database")},
        {"a broken memo database", broken.bytes(), QStringLiteral("Not a valid Palm database")},
        {"a memo of 300 lines", withRecords({memo(iconMemoOf(300), 1)}).bytes(),
         QStringLiteral("300 icon lines")},
    };
    editor.sprache = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.boxes.clear();
        const QString path = write(QStringLiteral("target.pdb"), c.bytes);
        EXPECT_FALSE(save(path));
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_TRUE(platform.boxes[0].text.startsWith(QStringLiteral("Windows:\r\r")));
        EXPECT_TRUE(platform.boxes[0].text.contains(c.says))
            << platform.boxes[0].text.toStdString();
        EXPECT_EQ(fileBytes(path), c.bytes);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".bak")));
        EXPECT_TRUE(editor.dateigeaendert);
        EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - a.txt"));
    }
}

TEST_F(MemoCommands, ABackupThatCannotBeWrittenStopsTheSave) {
    const QByteArray original = usersDatabase().bytes();
    const QString path = write(QStringLiteral("MemoDB.pdb"), original);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("MemoDB.pdb.bak")));
    open(path);
    applyChanges(editor);
    editor.sprache = 2;
    platform.answers.push_back(MsgAnswer::Yes);  // to writing into the database
    EXPECT_FALSE(save(path));
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_TRUE(platform.boxes[1].text.contains(QStringLiteral(
        "The backup copy MemoDB.pdb.bak cannot be written (Is a folder (MemoDB.pdb.bak)); "
        "nothing was written")))
        << platform.boxes[1].text.toStdString();
    EXPECT_EQ(fileBytes(path), original);
    EXPECT_TRUE(editor.dateigeaendert);
}

TEST_F(MemoCommands, AFolderThatCannotBeWrittenIsNamed) {
    const QString folder = dir.filePath(QStringLiteral("locked"));
    std::optional<SmallTmpfs> tmpfs;
    if (geteuid() == 0) {
        // Root writes into any folder; one on a read-only file system refuses it all the same.
        tmpfs.emplace(folder);
        if (!tmpfs->mounted()) {
            GTEST_SKIP() << "cannot mount a tmpfs here";
        }
    } else {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    }
    const QByteArray original = usersDatabase().bytes();
    const QString path = write(QStringLiteral("locked/MemoDB.pdb"), original);
    open(path);
    applyChanges(editor);
    if (tmpfs) {
        ASSERT_TRUE(tmpfs->remountReadOnly());
    } else {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    editor.sprache = 1;
    EXPECT_FALSE(save(path));
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(platform.boxes[0].text.contains(
        QStringLiteral("In den Ordner %1 kann nicht geschrieben werden").arg(folder)))
        << platform.boxes[0].text.toStdString();
    EXPECT_EQ(fileBytes(path), original);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"MemoDB.pdb"});
    if (!tmpfs) {
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// ---- Checks for the handheld -------------------------------------------------------------------

TEST_F(MemoCommands, TheHandheldChecksAskBeforeWritingAndNoWritesNothing) {
    QByteArray text = iconMemoOf(60);
    text.replace(iconEntry(5).toLatin1(), "#aIcon5=0505");
    const QString path = write(QStringLiteral("MemoDB.pdb"), withRecords({memo(text, 1)}).bytes());
    open(path);
    const QByteArray before = fileBytes(path);
    for (int k = 1; k <= 11; ++k) {
        editor.zeilen.replace(10 + k, QStringLiteral("Bad%1").arg(k), QStringLiteral("XY"));
    }
    editor.dateigeaendert = true;
    editor.sprache = 2;

    platform.answers.push_back(MsgAnswer::No);
    EXPECT_FALSE(save(path));
    ASSERT_EQ(platform.boxes.size(), 1u);
    const FakePlatform::Box& box = platform.boxes[0];
    // One box for writing into the database with the findings, No its default.
    expectMessageBox(box, ::testing::_, MsgIcon::Exclamation, MsgButtons::YesNo);
    EXPECT_EQ(box.defaultAnswer, MsgAnswer::No);
    const QStringList lines = box.text.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 13) << box.text.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Write the icon list into the DATEBK3 memo of "
                                       "\u201CMemoDB.pdb\u201D? The other memos (0) stay as they "
                                       "are, and the database as it was is kept as "
                                       "\u201CMemoDB.pdb.bak\u201D."));
    EXPECT_EQ(lines[1], QStringLiteral("The checks for the handheld found:"));
    EXPECT_EQ(lines[2], QStringLiteral("- The list has 60 icons: a datebook note can name only 52 "
                                       "icons (the tag letters \u201CA\u201D to \u201Ct\u201D)."));
    EXPECT_EQ(lines[3],
              QStringLiteral("- Icon 5 (\u201CIcon5\u201D): the code line \u201C0505\u201D "
                             "is not exactly 16 hexadecimal digits; every later icon "
                             "shifts."));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("- Icon 11 (\u201CBad1\u201D)")));
    EXPECT_TRUE(lines[11].startsWith(QStringLiteral("- Icon 18 (\u201CBad8\u201D)")));
    EXPECT_EQ(lines[12], QStringLiteral("\u2026 and 3 more"));
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".bak")));
    EXPECT_TRUE(editor.dateigeaendert);

    platform.answers.push_back(MsgAnswer::Yes);
    EXPECT_TRUE(save(path));
    EXPECT_EQ(iconListOfDatabase(fileBytes(path)), entriesOf(editor.zeilen));
    EXPECT_FALSE(editor.dateigeaendert);

    // German, and a memo text over 4096 bytes.
    editor.sprache = 1;
    platform.boxes.clear();
    editor.zeilen.assign({QStringLiteral("#aLang=") + QString(4100, QLatin1Char('0'))});
    platform.answers.push_back(MsgAnswer::No);
    EXPECT_FALSE(save(path));
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(platform.boxes[0].text.startsWith(
        QStringLiteral("Die Icon-Liste in das DATEBK3-Memo von \u201EMemoDB.pdb\u201C schreiben?")))
        << platform.boxes[0].text.toStdString();
    EXPECT_TRUE(platform.boxes[0].text.contains(
        QStringLiteral("\u201EMemoDB.pdb.bak\u201C bewahrt die Datenbank, wie sie vor dem ersten "
                       "Speichern dieser Sitzung war.\rDie Prüfung für den Handheld hat "
                       "gefunden:\r- Der Memotext ist 4116 Bytes lang")))
        << platform.boxes[0].text.toStdString();
}

}  // namespace
