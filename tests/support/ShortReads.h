// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <cstring>

// A read-only device over the bytes that gives at most a few bytes per read, the sizes
// taken in turn from `sizes` (1 to 256 bytes, or up to 20000 for a size byte above 0xF0;
// one byte a read when `sizes` is empty), so that line ends fall on every place of a
// reader's chunks.
class ShortReads : public QIODevice {
public:
    ShortReads(QByteArray bytes, QByteArray sizes)
        : bytes_(std::move(bytes)), sizes_(std::move(sizes)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 max) override {
        qint64 piece = 1;
        if (!sizes_.isEmpty()) {
            const auto s = static_cast<unsigned char>(sizes_[next_++ % sizes_.size()]);
            piece = s > 0xF0 ? (s - 0xF0) * 1250 : s + 1;
        }
        const qint64 n = std::min({max, piece, qint64(bytes_.size() - position_)});
        std::memcpy(data, bytes_.constData() + position_, static_cast<std::size_t>(n));
        position_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    QByteArray sizes_;
    qsizetype position_ = 0;
    qsizetype next_ = 0;
};
