// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// `zofograf convert INPUT OUTPUT` as a routine: the formats by header and name, the exit
// codes, the messages in both languages, and OUTPUT left as it was on every failure.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "commands/Convert.h"
#include "core/IconMemo.h"
#include "core/MemoDatabase.h"
#include "core/Texts.h"
#include "support/Files.h"
#include "support/ListContents.h"
#include "support/PalmDatabaseBytes.h"
#include "support/QStringPrinter.h"

namespace {

using palmtest::memo;
using palmtest::withRecords;

class Convert : public ::testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }
    QString path(const QString& name) { return dir.filePath(name); }
    ConvertOutcome convert(const QString& input, const QString& output, int sprache = 2,
                           const QStringList& options = {}) {
        return runConvert(options + QStringList{input, output}, sprache);
    }

    QTemporaryDir dir;
};

TEST(ConvertCommandLine, UsageErrorsHelpAndTheCommandsName) {
    for (const QStringList& arguments :
         {QStringList{}, QStringList{"a"}, QStringList{"a", "b", "c"}}) {
        const ConvertOutcome outcome = runConvert(arguments, 2);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.err, QStringLiteral("zofograf convert: usage: zofograf convert INPUT "
                                              "OUTPUT (see zofograf convert --help)\n"));
        EXPECT_TRUE(outcome.out.isEmpty());
    }
    const ConvertOutcome unknown = runConvert({"--frobnicate", "a", "b"}, 1);
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(
        unknown.err.startsWith(QStringLiteral("zofograf convert: unbekannte Option "
                                              "--frobnicate\nAufruf: ")));
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const ConvertOutcome help = runConvert({"a", option}, 1);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.err.isEmpty());
        for (const char* says :
             {"zofograf convert INPUT OUTPUT", "Palm memo database", "DATEBK3 icon list file",
              ".pdb", "OUTPUT.bak", "--new-database", "Exit status", "zofograf ./convert"}) {
            EXPECT_TRUE(help.out.contains(QLatin1String(says))) << says;
        }
    }
    // After "--" a name may begin with "-".
    EXPECT_EQ(runConvert({"--", "-a", "-b"}, 2).exitCode, 2);

    EXPECT_TRUE(isConvertCommand({"zofograf", "convert"}));
    EXPECT_TRUE(isConvertCommand({"/usr/bin/zofograf", "convert", "a", "b"}));
    EXPECT_FALSE(isConvertCommand({"zofograf", "./convert"}));
    EXPECT_FALSE(isConvertCommand({"zofograf", "-platform", "offscreen", "convert"}));
    EXPECT_FALSE(isConvertCommand({"zofograf"}));
}

TEST(ConvertCommandLine, TheLanguageComesFromTheFirstLocaleVariableSet) {
    const struct {
        const char* all;
        const char* messages;
        const char* lang;
        int sprache;
    } cases[] = {
        {"", "", "", 2},
        {"", "", "de_DE.UTF-8", 1},
        {"", "", "de", 1},
        {"", "", "en_US.UTF-8", 2},
        {"C", "", "de_DE.UTF-8", 2},
        {"", "de_AT", "en_GB", 1},
        {"de_CH.UTF-8", "en_US", "en_US", 1},
        {"", "C.UTF-8", "de_DE", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(messageLanguage(c.all, c.messages, c.lang), c.sprache)
            << c.all << "|" << c.messages << "|" << c.lang;
    }
}

TEST_F(Convert, AListFileBecomesANewMemoDatabaseAndBack) {
    const QString list = file(QStringLiteral("list.txt"), listBytes(3));
    const ConvertOutcome toPdb =
        convert(list, path(QStringLiteral("MemoDB.pdb")), 2, {QStringLiteral("--new-database")});
    EXPECT_EQ(toPdb.exitCode, 0) << toPdb.err.toStdString();
    EXPECT_TRUE(toPdb.err.isEmpty());
    const QByteArray db = fileBytes(path(QStringLiteral("MemoDB.pdb")));
    EXPECT_EQ(iconListOfDatabase(db), (QStringList{iconEntry(1), iconEntry(2), iconEntry(3)}));
    EXPECT_EQ(db.left(6), "MemoDB");
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("MemoDB.pdb.bak"))));

    // Back to a list file, from a database whatever its name.
    const QString renamed = file(QStringLiteral("sicherung.dat"), db);
    const ConvertOutcome toList = convert(renamed, path(QStringLiteral("again.txt")));
    EXPECT_EQ(toList.exitCode, 0) << toList.err.toStdString();
    EXPECT_EQ(fileBytes(path(QStringLiteral("again.txt"))), listBytes(3));
}

// A new database holds only the list's memo; installed, it replaces every memo on the
// device. Where no database is there to write into, it is made only with --new-database.
TEST_F(Convert, ANewDatabaseIsMadeOnlyWithItsOption) {
    const QString list = file(QStringLiteral("list.txt"), listBytes(2));
    const struct {
        const char* name;
        std::optional<QByteArray> there;
        int sprache;
        QString says;
    } cases[] = {
        {"Neu.pdb", std::nullopt, 2,
         QStringLiteral(": the new database \u201CNeu.pdb\u201D holds only this memo. Installed on "
                        "a handheld or an emulator, it replaces every memo there. To keep them, "
                        "write into the MemoDB.pdb of a backup; --new-database makes it anyway\n")},
        {"Neu.PDB", std::nullopt, 1,
         QStringLiteral(" kann nicht geschrieben werden: die neue Datenbank \u201ENeu.PDB\u201C "
                        "enthält nur dieses Memo. Auf einem Handheld oder Emulator installiert, "
                        "ersetzt sie dort alle Memos. Um sie zu behalten, schreiben Sie in die "
                        "MemoDB.pdb einer Sicherung; --new-database legt sie trotzdem an\n")},
        {"leer.pdb", QByteArray(), 2, QStringLiteral("the new database \u201Cleer.pdb\u201D")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString output = c.there ? file(QLatin1String(c.name), *c.there) : path(c.name);
        const ConvertOutcome refused = convert(list, output, c.sprache);
        EXPECT_EQ(refused.exitCode, 3);
        EXPECT_TRUE(refused.err.startsWith(QStringLiteral("zofograf convert: ")));
        EXPECT_TRUE(refused.err.contains(c.says)) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains(output)) << refused.err.toStdString();
        EXPECT_EQ(QFile::exists(output), c.there.has_value());
        EXPECT_EQ(fileBytes(output), c.there.value_or(QByteArray()));
        EXPECT_TRUE(refused.out.isEmpty());

        const ConvertOutcome made = convert(list, output, c.sprache, {"--new-database"});
        EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
        EXPECT_TRUE(made.err.isEmpty());
        EXPECT_EQ(iconListOfDatabase(fileBytes(output)), (QStringList{iconEntry(1), iconEntry(2)}));
        EXPECT_FALSE(QFile::exists(output + QStringLiteral(".bak")));
    }
    // INPUT is read first: a missing one is its own failure, and nothing is made.
    for (const QStringList& options : {QStringList{}, QStringList{"--new-database"}}) {
        const ConvertOutcome missing =
            convert(path(QStringLiteral("missing.txt")), path(QStringLiteral("x.pdb")), 2, options);
        EXPECT_EQ(missing.exitCode, 2);
        EXPECT_TRUE(missing.err.contains(QStringLiteral("File not found")))
            << missing.err.toStdString();
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("x.pdb"))));
    }
}

TEST_F(Convert, WritingIntoAnExistingDatabaseChangesOnlyItsMemoAndKeepsABackup) {
    palmtest::Database users = withRecords(
        {memo("Einkaufen", 0x10, 0x01), memo(iconMemoOf(2) + "\nNotiz", 0x11), memo("x", 0x12)});
    const QByteArray original = users.bytes();
    const QString target = file(QStringLiteral("MemoDB.pdb"), original);
    const ConvertOutcome outcome = convert(file(QStringLiteral("l.txt"), listBytes(4)), target);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    const MemoDatabase was = MemoDatabase::parse(original);
    const MemoDatabase now = MemoDatabase::parse(fileBytes(target));
    ASSERT_EQ(now.recordCount(), 3);
    EXPECT_EQ(now.record(0).data, was.record(0).data);
    EXPECT_EQ(now.record(2).data, was.record(2).data);
    EXPECT_EQ(now.record(1).data, iconMemoOf(4) + "\nNotiz" + '\0');
    EXPECT_EQ(fileBytes(target + QStringLiteral(".bak")), original);
}

TEST_F(Convert, FailuresOfTheInputEndWith2AndLeaveTheOutputAsItWas) {
    palmtest::Database broken = withRecords({memo("a", 1), memo("b", 2)});
    broken.offsets = {200, 100};
    const struct {
        const char* what;
        QString input;
        QString says;
    } cases[] = {
        {"missing", path(QStringLiteral("missing.txt")), QStringLiteral("File not found")},
        {"not a list", file(QStringLiteral("hello.txt"), "Hello\r\n"),
         QStringLiteral("not a valid DATEBK3 list")},
        {"a line without =", file(QStringLiteral("bad.txt"), listBytes(2) + "#aX\r\n"),
         QStringLiteral("not a valid DATEBK3 list")},
        {"empty", file(QStringLiteral("empty.txt"), ""), QStringLiteral("the file is empty")},
        {"300 lines", file(QStringLiteral("long.txt"), listBytes(300)),
         QStringLiteral("more than 299 lines")},
        {"a database without the memo",
         file(QStringLiteral("nomemo.pdb"), withRecords({memo("Notiz", 1)}).bytes()),
         QStringLiteral("the memo database holds no DATEBK3 memo")},
        {"a broken database", file(QStringLiteral("broken.pdb"), broken.bytes()),
         QStringLiteral("Not a valid Palm database: ")},
        {"a folder", dir.path(), QStringLiteral("Is a folder")},
    };
    const QString output = file(QStringLiteral("out.txt"), "#aAlt=0000000000000000\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ConvertOutcome outcome = convert(c.input, output);
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_TRUE(outcome.err.startsWith(QStringLiteral("zofograf convert: cannot read ") +
                                           c.input + QStringLiteral(": ")));
        EXPECT_TRUE(outcome.err.contains(c.says)) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.endsWith(QLatin1Char('\n')));
        EXPECT_EQ(fileBytes(output), "#aAlt=0000000000000000\r\n");
    }
    const ConvertOutcome german = convert(path(QStringLiteral("fehlt.txt")), output, 1);
    EXPECT_TRUE(german.err.startsWith(QStringLiteral("zofograf convert: ")) &&
                german.err.contains(QStringLiteral("kann nicht gelesen werden")))
        << german.err.toStdString();
}

TEST_F(Convert, FailuresOfTheOutputEndWith3AndLeaveItAsItWas) {
    const QString emptyMemo =
        file(QStringLiteral("empty.pdb"), withRecords({memo("DATEBK3\n", 1)}).bytes());
    const QString list = file(QStringLiteral("l.txt"), listBytes(2));
    const QByteArray notMemo = listBytes(1);
    const struct {
        const char* what;
        QString input;
        QString output;
        QString says;
    } cases[] = {
        {"an empty list into a list file", emptyMemo, file(QStringLiteral("old.txt"), notMemo),
         texts::emptyListNotSaved.en.left(40)},
        {"a .pdb that is no memo database", list, file(QStringLiteral("other.pdb"), notMemo),
         QStringLiteral("the file is a DATEBK3 list file, not a memo database")},
        {"a folder that does not exist", list, QStringLiteral("/nonexistent/MemoDB.pdb"),
         QStringLiteral("The folder /nonexistent cannot be written")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = fileBytes(c.output);
        const ConvertOutcome outcome = convert(c.input, c.output);
        EXPECT_EQ(outcome.exitCode, 3);
        EXPECT_TRUE(outcome.err.startsWith(QStringLiteral("zofograf convert: cannot write ") +
                                           c.output + QStringLiteral(": ")))
            << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains(c.says)) << outcome.err.toStdString();
        EXPECT_FALSE(outcome.err.contains(QLatin1Char('\r')));
        EXPECT_EQ(fileBytes(c.output), before);
        EXPECT_FALSE(QFile::exists(c.output + QStringLiteral(".bak")));
    }
    // The empty memo itself goes into a memo database.
    EXPECT_EQ(convert(emptyMemo, path(QStringLiteral("copy.pdb")), 2, {"--new-database"}).exitCode,
              0);
    EXPECT_EQ(iconListOfDatabase(fileBytes(path(QStringLiteral("copy.pdb")))), QStringList{});
}

// Palm databases of other programs, as a handheld backs them up.
QByteArray addressBook() {
    palmtest::Database db = withRecords({memo("Mustermann\nErika", 1), memo("Musterfrau", 2)});
    db.name = "AddressDB";
    db.typeCreator = "DATAaddr";
    return db.bytes();
}
QByteArray application() {
    palmtest::Database db = withRecords({memo("code0", 1)});
    db.name = "DateBk3";
    db.typeCreator = "applDAT3";
    db.attributes = 0x0001;  // a resource database
    db.hasAppInfo = false;
    return db.bytes();
}

TEST_F(Convert, AnOutputOfAnotherKindIsLeftAsItIsAndNamedAndReplacedOnlyWithForce) {
    const QString list = file(QStringLiteral("l.txt"), listBytes(3));
    const QString notAMemo = QStringLiteral(", not a memo database; --force replaces it");
    const QString notAList = QStringLiteral(", not a DATEBK3 list file; --force replaces it");
    QByteArray noKind("\x00\x01\x02\xFE\xFF\x10\x80\x7F", 8);
    noKind = noKind.repeated(40);
    const struct {
        const char* name;
        QByteArray bytes;
        QString says;
    } cases[] = {
        {"app.prc", application(),
         "a Palm database of type appl, creator DAT3 (an application, .prc)" + notAMemo},
        {"AddressDB.dat", addressBook(),
         "a Palm database of type DATA, creator addr (an address book)" + notAMemo},
        {"Adressen.pdb", addressBook(),
         "a Palm database of type DATA, creator addr (an address book)" + notAMemo},
        {"picture.txt", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16),
         "a PNG picture" + notAList},
        {"backup.txt", QByteArray("PK\x03\x04\x14\0\0\0\x08\0", 10) + "MemoDB.pdb",
         "a zip archive" + notAList},
        {"backup.pdb", QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'),
         "a zip archive" + notAMemo},
        {"notes.txt", "Einkaufen\r\nMilch, Brot\r\n", "a text file" + notAList},
        {"old-list.pdb", listBytes(2), "a DATEBK3 list file" + notAMemo},
        {"icons.txt", "#pragma once\nconst uint8_t icons[1][8] = {{0}};\n",
         "a C header" + notAList},
        {"random.txt", noKind, "a file of unknown kind" + notAList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString output = file(QLatin1String(c.name), c.bytes);
        const ConvertOutcome outcome = convert(list, output);
        EXPECT_EQ(outcome.exitCode, 3);
        EXPECT_EQ(outcome.err,
                  "zofograf convert: cannot write " + output + ": the file is " + c.says + "\n");
        EXPECT_EQ(fileBytes(output), c.bytes);
        EXPECT_FALSE(QFile::exists(output + QStringLiteral(".bak")));

        // Replaced by what its name says, the old content not kept in a backup.
        // A new database, as one that was there is not written into, also needs its option.
        const bool pdb = output.endsWith(QLatin1String(".pdb"));
        if (pdb) {
            EXPECT_EQ(convert(list, output, 2, {"--force"}).exitCode, 3);
            EXPECT_EQ(fileBytes(output), c.bytes);
        }
        const ConvertOutcome forced =
            convert(list, output, 2,
                    pdb ? QStringList{"--force", "--new-database"} : QStringList{"--force"});
        EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
        EXPECT_TRUE(forced.err.isEmpty());
        if (output.endsWith(QLatin1String(".pdb"))) {
            EXPECT_EQ(iconListOfDatabase(fileBytes(output)),
                      (QStringList{iconEntry(1), iconEntry(2), iconEntry(3)}));
            EXPECT_EQ(fileBytes(output).left(7), QByteArray("MemoDB\0", 7));
        } else {
            EXPECT_EQ(fileBytes(output), listBytes(3));
        }
        EXPECT_FALSE(QFile::exists(output + QStringLiteral(".bak")));
    }

    const QString address = file(QStringLiteral("AddressDB.pdb"), addressBook());
    EXPECT_EQ(convert(list, address, 1).err,
              "zofograf convert: " + address +
                  " kann nicht geschrieben werden: die Datei ist eine Palm-Datenbank vom Typ "
                  "DATA, Ersteller addr (ein Adressbuch), keine Memodatenbank; --force ersetzt "
                  "sie\n");
    // The kind is told after INPUT is read: a missing INPUT is still its own failure.
    const ConvertOutcome missing = convert(path(QStringLiteral("missing.txt")), address);
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("File not found")))
        << missing.err.toStdString();
    EXPECT_EQ(fileBytes(address), addressBook());
}

TEST_F(Convert, AnOutputOfTheKindWrittenOrAnEmptyOneIsReplaced) {
    const QString list = file(QStringLiteral("l.txt"), listBytes(3));
    for (const char* name : {"old.txt", "empty.txt", "empty.pdb"}) {
        SCOPED_TRACE(name);
        const QString output =
            file(QLatin1String(name), QByteArray(name).startsWith("old") ? listBytes(7) : "");
        // An empty .pdb becomes a new database: asked for like one where no file is.
        const ConvertOutcome outcome = convert(list, output, 2, {"--new-database"});
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.isEmpty());
        if (output.endsWith(QLatin1String(".pdb"))) {
            EXPECT_EQ(iconListOfDatabase(fileBytes(output))->size(), 3);
        } else {
            EXPECT_EQ(fileBytes(output), listBytes(3));
        }
    }
    // A memo database under any name is written into, its other records kept.
    const QByteArray users = withRecords({memo("Notiz", 1), memo(iconMemoOf(1), 2)}).bytes();
    const QString db = file(QStringLiteral("palm.bak"), users);
    EXPECT_EQ(convert(list, db).exitCode, 0);
    EXPECT_EQ(MemoDatabase::parse(fileBytes(db)).record(0).data, QByteArray("Notiz\0", 6));
    EXPECT_EQ(fileBytes(db + QStringLiteral(".bak")), users);
}

TEST_F(Convert, AnInputThatIsAPalmDatabaseOfAnotherKindIsNamed) {
    const QString input = file(QStringLiteral("AddressDB.pdb"), addressBook());
    const QString output = file(QStringLiteral("out.txt"), listBytes(1));
    const ConvertOutcome english = convert(input, output);
    EXPECT_EQ(english.exitCode, 2);
    EXPECT_EQ(english.err, "zofograf convert: cannot read " + input +
                               ": the file is a Palm database of type DATA, creator addr (an "
                               "address book), not a memo database\n");
    const ConvertOutcome german = convert(input, output, 1);
    EXPECT_EQ(german.exitCode, 2);
    EXPECT_EQ(german.err, "zofograf convert: " + input +
                              " kann nicht gelesen werden: die Datei ist eine Palm-Datenbank vom "
                              "Typ DATA, Ersteller addr (ein Adressbuch), keine Memodatenbank\n");
    EXPECT_EQ(fileBytes(output), listBytes(1));
}

TEST_F(Convert, TheChecksForTheHandheldAreWarningsAndTheDatabaseIsWritten) {
    QByteArray bytes = listBytes(53);
    bytes.replace("#aIcon7=0707070707070707", "#aIcon7=07");
    const QString list = file(QStringLiteral("l.txt"), bytes);
    for (const int sprache : {2, 1}) {
        const QString output = path(QStringLiteral("out%1.pdb").arg(sprache));
        const ConvertOutcome outcome = convert(list, output, sprache, {"--new-database"});
        EXPECT_EQ(outcome.exitCode, 0);
        const QStringList lines = outcome.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << outcome.err.toStdString();
        if (sprache == 2) {
            EXPECT_EQ(lines[0],
                      QStringLiteral("zofograf convert: warning: The list has 53 icons: a "
                                     "datebook note can name only 52 icons (the tag "
                                     "letters \u201CA\u201D to \u201Ct\u201D)."));
            EXPECT_TRUE(lines[1].startsWith(
                QStringLiteral("zofograf convert: warning: Icon 7 (\u201CIcon7\u201D)")));
        } else {
            EXPECT_TRUE(
                lines[0].startsWith(QStringLiteral("zofograf convert: Warnung: Die Liste "
                                                   "hat 53 Icons")));
        }
        EXPECT_EQ(iconListOfDatabase(fileBytes(output))->size(), 53);
    }
}

// Names and paths from the command line, the files and the entries reach standard error with
// their controls escaped, so that a terminal shows them and no escape sequence in one steers
// it; the message's own line ends stay, other characters stay as they are.
TEST_F(Convert, ControlsInNamesReachStandardErrorEscaped) {
    const QString esc = QStringLiteral("\x1B[31m");
    QByteArray entries = listBytes(2);
    entries.replace("#aIcon2=0202020202020202", "#a\x1B[5mIcon2\x7F=07\x1B");
    const QString list = file(QStringLiteral("l.txt"), entries);
    const struct {
        const char* what;
        QStringList arguments;
        int exitCode;
        QString says;
    } cases[] = {
        {"an input that does not exist",
         {path("red" + esc + "\aB\u00E4r.txt"), path("out.txt")},
         2,
         "cannot read " + path("red\\x1B[31m\\x07B\u00E4r.txt") +
             ": File not found (red\\x1B[31m\\x07B\u00E4r.txt)\n"},
        {"an output in a folder that does not exist",
         {list, "/nonexistent\x1B]0;owned\a\n/x.txt"},
         3,
         "cannot write /nonexistent\\x1B]0;owned\\x07\\x0A/x.txt: Folder not found "
         "(/nonexistent\\x1B]0;owned\\x07\\x0A)\n"},
        {"an unknown option", {"--\x1B[2J", "a", "b"}, 1, "unknown option --\\x1B[2J\nusage: "},
        {"a bad value, with a C1 control",
         {"--scale=\u009B2J\t", "a", "b"},
         1,
         "invalid value for --scale: \\x9B2J\\x09\nusage: "},
        {"an entry's name in a warning",
         {"--new-database", list, path("out.pdb")},
         0,
         "warning: Icon 2 (\u201C\\x1B[5mIcon2\\x7F\u201D): the code line \u201C07\\x1B\u201D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ConvertOutcome outcome = runConvert(c.arguments, 2);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains(c.says)) << outcome.err.toStdString();
        for (const QChar ch : outcome.err) {
            const char16_t u = ch.unicode();
            EXPECT_TRUE(u == '\n' || (u >= 0x20 && u != 0x7F && (u < 0x80 || u > 0x9F)))
                << "U+" << QString::number(u, 16).toStdString();
        }
    }
}

}  // namespace

// --check: the findings on standard output, one a line, nothing written, exit 4 with
// findings and 0 without; 1 and 2 as for a conversion.
TEST_F(Convert, CheckPrintsTheEntriesPast52TheDuplicatesAndTheHandheldsChecks) {
    QByteArray bytes = listBytes(60);
    // Entries 5 and 40 hold entry 3's icon (40 in small letters); entry 9's code is short.
    bytes.replace("#aIcon5=0505050505050505", "#aIcon5=0303030303030303");
    bytes.replace("#aIcon40=2828282828282828", "#aIcon40=0303030303030303");
    bytes.replace("#aIcon10=0A0A0A0A0A0A0A0A", "#aIcon10=0a0a0a0a0a0a0a0a");
    bytes.replace("#aIcon11=0B0B0B0B0B0B0B0B", "#aIcon11=0A0A0A0A0A0A0A0A");
    bytes.replace("#aIcon9=0909090909090909", "#aIcon9=09");
    const QString list = file(QStringLiteral("sixty.txt"), bytes);
    const QDir before(dir.path());
    const QStringList filesBefore = before.entryList(QDir::Files);
    const ConvertOutcome outcome = runConvert({"--check", list}, 2);
    EXPECT_EQ(outcome.exitCode, 4);
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    const QStringList lines = outcome.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << outcome.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("past the first 52 entries, not usable in notes: "
                                       "entries 53-60"));
    EXPECT_EQ(lines[1], QStringLiteral("the same icon 0303030303030303: entries 3, 5, 40"));
    EXPECT_EQ(lines[2], QStringLiteral("the same icon 0A0A0A0A0A0A0A0A: entries 10, 11"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Icon 9 (\u201CIcon9\u201D)")))
        << lines[3].toStdString();
    EXPECT_TRUE(outcome.out.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(before.entryList(QDir::Files), filesBefore);  // nothing written
    EXPECT_EQ(fileBytes(list), bytes);

    const ConvertOutcome german = runConvert({list, "--check"}, 1);
    EXPECT_EQ(german.exitCode, 4);
    EXPECT_TRUE(german.out.startsWith(QStringLiteral(
        "nach den ersten 52 Einträgen, in Notizen nicht verwendbar: Einträge 53-60\n")));

    const ConvertOutcome clean =
        runConvert({"--check", file(QStringLiteral("ok.txt"), listBytes(52))}, 2);
    EXPECT_EQ(clean.exitCode, 0);
    EXPECT_TRUE(clean.out.isEmpty());
    EXPECT_TRUE(clean.err.isEmpty());

    EXPECT_EQ(runConvert({"--check"}, 2).exitCode, 1);
    EXPECT_EQ(runConvert({"--check", list, path(QStringLiteral("out.pdb"))}, 2).exitCode, 1);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.pdb"))));
    EXPECT_EQ(runConvert({"--check", path(QStringLiteral("missing.txt"))}, 2).exitCode, 2);
    EXPECT_EQ(runConvert({"--check", file(QStringLiteral("no.txt"), "Hallo\r\n")}, 2).exitCode, 2);
}

// A memo database is checked as it stands: the user's lines after its list and a second
// DATEBK3 memo are found there, and the database is not touched.
TEST_F(Convert, CheckReadsAMemoDatabaseAsItIs) {
    palmtest::Database users =
        withRecords({memo(iconMemoOf(2) + "\nTermin=Zahnarzt", 0x10), memo(iconMemoOf(1), 0x11)});
    const QByteArray original = users.bytes();
    const QString database = file(QStringLiteral("MemoDB.pdb"), original);
    const ConvertOutcome outcome = runConvert({"--check", database}, 2);
    EXPECT_EQ(outcome.exitCode, 4);
    const QStringList lines = outcome.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << outcome.out.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Termin=Zahnarzt"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("2 DATEBK3 memos"))) << lines[1].toStdString();
    EXPECT_EQ(fileBytes(database), original);
    EXPECT_FALSE(QFile::exists(database + QStringLiteral(".bak")));
}
