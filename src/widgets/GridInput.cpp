// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/GridInput.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <variant>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/Report.h"
#include "widgets/EntryTable.h"
#include "widgets/MainForm.h"
#include "widgets/PixelGrid.h"

GridInput::GridInput(Editor& editor, const MainForm& form, std::function<void(const Command&)> run,
                     std::function<void()> refresh, std::function<void(const QString&)> speak)
    : QObject(form.pixelGrid->window()),
      editor_(editor),
      grid_(form.pixelGrid),
      run_(std::move(run)),
      refresh_(std::move(refresh)),
      speak_(std::move(speak)) {
    grid_->installEventFilter(this);
    connect(grid_, &PixelGrid::clicked, this, &GridInput::click);
    connectMenu(form);
}

void GridInput::click(int row, int index) {
    editor_.history.checkpoint(editor_);
    guarded(editor_, [&] { toggle(editor_, row, index); });
    editor_.history.checkpoint(editor_);
    // The change shows at once rather than after whatever else waits in the event queue: the
    // pixel, its row's code, the code line and the preview in one frame.
    refresh_();
    QCoreApplication::sendPostedEvents(grid_->window(), QEvent::UpdateRequest);
}

bool GridInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && gridEvent(event)) {
        return true;
    }
    if (watched == menu_ && event->type() == QEvent::ShortcutOverride &&
        isAccessKeyOfMenu(*static_cast<QKeyEvent*>(event))) {
        // In the open menu a letter is an entry's access key, also where it is another
        // entry's shortcut: H is "As on the handheld" there, not the mirror, D and R are the
        // d of "drehen" and the r of "Nach rechts", not Describe the icon and the rotation.
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void GridInput::connectMenu(const MainForm& form) {
    menu_ = form.gridMenu;
    menu_->installEventFilter(this);
    for (const Entry* entry : entriesAt(Where::GridMenu)) {
        QAction* action = form.action(entry->control);
        if (const Command* command = std::get_if<Command>(&entry->command)) {
            connect(action, &QAction::triggered, this,
                    [this, command = *command] { run_(command); });
        } else if (const auto* spoken = std::get_if<SpokenText>(&entry->command)) {
            connect(action, &QAction::triggered, this,
                    [this, spoken = *spoken] { speak_(spoken(editor_)); });
        }
        if (entry->when == When::CanStepBack || entry->when == When::CanStepForward) {
            historyEntries_.push_back({action, entry->when == When::CanStepBack});
        }
    }
}

void GridInput::showMenu(const QPoint& globalPos) {
    editor_.history.checkpoint(editor_);
    for (const auto& [entry, back] : historyEntries_) {
        entry->setEnabled(back ? editor_.history.canStepBack() : editor_.history.canStepForward());
    }
    grid_->setFocus(Qt::PopupFocusReason);
    menu_->popup(globalPos);
}

bool GridInput::gridEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return gridMouseEvent(static_cast<QMouseEvent*>(event));
        case QEvent::ContextMenu: {
            const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
            // The keys that ask for the menu are read below, once.
            if (menuEvent->reason() != QContextMenuEvent::Keyboard) {
                // The pixel under the pointer takes the focus, as a click would give it.
                if (const auto cell = grid_->cellAt(menuEvent->pos())) {
                    grid_->setCurrent(*cell);
                }
                showMenu(menuEvent->globalPos());
            }
            return true;
        }
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            break;
        default:
            return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // The menu's entries take their keys straight away: claimed when the window asks whether
    // the grid wants the key, run when it arrives, without the search through the window's
    // shortcuts that would find the same entry.
    if (QAction* entry = entryForKey(*key)) {
        key->accept();
        if (event->type() == QEvent::KeyPress && (!key->isAutoRepeat() || entry->autoRepeat())) {
            entry->trigger();
        }
        return true;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
        (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        const QRect place = grid_->cellRect(grid_->current());
        showMenu(grid_->mapToGlobal(place.center()));
        return true;
    }
    return false;
}

bool GridInput::isAccessKeyOfMenu(const QKeyEvent& key) const {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    for (const QAction* entry : menu_->actions()) {
        const QKeySequence accessKey = QKeySequence::mnemonic(entry->text());
        if (entry->isVisible() && entry->isEnabled() && !accessKey.isEmpty() &&
            accessKey[0].key() == key.key()) {
            return true;
        }
    }
    return false;
}

QAction* GridInput::entryForKey(const QKeyEvent& key) const {
    // A key without a code of its own would equal the empty key of the entries that have none.
    if (key.key() == 0 || key.key() == Qt::Key_unknown) {
        return nullptr;
    }
    const QKeySequence pressed(key.keyCombination());
    for (QAction* entry : grid_->actions()) {
        if (entry->isEnabled() && !entry->shortcut().isEmpty() && entry->shortcut() == pressed) {
            return entry;
        }
    }
    return nullptr;
}

bool GridInput::gridMouseEvent(QMouseEvent* event) {
    const QPoint here = event->position().toPoint();
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (event->button() == Qt::LeftButton) {
                // Every press starts afresh, also after a release that went elsewhere.
                stroke_ = Stroke{grid_->cellAt(here), false, false, here};
            }
            return false;  // the grid sees the press: a plain click toggles on release
        case QEvent::MouseMove:
            if (!stroke_.pressed || !(event->buttons() & Qt::LeftButton)) {
                return false;
            }
            if (!stroke_.drawing) {
                if (grid_->cellRect(*stroke_.pressed).contains(here)) {
                    stroke_.last = here;
                    return false;
                }
                // The pointer left the pressed pixel: the stroke begins there, and the
                // release will be no click.
                stroke_.drawing = true;
                editor_.history.checkpoint(editor_);  // the whole stroke is one step
                const GridCell first = *stroke_.pressed;
                guarded(editor_,
                        [&] { stroke_.state = beginStroke(editor_, first.row, first.index); });
            }
            strokeAlong(stroke_.last, here);
            stroke_.last = here;
            refresh_();
            return true;
        case QEvent::MouseButtonRelease:
            if (event->button() == Qt::LeftButton && stroke_.pressed) {
                const bool drew = stroke_.drawing;
                stroke_ = Stroke{};
                if (drew) {
                    editor_.history.checkpoint(editor_);
                    return true;  // the stroke ends; nothing more turns over
                }
            }
            return false;
        default:
            return false;
    }
}

void GridInput::strokeAlong(QPoint from, QPoint to) {
    // Every point of the segment one screen pixel apart, so that no pixel that the pointer
    // crossed is missed however fast it moved.
    const QPoint delta = to - from;
    const int steps = std::max({std::abs(delta.x()), std::abs(delta.y()), 1});
    std::optional<GridCell> previous;
    for (int k = 0; k <= steps; ++k) {
        const QPoint point = (QPointF(from) + QPointF(delta) * k / steps).toPoint();
        const std::optional<GridCell> cell = grid_->cellAt(point);
        if (cell && cell != previous) {
            guarded(editor_,
                    [&] { continueStroke(editor_, cell->row, cell->index, stroke_.state); });
        }
        previous = cell;
    }
}
