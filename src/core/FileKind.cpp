// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileKind.h"

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

#include "core/FileRead.h"
#include "core/Gzip.h"
#include "core/IconList.h"
#include "core/MemoDatabase.h"
#include "core/Texts.h"

namespace {

bool startsWith(QByteArrayView head, QByteArrayView signature) {
    return head.size() >= signature.size() && head.first(signature.size()) == signature;
}

// A Palm header by its shape, since it has no signature: a name of printable bytes ended by
// its NUL within its 32 bytes, a type and creator that are not all zero, and a record list
// (8 bytes an entry, 10 in a resource database) that the file holds.
bool isPalmDatabase(QByteArrayView head, qint64 size) {
    if (head.size() < MemoDatabase::HeaderSize || size < MemoDatabase::HeaderSize) {
        return false;
    }
    const qsizetype nul = head.first(32).indexOf('\0');
    if (nul <= 0) {
        return false;
    }
    for (const char c : head.first(nul)) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            return false;
        }
    }
    if (head.sliced(60, 8) == QByteArrayView("\0\0\0\0\0\0\0\0", 8)) {
        return false;
    }
    const bool resources = qFromBigEndian<quint16>(head.data() + 32) & 0x0001;
    const qint64 records = qFromBigEndian<quint16>(head.data() + 76);
    return size >= MemoDatabase::HeaderSize + records * (resources ? 10 : 8);
}

// Text: no control byte but tab, line feed, vertical tab, form feed and carriage return.
// Bytes from 0x80 on are left to the text's encoding.
bool isText(QByteArrayView head) {
    for (const char c : head) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && (u < 0x09 || u > 0x0D)) || u == 0x7F) {
            return false;
        }
    }
    return true;
}

// C source: a preprocessor line, an array with its initialiser, or a comment among
// statements. A header this program writes has all three.
bool looksLikeC(const QString& text) {
    static const QRegularExpression directive(
        QStringLiteral(R"(^[ \t]*#[ \t]*(include|define|pragma|if|ifdef|ifndef|endif|undef)\b)"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression array(QStringLiteral(R"(\[[^\]\n]*\][ \t\r\n]*=[ \t\r\n]*\{)"));
    static const QRegularExpression comment(QStringLiteral(R"(^[ \t]*(/\*|//))"),
                                            QRegularExpression::MultilineOption);
    return directive.match(text).hasMatch() || array.match(text).hasMatch() ||
           (comment.match(text).hasMatch() && text.contains(QLatin1Char(';')));
}

const Bilingual* palmProgram(QByteArrayView type, QByteArrayView creator) {
    if (type == "appl") {
        return &texts::palmApplication;
    }
    if (type == "libr") {
        return &texts::palmLibrary;
    }
    if (type == "panl") {
        return &texts::palmPanel;
    }
    if (creator == "addr" || creator == "PAdd") {
        return &texts::palmAddressBook;
    }
    if (creator == "date" || creator == "PDat") {
        return &texts::palmDatebook;
    }
    if (creator == "todo" || creator == "PTod") {
        return &texts::palmToDoList;
    }
    if (creator == "memo" || creator == "PMem") {
        return &texts::palmMemoPad;
    }
    if (creator == "mail") {
        return &texts::palmMail;
    }
    return nullptr;
}

}  // namespace

QByteArray pictureFormatOfHead(QByteArrayView head) {
    if (startsWith(head, "\x89PNG\r\n\x1a\n")) {
        return "png";
    }
    if (startsWith(head, "GIF87a") || startsWith(head, "GIF89a")) {
        return "gif";
    }
    if (startsWith(head, "BM")) {
        return "bmp";
    }
    if (head.size() >= 3 && head[0] == 'P' && head[1] >= '1' && head[1] <= '6' &&
        QByteArrayView(" \t\r\n#").contains(head[2])) {
        return head[1] == '1' || head[1] == '4'   ? "pbm"
               : head[1] == '2' || head[1] == '5' ? "pgm"
                                                  : "ppm";
    }
    static const QRegularExpression xbm(QStringLiteral(R"(^\s*#define\s+\S*width\s+\d+)"),
                                        QRegularExpression::MultilineOption);
    if (xbm.match(QString::fromLatin1(head.first(std::min<qsizetype>(head.size(), 512))))
            .hasMatch()) {
        return "xbm";
    }
    return {};
}

FileKindFound fileKindOf(QByteArrayView head, qint64 size) {
    head = head.first(std::min(head.size(), FileKindHeadSize));
    if (size == 0 || head.isEmpty()) {
        return {size == 0 ? FileKind::Empty : FileKind::Unknown, {}, {}};
    }
    // The rules of the readers and writers first, so that what they take is named as such.
    if (claimsMemoDatabase(head)) {
        return {FileKind::MemoDatabase, {}, {}};
    }
    if (headerTest(QString::fromLatin1(head.first(std::min<qsizetype>(head.size(), 6))))) {
        return {FileKind::ListFile, {}, {}};
    }
    if (startsWith(head, "PK\x03\x04") || startsWith(head, "PK\x05\x06")) {
        return {FileKind::Zip, {}, {}};
    }
    // A console font is often gzipped (Debian's are): then it is one by what it inflates to.
    const auto isPsf = [](QByteArrayView start) {
        return startsWith(start, "\x72\xB5\x4A\x86") || startsWith(start, "\x36\x04");
    };
    if (isPsf(head) || (isGzipHead(head) && isPsf(gunzippedStart(head, 4)))) {
        return {FileKind::Psf, {}, {}};
    }
    const QByteArray picture = pictureFormatOfHead(head);
    if (picture == "png") {
        return {FileKind::Png, {}, {}};
    }
    if (picture == "gif") {
        return {FileKind::Gif, {}, {}};
    }
    // Before the weaker signatures: a database's name may begin with "BM" or "P1 ".
    if (isPalmDatabase(head, size)) {
        return {FileKind::PalmDatabase, head.sliced(60, 4).toByteArray(),
                head.sliced(64, 4).toByteArray()};
    }
    if (picture == "bmp") {
        return {FileKind::Bmp, {}, {}};
    }
    if (picture == "xbm") {
        return {FileKind::Xbm, {}, {}};
    }
    if (!picture.isEmpty()) {
        return {FileKind::Pnm, {}, {}};
    }
    if (startsWith(head, "STARTFONT")) {
        return {FileKind::Bdf, {}, {}};
    }
    if (isText(head)) {
        return {looksLikeC(QString::fromLatin1(head)) ? FileKind::CHeader : FileKind::Text, {}, {}};
    }
    return {FileKind::Unknown, {}, {}};
}

FileKindFound fileKindOfFile(const QString& path) {
    FileForReading file(path);
    const QByteArray head = readAtMost(file, FileKindHeadSize);
    return fileKindOf(head, std::max<qint64>(file.size(), head.size()));
}

QString palmCode(QByteArrayView code) {
    QString shown;
    for (const char c : code) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7E || c == '\\') {
            shown += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        } else {
            shown += QLatin1Char(c);
        }
    }
    return shown;
}

QString describedFileKind(const FileKindFound& found, int sprache) {
    switch (found.kind) {
        case FileKind::Empty:
            return texts::fileKindEmpty.pick(sprache);
        case FileKind::ListFile:
            return texts::fileKindList.pick(sprache);
        case FileKind::MemoDatabase:
            return texts::fileKindMemoDatabase.pick(sprache);
        case FileKind::PalmDatabase: {
            const QString type = palmCode(found.type);
            const QString creator = palmCode(found.creator);
            if (const Bilingual* program = palmProgram(found.type, found.creator)) {
                return texts::fileKindPalmDatabaseKnown.pick(sprache).arg(type, creator,
                                                                          program->pick(sprache));
            }
            return texts::fileKindPalmDatabase.pick(sprache).arg(type, creator);
        }
        case FileKind::Zip:
            return texts::fileKindZip.pick(sprache);
        case FileKind::Png:
            return texts::fileKindPng.pick(sprache);
        case FileKind::Gif:
            return texts::fileKindGif.pick(sprache);
        case FileKind::Bmp:
            return texts::fileKindBmp.pick(sprache);
        case FileKind::Pnm:
            return texts::fileKindPnm.pick(sprache);
        case FileKind::Xbm:
            return texts::fileKindXbm.pick(sprache);
        case FileKind::CHeader:
            return texts::fileKindCHeader.pick(sprache);
        case FileKind::Bdf:
            return texts::fileKindBdf.pick(sprache);
        case FileKind::Psf:
            return texts::fileKindPsf.pick(sprache);
        case FileKind::Text:
            return texts::fileKindText.pick(sprache);
        case FileKind::Unknown:
            break;
    }
    return texts::fileKindUnknown.pick(sprache);
}
