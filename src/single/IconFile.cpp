#include "single/IconFile.h"

#include <cstring>

#include <QFile>
#include <QFileInfo>

#include "editor/Codepage.h"
#include "editor/Failure.h"
#include "editor/TextFile.h"
#include "icon/Icon.h"
#include "lang/Texts.h"

QByteArray iconFileBytes(const QString& codeLabel) {
    return encode1252(codeLabel) + QByteArrayLiteral("\r\n");
}

QString firstLineOfIconFile(const QByteArray& bytes) {
    const QList<QByteArray> lines = splitLinesAtCr(bytes);
    if (lines.isEmpty()) {
        throw Failure::of(Failure::InputPastEnd);
    }
    return decode1252(lines.first());
}

QString readIconFileLine(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        throw fileNotFound(path);
    }
    // A device or a pipe may never end (/dev/zero): only plain files are icon files.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        throw fileAccessFailure(path, file.errorString());
    }
    // Reads on only until the first line end has arrived: a big file that is not an icon
    // file costs no more than its first line. QFile closes the file when it goes out of
    // scope, also when a failure leaves here.
    QByteArray head;
    char buffer[4096];
    for (;;) {
        const qint64 n = readChecked(file, buffer, sizeof buffer);
        if (n == 0) {
            break;
        }
        head.append(buffer, n);
        if (std::memchr(buffer, '\r', static_cast<std::size_t>(n)) != nullptr) {
            break;
        }
    }
    return firstLineOfIconFile(head);
}

QString iconNameFromFileTitle(const QString& fileTitle) {
    if (fileTitle.size() < 4) {
        throw Failure::of(Failure::InvalidArgument);
    }
    return NameLimit::cut(fileTitle.left(fileTitle.size() - 4));
}

QString proposedIconFileName(const QString& programDirectory, const QString& name) {
    return programDirectory + QLatin1Char('\\') +
           (name.isEmpty() ? texts::defaultIconFileName : name);
}
