// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files handed to the editor from outside, in a temporary folder: the text under test is the
// file named on the command line or dropped (as a list or a .zof file by its name), or the
// uri-list of a drop. The steering bytes pick the name (plain files of either kind and case,
// a pipe, a folder, a missing file), the kind of drop, the editor's state and the answers.
// Nothing escapes; every box shows with the normal pointer; no file in the folder changes;
// a refused drop and a file that cannot be opened show one box and change nothing; a .zof
// file never touches the list; a list file either opens, or tells why, or was given up for
// the save that the user asked for.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "../FuzzSupport.h"
#include "commands/Editor.h"
#include "commands/OutsideFiles.h"
#include "core/Texts.h"
#include "support/FakePlatform.h"
#include "support/Files.h"
#include "support/ListContents.h"

namespace {

enum class Kind { Plain, Pipe, Folder, Missing };

struct Name {
    const char* name;
    Kind kind;
};

const Name names[] = {
    {"given.txt", Kind::Plain},    {"given.zof", Kind::Plain},    {"GIVEN.ZOF", Kind::Plain},
    {"given", Kind::Plain},        {"Ünï cödé.Zof", Kind::Plain}, {"x.zof", Kind::Plain},
    {".zof", Kind::Plain},         {"pipe.txt", Kind::Pipe},      {"pipe.zof", Kind::Pipe},
    {"folder.txt", Kind::Folder},  {"folder.zof", Kind::Folder},  {"missing.txt", Kind::Missing},
    {"missing.zof", Kind::Missing}};
constexpr int nameCount = sizeof(names) / sizeof(names[0]);

struct Folder {
    QTemporaryDir dir;
    Folder() {
        for (const Name& n : names) {
            const QString path = dir.filePath(QString::fromUtf8(n.name));
            if (n.kind == Kind::Pipe) {
                mkfifo(QFile::encodeName(path).constData(), 0600);
            } else if (n.kind == Kind::Folder) {
                QDir().mkdir(path);
            }
        }
    }
    QString path(int k) const { return dir.filePath(QString::fromUtf8(names[k].name)); }
    QStringList listing() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

// A local file outside the folder is looked for inside it under its own name, so that no
// drop reaches the machine's other files; the decision on the list of URLs stays the same.
QList<QUrl> keptInside(const QList<QUrl>& urls, const Folder& folder) {
    QList<QUrl> inside;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) {
            inside << url;
            continue;
        }
        const QString name = QFileInfo(url.toLocalFile()).fileName();
        inside << QUrl::fromLocalFile(name.isEmpty() || name == QStringLiteral("..")
                                          ? folder.dir.path()
                                          : folder.dir.filePath(name));
    }
    return inside;
}

struct State {
    QStringList table;
    QString code;
    QString label;
    QString name;
    bool loaded;
    int nummer;
    bool operator==(const State&) const = default;
};

State stateOf(const Editor& editor) {
    return {allSlots(editor.zeilen), editor.icon.codezeile, editor.icon.codeLabel, editor.name,
            editor.dateigeladen,     editor.nummer};
}

unsigned char at(const QByteArray& bytes, qsizetype k) {
    return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0;
}

// One file from outside, checked as described at the top.
void openOnce(const Folder& folder, const fuzz::Split& input, int pick) {
    const int drop = at(input.steering, 0) / nameCount % 5;  // 0: named on the command line
    const unsigned char state = at(input.steering, 1);
    const QString path = folder.path(pick);

    FakePlatform platform;
    const qsizetype queued = std::clamp<qsizetype>(input.steering.size() - 2, 0, 4);
    for (qsizetype k = 2; k < 2 + queued; ++k) {
        platform.answers.push_back(input.steering[k] & 1 ? MsgAnswer::Yes : MsgAnswer::No);
        platform.browserClicks.push_back(
            input.steering[k] & 0x70 ? std::optional<int>((input.steering[k] >> 4)) : std::nullopt);
    }
    Editor editor(platform);
    editor.sprache = state & 1 ? 2 : 1;
    if (state & 2) {
        fuzz::check(
            editor.zeilen.readText(QStringLiteral("DATEBK3\r\n") + iconEntry(1) +
                                   QStringLiteral("\r\n") + iconEntry(2) + QStringLiteral("\r\n")),
            "the start list");
        editor.dateigeladen = editor.listControlsEnabled = true;
        editor.nummer = editor.browserNummer = 2;
        editor.dateigeaendert = state & 4;
    }
    if (state & 8) {
        editor.icon.toggle(2, 5);
    }
    const State before = stateOf(editor);
    const QStringList listing = folder.listing();
    // Read only where it cannot wait for a writer.
    const bool plainName = names[pick].kind == Kind::Plain;
    const QByteArray content = plainName ? fileBytes(path) : QByteArray();

    QList<QUrl> urls;
    switch (drop) {
        case 1:
            urls = {QUrl::fromLocalFile(path)};
            break;
        case 2:
            urls = {QUrl::fromLocalFile(path), QUrl::fromLocalFile(folder.path(0))};
            break;
        case 3: {
            QMimeData mime;
            mime.setData(QStringLiteral("text/uri-list"), input.text);
            urls = keptInside(mime.urls(), folder);
            break;
        }
        case 4:
            urls = {QUrl(QString::fromUtf8(input.text))};
            urls = keptInside(urls, folder);
            break;
    }
    try {
        if (drop == 0) {
            openFileFromOutside(editor, path);
        } else {
            openDroppedUrls(editor, urls);
        }
    } catch (...) {
        fuzz::check(false, "a failure escaped");
    }

    fuzz::check(platform.waitDepth == 0, "the wait pointer stays on");
    for (const FakePlatform::Box& box : platform.boxes) {
        fuzz::check(box.waitDepth == 0, "a box under the wait pointer");
    }
    fuzz::check(folder.listing() == listing && (!plainName || fileBytes(path) == content),
                "a file in the folder changed");
    fuzz::checkEnded(editor.zeilen);
    fuzz::check(editor.nummer >= 0 && editor.nummer <= editor.zeilen.count(),
                "the picked entry is none of the list");
    bool savedFirst = false;  // the user answered Yes to saving the changed list first
    for (std::size_t k = 0; k < platform.boxes.size(); ++k) {
        savedFirst =
            savedFirst || (platform.boxes[k].text == texts::listChanged.de &&
                           qsizetype(k) < queued && (input.steering[2 + qsizetype(k)] & 1));
    }
    for (const FakePlatform::DialogShown& dialog : platform.dialogs) {
        fuzz::check(savedFirst && dialog.mode == FileDialogMode::Save,
                    "a file dialog for a file from outside");
    }
    if (drop == 0 || drop == 1) {
        urls = {QUrl::fromLocalFile(path)};
    }
    if (urls.size() != 1 || !urls.first().isLocalFile()) {
        fuzz::check(platform.boxes.size() == 1 &&
                        platform.boxes[0].text == texts::dropRefused.pick(editor.sprache) &&
                        platform.boxes[0].icon == MsgIcon::Exclamation,
                    "a drop of no single file is not refused with its message");
        fuzz::check(stateOf(editor) == before, "a refused drop changed the editor");
        return;
    }
    const QString opened = urls.first().toLocalFile();
    const bool plain = QFileInfo(opened).isFile();
    if (drop == 0 || drop == 1 || drop == 2) {
        fuzz::check(plain == (names[pick].kind == Kind::Plain), "a plain file not seen as such");
    }
    if (!plain) {
        fuzz::check(platform.boxes.size() == 1 && platform.boxes[0].buttons == MsgButtons::Ok,
                    "a file that cannot be opened asks or says nothing");
        fuzz::check(platform.browsers.empty() && stateOf(editor) == before,
                    "a file that cannot be opened changed the editor");
        return;
    }
    if (opened.endsWith(QStringLiteral(".zof"), Qt::CaseInsensitive)) {
        fuzz::check(allSlots(editor.zeilen) == before.table && platform.browsers.empty(),
                    "an icon file touched the list");
        fuzz::check(platform.boxes.size() <= 1, "an icon file asked something");
        fuzz::check(!platform.boxes.empty() || editor.icon.icongeaendert,
                    "an icon file loaded without a mark");
        return;
    }
    if (savedFirst) {
        fuzz::check(platform.browsers.empty() && allSlots(editor.zeilen) == before.table,
                    "a list opened although the old one was to be saved first");
        return;
    }
    if (platform.browsers.empty()) {
        fuzz::check(!platform.boxes.empty(), "a list file neither opened nor said why");
        fuzz::check(allSlots(editor.zeilen) == before.table, "a refused list changed the table");
        return;
    }
    fuzz::check(platform.browsers.size() == 1 && editor.dateigeladen && !editor.dateigeaendert,
                "an opened list is not shown as loaded and unchanged");
    IconList fromFile;
    QFile file(opened);
    fuzz::check(file.open(QIODevice::ReadOnly) && fromFile.readFile(file),
                "a list opened that is no list");
    fuzz::check(entriesOf(fromFile) == entriesOf(editor.zeilen), "another list opened");
    fuzz::check(
        platform.browsers[0].thumbnails.size() == static_cast<std::size_t>(editor.zeilen.count()),
        "not one thumbnail per entry");
    fuzz::check(editor.cdo.fileName == opened, "the list's file is not the one opened");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Folder folder;
    const fuzz::Split input = fuzz::split(data, size);
    const int pick = at(input.steering, 0) % nameCount;
    // Only this run's file is there, so that every input runs the same again.
    const QString path = folder.path(pick);
    if (names[pick].kind == Kind::Plain) {
        fuzz::check(writeBytes(path, input.text), "the file could not be put in the folder");
    }
    openOnce(folder, input, pick);
    if (names[pick].kind == Kind::Plain) {
        QFile::remove(path);
    }
    return 0;
}
