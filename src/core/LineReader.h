#pragma once

#include <QByteArray>
#include <QIODevice>

// The one rule for the lines of the program's files: a line ends at CR or at CR LF; a lone LF
// belongs to its line, and text after the last line end is a last line. The device is read in
// chunks and only as far as the caller asks, so a large file that is no list (a picture or a
// log chosen under "all files") costs no more than its first bytes. Every read is checked and
// a failed one throws Failure (path/file access) with the device's description.
class LineReader {
public:
    explicit LineReader(QIODevice& device) : device_(device) {}

    // Whether no line is left.
    bool atEnd();

    // The first characters of the next line, at most n, without reading further.
    QByteArray lineStart(qsizetype n);

    // The next line without its line end; false when no line is left.
    bool next(QByteArray& line);

private:
    // Drops the bytes already handed out and reads more; false at the end of the device.
    bool fill();

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool ended_ = false;
};
