// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzz targets share: a check that aborts (so libFuzzer keeps the input), a device
// that hands its bytes over in short reads of varying sizes, the slots of a list, and a
// platform double for the commands that answers every window at once.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "commands/Platform.h"
#include "core/IconList.h"

namespace fuzz {

inline void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// A read-only device over the bytes that gives at most a few bytes per read, the sizes
// taken in turn from `sizes` (1 to 256 bytes, or up to 20000 for a size byte above 0xF0),
// so that line ends fall on every place of the reader's chunks.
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

inline QStringList allSlots(const IconList& list) {
    QStringList all;
    for (int k = 0; k < IconList::SlotCount; ++k) {
        all << list.slot(k);
    }
    return all;
}

inline QStringList entries(const IconList& list) {
    QStringList all;
    for (int k = 1; k <= list.count(); ++k) {
        all << list.slot(k);
    }
    return all;
}

// Every walk of the list must find an end marker within slot 300.
inline void checkEnded(const IconList& list) {
    const int n = list.count();
    check(n <= IconList::MaxEntries, "list without an end marker within slot 300");
    check(list.slot(n + 1) == IconList::EndMarker, "count() does not stop at the end marker");
}

// A list that a failed read must leave as it is, with an old entry after its end.
inline IconList previousList() {
    IconList list;
    list.readText(QStringLiteral("DATEBK3\r\n#aOld1=01\r\n#aOld2=02\r\n#aOld3=03\r\n"));
    list.readText(QStringLiteral("DATEBK3\r\n#aOld1=01\r\n"));
    return list;
}

// Splits the input at its first byte: the first `first % size` bytes steer the target (piece
// sizes, clicks, answers), the rest is the text under test.
struct Split {
    QByteArray steering;
    QByteArray text;
};
inline Split split(const std::uint8_t* data, std::size_t size) {
    const QByteArray all(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (all.isEmpty()) {
        return {};
    }
    const qsizetype n =
        std::min<qsizetype>(static_cast<unsigned char>(all[0]) % 32, all.size() - 1);
    return {all.mid(1, n), all.mid(1 + n)};
}

// The platform of the commands, answering at once: every box with its first answer from
// `answers` in turn (OK when none), every browser with the clicks in turn (none: close box).
class Platform : public ::Platform {
public:
    QByteArray answers;
    QByteArray clicks;
    QString clipboard;
    int boxes = 0;
    int browsers = 0;
    int focusRequests = 0;
    MsgIcon lastIcon = MsgIcon::None;
    QString lastText;
    QString lastTitle;
    int waitDepth = 0;

    MsgAnswer messageBox(const QString& text, const QString& title, MsgIcon icon,
                         MsgButtons buttons) override {
        ++boxes;
        lastIcon = icon;
        lastText = text;
        lastTitle = title;
        const bool first = answers.isEmpty() || (answers[(boxes - 1) % answers.size()] & 1) == 0;
        switch (buttons) {
            case MsgButtons::YesNo:
                return first ? MsgAnswer::Yes : MsgAnswer::No;
            case MsgButtons::OkCancel:
                return first ? MsgAnswer::Ok : MsgAnswer::Cancel;
            case MsgButtons::Ok:
                break;
        }
        return MsgAnswer::Ok;
    }
    bool showFileDialog(FileDialogState&, FileDialogMode) override { return false; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    QString clipboardText() override { return clipboard; }
    // No picture is ever chosen or on the clipboard: the list targets feed text.
    std::optional<ImageDialogChoice> showImageDialog(const ImageDialogRequest&) override {
        return std::nullopt;
    }
    void setClipboardImage(const QByteArray&, const QString& text) override { clipboard = text; }
    QByteArray clipboardImage() override { return {}; }
    void setWaitPointer(bool on) override { waitDepth += on ? 1 : -1; }
    QString programDirectory() override { return QStringLiteral("/nonexistent"); }
    bool programDirectoryWritable() override { return false; }
    bool programInstalled() override { return false; }
    QString configDirectory() override { return QStringLiteral("/nonexistent"); }
    QString homeDirectory() override { return QStringLiteral("/nonexistent"); }
    std::optional<int> showBrowser(const BrowserContent& content,
                                   const BrowserEditor& = {}) override {
        check(waitDepth == 0, "the browser shows with the wait pointer on");
        const int n = static_cast<int>(content.thumbnails.size());
        const int shown = browsers++;
        if (clicks.isEmpty() || n == 0) {
            return std::nullopt;
        }
        const int click = static_cast<unsigned char>(clicks[shown % clicks.size()]);
        if (click == 0) {
            return std::nullopt;
        }
        return content.thumbnails[static_cast<std::size_t>((click - 1) % n)].slot;
    }
    int showLanguageWindow() override { return 1; }
    void showAbout(int, const std::function<void()>&) override {}
    void focusNameField() override { ++focusRequests; }
    bool launchProgram(const QString&, const QStringList&) override { return false; }
    void setToolkitLanguage(int) override {}
};

}  // namespace fuzz
