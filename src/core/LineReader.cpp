// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LineReader.h"

#include <QBuffer>

#include "core/Causes.h"
#include "core/FileRead.h"

LineTooLong::LineTooLong()
    : Failure(Failure::of(Failure::PathFileAccess, lineTooLong(LineReader::MaxLineLength))) {}

std::optional<QByteArray> LineReader::firstLineOf(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(buffer);
    QByteArray line;
    if (!reader.next(line)) {
        return std::nullopt;
    }
    return line;
}

bool LineReader::atEnd() {
    while (pos_ == buffer_.size() && fill()) {
    }
    return pos_ == buffer_.size();
}

QByteArray LineReader::lineStart(qsizetype n) {
    for (;;) {
        const QByteArray start = buffer_.mid(pos_, n);
        const qsizetype cr = start.indexOf('\r');
        if (cr >= 0) {
            return start.left(cr);
        }
        if (start.size() == n || !fill()) {
            return start;
        }
    }
}

bool LineReader::next(QByteArray& line) {
    qsizetype searched = pos_;
    for (;;) {
        const qsizetype cr = buffer_.indexOf('\r', searched);
        // Without a line end among the first MaxLineLength + 1 characters the line is too
        // long, whatever follows; nothing more of it is read.
        if ((cr < 0 ? buffer_.size() : cr) - pos_ > MaxLineLength) {
            throw LineTooLong();
        }
        // A CR at the end of what was read may be the first half of a CR LF.
        if (cr >= 0 && (cr + 1 < buffer_.size() || ended_)) {
            line = buffer_.mid(pos_, cr - pos_);
            pos_ = cr + 1;
            if (pos_ < buffer_.size() && buffer_[pos_] == '\n') {
                ++pos_;
            }
            return true;
        }
        if (cr < 0 && ended_) {
            if (pos_ == buffer_.size()) {
                return false;
            }
            line = buffer_.mid(pos_);  // text after the last line end
            pos_ = buffer_.size();
            return true;
        }
        searched = (cr >= 0 ? cr : buffer_.size()) - pos_;
        fill();  // moves the unread bytes to the start of the buffer
    }
}

bool LineReader::fill() {
    buffer_.remove(0, pos_);
    pos_ = 0;
    char chunk[16384];
    const qint64 n = readChecked(device_, chunk, sizeof chunk);
    if (n == 0) {
        ended_ = true;
        return false;
    }
    buffer_.append(chunk, n);
    return true;
}
