#include "widgets/GridInput.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/HistoryCommands.h"
#include "commands/PictureCommands.h"
#include "commands/Report.h"
#include "commands/TransformCommands.h"
#include "widgets/PixelButton.h"

GridInput::GridInput(Editor& editor, QWidget* window, QWidget* client, const Pixels& pixels,
                     std::function<void(Command)> run, std::function<void()> refresh)
    : QObject(window),
      editor_(editor),
      window_(window),
      client_(client),
      pixels_(pixels),
      run_(std::move(run)),
      refresh_(std::move(refresh)) {
    for (const auto& row : pixels_) {
        for (PixelButton* pixel : row) {
            pixel->installEventFilter(this);
        }
    }
    buildMenu();
}

void GridInput::showLanguage(int sprache) {
    for (const MenuEntry& entry : menuEntries_) {
        entry.action->setText(entry.caption->pick(sprache));
    }
}

bool GridInput::eventFilter(QObject* watched, QEvent* event) {
    if (auto* pixel = qobject_cast<PixelButton*>(watched)) {
        if (pixelEvent(pixel, event)) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void GridInput::buildMenu() {
    menu_ = new QMenu(window_);
    menu_->setObjectName(QStringLiteral("mnuRaster"));
    struct Entry {
        const char* name;
        const Bilingual& caption;
        QKeySequence shortcut;
        Command command;
        bool separatorBefore;
    };
    const Entry entries[] = {
        // The window's own shortcuts run these; the menu only shows them.
        {"mnuRasterSchrittZurueck", texts::stepBackCaption, QKeySequence(Qt::CTRL | Qt::Key_Z),
         stepBack, false},
        {"mnuRasterSchrittVor", texts::stepForwardCaption, QKeySequence(Qt::CTRL | Qt::Key_Y),
         stepForward, false},
        {"mnuRasterInvertieren", texts::invertCaption, QKeySequence(Qt::Key_I), invertIcon, true},
        {"mnuRasterNachLinks", texts::shiftLeftCaption, QKeySequence(Qt::SHIFT | Qt::Key_Left),
         shiftIconLeft, true},
        {"mnuRasterNachRechts", texts::shiftRightCaption, QKeySequence(Qt::SHIFT | Qt::Key_Right),
         shiftIconRight, false},
        {"mnuRasterNachOben", texts::shiftUpCaption, QKeySequence(Qt::SHIFT | Qt::Key_Up),
         shiftIconUp, false},
        {"mnuRasterNachUnten", texts::shiftDownCaption, QKeySequence(Qt::SHIFT | Qt::Key_Down),
         shiftIconDown, false},
        {"mnuRasterLinksRechts", texts::mirrorLeftRightCaption, QKeySequence(Qt::Key_H),
         mirrorIconLeftRight, true},
        {"mnuRasterObenUnten", texts::mirrorTopBottomCaption, QKeySequence(Qt::Key_V),
         mirrorIconTopBottom, false},
        {"mnuRasterRechtsDrehen", texts::rotateClockwiseCaption, QKeySequence(Qt::Key_R),
         rotateIconClockwise, true},
        {"mnuRasterLinksDrehen", texts::rotateAnticlockwiseCaption,
         QKeySequence(Qt::SHIFT | Qt::Key_R), rotateIconAnticlockwise, false},
        {"mnuRasterAlsBildKopieren", texts::copyAsImageCaption, QKeySequence(), copyIconAsImage,
         true},
        {"mnuRasterBildEinfuegen", texts::pasteImageCaption, QKeySequence(), pasteIconImage, false},
        {"mnuRasterBildLaden", texts::loadImageCaption, QKeySequence(), loadIconImage, true},
        {"mnuRasterAlsBildSpeichern", texts::saveAsImageCaption, QKeySequence(), saveIconAsImage,
         false},
    };
    for (const Entry& entry : entries) {
        if (entry.separatorBefore) {
            menu_->addSeparator();
        }
        QAction* action = menu_->addAction(entry.caption.pick(editor_.sprache));
        action->setObjectName(QString::fromUtf8(entry.name));
        action->setShortcut(entry.shortcut);
        action->setShortcutVisibleInContextMenu(true);
        // Only while a pixel has the focus: the name field keeps its letters and arrows.
        action->setShortcutContext(Qt::WidgetShortcut);
        const Command command = entry.command;
        if (command == stepBack || command == stepForward) {
            (command == stepBack ? stepBackEntry_ : stepForwardEntry_) = action;
        } else {
            for (const auto& row : pixels_) {
                for (PixelButton* pixel : row) {
                    pixel->addAction(action);
                }
            }
        }
        connect(action, &QAction::triggered, this, [this, command] { run_(command); });
        menuEntries_.push_back({action, &entry.caption});
    }
}

void GridInput::showMenu(PixelButton* pixel, const QPoint& globalPos) {
    editor_.history.checkpoint(editor_);
    stepBackEntry_->setEnabled(editor_.history.canStepBack());
    stepForwardEntry_->setEnabled(editor_.history.canStepForward());
    pixel->setFocus(Qt::PopupFocusReason);
    menu_->popup(globalPos);
}

bool GridInput::pixelEvent(PixelButton* pixel, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return pixelMouseEvent(pixel, static_cast<QMouseEvent*>(event));
        case QEvent::ContextMenu: {
            const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
            // The keys that ask for the menu are read below, once.
            if (menuEvent->reason() != QContextMenuEvent::Keyboard) {
                showMenu(pixel, menuEvent->globalPos());
            }
            return true;
        }
        case QEvent::KeyPress:
            break;
        default:
            return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
        (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        showMenu(pixel, pixel->mapToGlobal(pixel->rect().center()));
        return true;
    }
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
            return false;
        }
        leaveGrid(key->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        return true;
    }
    if (modifiers != Qt::NoModifier) {
        return false;
    }
    int row = pixel->row();
    int index = pixel->index();  // 7 at the left edge, 0 at the right
    switch (key->key()) {
        case Qt::Key_Left:
            index = std::min(index + 1, 7);
            break;
        case Qt::Key_Right:
            index = std::max(index - 1, 0);
            break;
        case Qt::Key_Up:
            row = std::max(row - 1, 0);
            break;
        case Qt::Key_Down:
            row = std::min(row + 1, 7);
            break;
        case Qt::Key_Home:
            index = 7;
            break;
        case Qt::Key_End:
            index = 0;
            break;
        default:
            return false;
    }
    pixels_[row][index]->setFocus(Qt::OtherFocusReason);
    return true;
}

void GridInput::leaveGrid(bool forward) {
    QWidget* const edge = forward ? pixels_[7][0] : pixels_[0][7];
    QWidget* candidate = edge;
    do {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (!qobject_cast<PixelButton*>(candidate) && candidate->window() == window_ &&
            candidate->isVisible() && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    } while (candidate != edge);
}

bool GridInput::pixelMouseEvent(PixelButton* pixel, QMouseEvent* event) {
    const QPoint here = pixel->mapTo(client_, event->position().toPoint());
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (event->button() == Qt::LeftButton) {
                // Every press starts afresh, also after a release that went elsewhere.
                stroke_ = Stroke{pixel, false, false, here};
            }
            return false;  // the button sees the press: a plain click toggles on release
        case QEvent::MouseMove:
            if (stroke_.pressed != pixel || !(event->buttons() & Qt::LeftButton)) {
                return false;
            }
            if (!stroke_.drawing) {
                if (pixel->rect().contains(event->position().toPoint())) {
                    stroke_.last = here;
                    return false;
                }
                // The pointer left the pressed pixel: the stroke begins there, and the
                // release will be no click.
                stroke_.drawing = true;
                editor_.history.checkpoint(editor_);  // the whole stroke is one step
                guarded(editor_, [&] {
                    stroke_.state = beginStroke(editor_, pixel->row(), pixel->index());
                });
            }
            strokeAlong(stroke_.last, here);
            stroke_.last = here;
            refresh_();
            return true;
        case QEvent::MouseButtonRelease:
            if (event->button() == Qt::LeftButton && stroke_.pressed == pixel) {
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
    // Every point of the segment one screen pixel apart, so that no button that the pointer
    // crossed is missed however fast it moved.
    const QPoint delta = to - from;
    const int steps = std::max({std::abs(delta.x()), std::abs(delta.y()), 1});
    PixelButton* previous = nullptr;
    for (int k = 0; k <= steps; ++k) {
        const QPoint point = (QPointF(from) + QPointF(delta) * k / steps).toPoint();
        auto* pixel = qobject_cast<PixelButton*>(client_->childAt(point));
        if (pixel && pixel != previous) {
            guarded(editor_,
                    [&] { continueStroke(editor_, pixel->row(), pixel->index(), stroke_.state); });
        }
        previous = pixel;
    }
}
