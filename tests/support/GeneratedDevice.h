// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <cstring>

// A read-only device of `size` bytes that makes them as they are read: `start`, then `fill`
// repeated to the end. A file of 100 MB costs nothing until it is read, and `handedOut()`
// tells how much of it a reader took. `piece` limits every read to that many bytes, as a
// pipe or a slow disk may.
class GeneratedDevice : public QIODevice {
public:
    GeneratedDevice(QByteArray start, char fill, qint64 size, qint64 piece = 0)
        : start_(std::move(start)), fill_(fill), size_(size), piece_(piece) {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    qint64 handedOut() const { return position_; }

protected:
    qint64 readData(char* data, qint64 max) override {
        qint64 n = std::min(max, size_ - position_);
        if (piece_ > 0) {
            n = std::min(n, piece_);
        }
        for (qint64 i = 0; i < n; ++i) {
            const qint64 at = position_ + i;
            data[i] = at < start_.size() ? start_[at] : fill_;
        }
        position_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray start_;
    char fill_;
    qint64 size_;
    qint64 piece_;
    qint64 position_ = 0;
};
