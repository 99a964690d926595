// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/HandheldWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "commands/EditorState.h"
#include "core/AdditionSettings.h"
#include "core/Failure.h"
#include "core/HandheldView.h"
#include "core/Texts.h"
#include "core/Thumbnails.h"
#include "widgets/DayView.h"

namespace {

const QString kGeometryKey = QStringLiteral("HandheldWindow/geometry");
const QString kDensityKey = QStringLiteral("HandheldWindow/highDensity");

// The pixels of an entry; none for one that cannot be drawn.
IconRows rowsOf(const QString& entry) {
    IconRows rows{};
    try {
        const EntryParts parts = splitEntry(entry);
        const Thumbnail thumbnail = browserbild(0, parts.name, parts.code);
        std::copy(std::begin(thumbnail.rows), std::end(thumbnail.rows), rows.begin());
    } catch (const Failure&) {
    }
    return rows;
}

QString nameOf(const QString& entry) {
    try {
        return splitEntry(entry).name;
    } catch (const Failure&) {
        return entry;
    }
}

}  // namespace

// ---- One cell of the table ---------------------------------------------------------------

TagCell::TagCell(int entry, QWidget* parent) : QWidget(parent), entry_(entry) {
    setObjectName(QStringLiteral("handheldCell%1").arg(entry));
    setFixedSize(Width, Height);
}

QRect TagCell::iconRect() {
    return {(Width - 16) / 2, 17, 16, 16};
}

void TagCell::setEntry(bool filled, const IconRows& rows, bool edited) {
    if (filled == filled_ && rows == rows_ && edited == edited_) {
        return;
    }
    filled_ = filled;
    rows_ = rows;
    edited_ = edited;
    update();
}

void TagCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(filled_ ? Qt::black : Qt::gray);
    painter.drawText(QRect(0, 1, Width, 15), Qt::AlignHCenter | Qt::AlignTop,
                     QString(tagLetter(entry_)));
    if (edited_) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(QRect(1, 1, Width - 2, Height - 2));
    }
    if (!filled_) {
        return;
    }
    const QRect icon = iconRect();
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            if ((rows_[static_cast<std::size_t>(r)] >> (7 - c)) & 1) {
                painter.fillRect(icon.x() + 2 * c, icon.y() + 2 * r, 2, 2, Qt::black);
            }
        }
    }
}

// ---- The window --------------------------------------------------------------------------

HandheldWindow::HandheldWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("frmHandheld"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    dayView_ = new DayView(this);
    dayView_->setObjectName(QStringLiteral("handheldDayView"));
    density_ = new QCheckBox(this);
    density_->setObjectName(QStringLiteral("handheldDensity"));

    tableCaption_ = new QLabel(this);
    tableCaption_->setObjectName(QStringLiteral("handheldTableCaption"));
    auto* table = new QWidget(this);
    table->setObjectName(QStringLiteral("handheldTable"));
    auto* grid = new QGridLayout(table);
    grid->setSpacing(2);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int k = 1; k <= TagLetterCount; ++k) {
        auto* cell = new TagCell(k, table);
        cells_.push_back(cell);
        grid->addWidget(cell, (k - 1) / Columns, (k - 1) % Columns);
    }
    tableCaption_->setBuddy(table);
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        l->setFocusPolicy(Qt::TabFocus);
        return l;
    };
    notUsable_ = label("handheldNotUsable");
    duplicates_ = label("handheldDuplicates");
    letterChanges_ = label("handheldLetterChanges");

    auto* left = new QVBoxLayout;
    left->addWidget(dayView_);
    left->addWidget(density_);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(tableCaption_);
    right->addWidget(table);
    right->addWidget(notUsable_);
    right->addWidget(duplicates_);
    right->addWidget(letterChanges_);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
    setMinimumWidth(DayView::Side + Columns * (TagCell::Width + 2) + 40);

    const auto settings = additionSettings();
    density_->setChecked(settings->value(kDensityKey, false).toBool());
    dayView_->setHighDensity(density_->isChecked());
    const QByteArray geometry = settings->value(kGeometryKey).toByteArray();
    if (!geometry.isEmpty()) {
        restoreGeometry(geometry);
    } else if (mainWindow) {
        // Beside the main window, to its right.
        const QRect frame = mainWindow->frameGeometry();
        move(frame.right() + 8, frame.top());
    }
    // Escape closes it, as it closes the program's other windows.
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    connect(density_, &QCheckBox::toggled, this, [this](bool on) {
        dayView_->setHighDensity(on);
        keepSettings();
    });
}

HandheldWindow::~HandheldWindow() = default;

void HandheldWindow::keepSettings() {
    const auto settings = additionSettings();
    settings->setValue(kDensityKey, density_->isChecked());
    settings->setValue(kGeometryKey, saveGeometry());
}

void HandheldWindow::closeEvent(QCloseEvent* event) {
    keepSettings();
    QWidget::closeEvent(event);
}

void HandheldWindow::hideEvent(QHideEvent* event) {
    keepSettings();
    QWidget::hideEvent(event);
}

void HandheldWindow::retranslate() {
    setWindowTitle(texts::handheldWindowTitle.pick(sprache_));
    density_->setText(texts::handheldHighDensity.pick(sprache_));
    tableCaption_->setText(texts::tagTableName.pick(sprache_));
    if (QWidget* table = findChild<QWidget*>(QStringLiteral("handheldTable"))) {
        table->setAccessibleName(texts::tagTableName.pick(sprache_));
    }
}

void HandheldWindow::showIcon(const IconRows& rows) {
    dayView_->setEditedIcon(rows);
}

void HandheldWindow::showState(const EditorState& state) {
    showIcon(state.icon.rows());
    const bool languageChanged = state.sprache != sprache_;
    if (languageChanged) {
        sprache_ = state.sprache;
        retranslate();
    }
    if (languageChanged || !listShown_ || state.zeilen.revision() != revision_ ||
        state.nummer != nummer_) {
        showList(state);
    }
}

void HandheldWindow::showList(const EditorState& state) {
    const IconList& list = state.zeilen;
    // Only a loaded list is one the handheld would get.
    const int count = state.dateigeladen ? list.count() : 0;
    QStringList entries;
    for (int k = 1; k <= count; ++k) {
        entries << list.slot(k);
    }
    IconList shown;
    shown.assign(entries);
    const std::vector<std::vector<int>> twins = iconTwins(shown);

    for (int k = 1; k <= TagLetterCount; ++k) {
        TagCell* c = cell(k);
        const bool filled = k <= count;
        const bool edited = filled && k == state.nummer;
        c->setEntry(filled, filled ? rowsOf(entries[k - 1]) : IconRows{}, edited);
        const QString letter(tagLetter(k));
        const QString entryName = filled ? nameOf(entries[k - 1]) : QString();
        QString name =
            !filled ? texts::tagCellEmpty.pick(sprache_).arg(letter)
            : entryName.isEmpty()
                ? texts::tagCellUnnamed.pick(sprache_).arg(letter, QString::number(k))
                : texts::tagCellName.pick(sprache_).arg(letter, QString::number(k), entryName);
        if (edited) {
            name += QStringLiteral(", ") + texts::tagCellEdited.pick(sprache_);
        }
        if (filled && !twins[static_cast<std::size_t>(k - 1)].empty()) {
            name += QStringLiteral(", ") + texts::tagCellTwins.pick(sprache_).arg(entryNumbers(
                                               twins[static_cast<std::size_t>(k - 1)]));
        }
        if (c->accessibleName() != name) {
            c->setAccessibleName(name);
            c->setToolTip(name);
        }
    }

    const std::vector<int> past = entriesPastTagLetters(shown);
    notUsable_->setText(past.empty()
                            ? texts::noEntriesPastLetters.pick(sprache_)
                            : texts::notUsableInNotes.pick(sprache_).arg(entryNumbers(past)));
    QStringList groups;
    for (const std::vector<int>& group : duplicateGroups(shown)) {
        groups << texts::duplicatesLine.pick(sprache_).arg(entryNumbers(group));
    }
    duplicates_->setText(groups.isEmpty() ? texts::noDuplicates.pick(sprache_)
                                          : groups.join(QLatin1Char('\n')));

    // A move says which letters it changed; the note stays until the list changes again.
    if (listShown_ && state.zeilen.revision() != revision_) {
        const std::vector<LetterChange> changes = letterChanges(entries_, entries);
        QStringList said;
        const auto letterText = [this](QChar letter) {
            return letter.isNull() ? texts::noLetter.pick(sprache_) : QString(letter);
        };
        constexpr std::size_t kNamed = 3;
        for (std::size_t i = 0; i < changes.size() && i < kNamed; ++i) {
            said << texts::letterChanged.pick(sprache_).arg(QString::number(changes[i].entry),
                                                            letterText(changes[i].now),
                                                            letterText(changes[i].was));
        }
        if (changes.size() > kNamed) {
            said << texts::moreLetterChanges.pick(sprache_).arg(changes.size() - kNamed);
        }
        letterChanges_->setText(said.join(QStringLiteral("; ")));
    }

    // The other appointments show the first entries other than the one being edited.
    std::vector<IconRows> others;
    std::vector<int> from;
    for (int k = 1; k <= count && others.size() < DayView::Appointments - 1; ++k) {
        if (k != state.nummer) {
            others.push_back(rowsOf(entries[k - 1]));
            from.push_back(k);
        }
    }
    dayView_->setScene(others, from, sprache_);

    entries_ = entries;
    revision_ = state.zeilen.revision();
    nummer_ = state.nummer;
    listShown_ = true;
}
