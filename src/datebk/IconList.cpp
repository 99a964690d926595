#include "datebk/IconList.h"

#include "editor/Codepage.h"
#include "editor/Failure.h"
#include "editor/TextFile.h"

const QString IconList::EndMarker = QStringLiteral("***");

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The lines of a list file, read from the device only as far as the reader asks for them:
// a large file that is no list (a picture or a log chosen under "all files") is refused
// after its first bytes instead of being read whole, and 300 lines end the reading.
// Lines end at CR or CR LF; a lone LF belongs to its line.
class LineReader {
public:
    explicit LineReader(QIODevice& device) : device_(device) {}

    // Whether no line is left.
    bool atEnd() {
        while (pos_ == buffer_.size() && fill()) {
        }
        return pos_ == buffer_.size();
    }

    // The first characters of the next line, at most n, without reading further.
    QByteArray lineStart(qsizetype n) {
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

    // The next line without its line end; false when no line is left.
    bool next(QByteArray& line) {
        qsizetype searched = pos_;
        for (;;) {
            const qsizetype cr = buffer_.indexOf('\r', searched);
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

private:
    // Drops the bytes already handed out and reads more; false at the end of the device.
    bool fill() {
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

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    bool ended_ = false;
};

}  // namespace

bool headerTest(QStringView text) {
    return text.startsWith(u"#a") || text.startsWith(u"DATEBK");
}

EntryParts splitEntry(const QString& entry) {
    const qsizetype p = entry.indexOf(QLatin1Char('='));
    if (p < 2) {
        throw Failure::of(Failure::InvalidArgument);
    }
    return EntryParts{entry.mid(2, p - 2), entry.mid(p + 1)};
}

IconList::IconList() {
    slots_[1] = EndMarker;
}

int IconList::count() const {
    int k = 1;
    while (k < SlotCount && slots_[k] != EndMarker) {
        ++k;
    }
    return k - 1;
}

bool IconList::readFile(QIODevice& file, const EntryCallback& onEntry,
                        const std::function<void()>& accepted) {
    LineReader reader(file);
    if (reader.atEnd()) {
        throw Failure::of(Failure::InputPastEnd);
    }
    // The header test looks at six characters at most.
    if (!headerTest(decode1252(reader.lineStart(6)))) {
        return false;
    }
    if (accepted) {
        accepted();
    }
    IconList next = *this;
    int k = 1;
    QByteArray line;
    while (reader.next(line)) {
        if (k == SlotCount) {
            throw Failure::of(Failure::SubscriptOutOfRange);
        }
        next.slots_[k] = decode1252(line);
        const EntryParts parts = splitEntry(next.slots_[k]);
        if (onEntry) {
            onEntry(k, parts.name, parts.code);
        }
        ++k;
    }
    if (k == SlotCount) {
        throw Failure::of(Failure::SubscriptOutOfRange);
    }
    next.slots_[k] = EndMarker;
    slots_ = std::move(next.slots_);
    return true;
}

bool IconList::readText(const QString& original) {
    if (!headerTest(original)) {
        return false;
    }
    const QString text = original.startsWith(u"DATEBK") ? original : kCrLf + original;
    IconList next = *this;
    // Positions are 0-based here: every pass skips to just after the next CR LF, and the
    // piece runs from there to the CR LF after it.
    qsizetype s = 0;
    int n = 0;
    for (;;) {
        const qsizetype p = text.indexOf(kCrLf, s);
        s = (p < 0 ? -1 : p) + 2;
        const qsizetype q = text.indexOf(kCrLf, s);
        if (q < 0 || q == s) {
            break;
        }
        if (n == MaxEntries) {
            break;
        }
        ++n;
        next.slots_[n] = text.mid(s, q - s);
    }
    next.slots_[n + 1] = EndMarker;
    slots_ = std::move(next.slots_);
    return true;
}

QByteArray IconList::fileBytes() const {
    QByteArray bytes;
    for (int k = 1; k < SlotCount && slots_[k] != EndMarker; ++k) {
        bytes += encode1252(slots_[k]);
        bytes += "\r\n";
    }
    return bytes;
}

QString IconList::text() const {
    QString text = QStringLiteral("DATEBK3") + kCrLf;
    for (int k = 1; k < SlotCount && slots_[k] != EndMarker; ++k) {
        text += slots_[k];
        text += kCrLf;
    }
    return text;
}

void IconList::replace(int n, const QString& name, const QString& code) {
    if (n < 0 || n >= SlotCount) {
        throw Failure::of(Failure::SubscriptOutOfRange);
    }
    slots_[n] = slots_[n].left(2) + name + QLatin1Char('=') + code;
}
