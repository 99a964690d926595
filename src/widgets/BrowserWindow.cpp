// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/BrowserWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <memory>
#include <variant>

#include "core/ControlNames.h"
#include "core/Texts.h"
#include "widgets/EntryTable.h"
#include "widgets/FirstFrame.h"
#include "widgets/Geometry.h"
#include "widgets/KeptWindow.h"
#include "widgets/MainWindow.h"
#include "widgets/ThumbnailAccessible.h"
#include "widgets/ThumbnailGrid.h"

namespace {

// How near the edge of the scroll area a drag scrolls, and how far each step goes.
constexpr int kDragEdgePixels = twips(ThumbnailGrid::Pitch) / 2;
constexpr int kDragStepPixels = twips(ThumbnailGrid::Pitch) / 3;
constexpr int kDragRepeatMs = 50;

QString hintOf(const BrowserContent& content) {
    return content.hint.isEmpty() ? texts::browserHint : content.hint;
}

// The index of the thumbnail of the content's current slot; the first when none has it.
int currentIndexOf(const BrowserContent& content) {
    int current = 0;
    for (std::size_t i = 0; i < content.thumbnails.size(); ++i) {
        if (content.thumbnails[i].slot == content.currentSlot) {
            current = static_cast<int>(i);
        }
    }
    return current;
}

}  // namespace

BrowserWindow::BrowserWindow(QWidget* mainWindow, const BrowserContent& content,
                             BrowserEditor editor)
    // A dialog owned by the main window has no task bar button of its own.
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      editor_(std::move(editor)),
      sprache_(content.sprache),
      canStepBack_(content.canStepBack),
      canStepForward_(content.canStepForward) {
    setObjectName(controlName(Control::frmBrowser));
    setWindowTitle(content.title);
    setFixedSize(twips(WidthTwips), twips(HeightTwips));
    setSizeGripEnabled(false);

    hint_ = new QLabel(hintOf(content), this);
    hint_->setObjectName(controlName(Control::lblHierKlicken));
    hint_->setGeometry(twips(120), twips(HintTopTwips), twips(4365), twips(285));
    hint_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    hint_->setAutoFillBackground(false);

    // Above the hint: the seventh row would cover it.
    installThumbnailAccessibility();
    grid_ = new ThumbnailGrid(content.thumbnails, currentIndexOf(content), this);
    connect(grid_, &ThumbnailGrid::chosen, this, [this](int slot) {
        chosen_ = slot;
        accept();
    });
    connect(grid_, &ThumbnailGrid::currentMoved, this, &BrowserWindow::scrollIntoView);
    if (editor_) {
        menu_ = new QMenu(this);
        menu_->setObjectName(controlName(Control::browserMenu));
        connect(grid_, &ThumbnailGrid::menuRequested, this, &BrowserWindow::showMenu);
        connect(grid_, &ThumbnailGrid::deleteRequested, this, [this](int index) {
            perform(BrowserEdit{BrowserEdit::Kind::Delete, index + 1, 0});
        });
        connect(grid_, &ThumbnailGrid::moveRequested, this, [this](int from, int to) {
            perform(BrowserEdit{BrowserEdit::Kind::Move, from + 1, to + 1});
        });
        autoScroll_ = new QTimer(this);
        autoScroll_->setInterval(kDragRepeatMs);
        connect(autoScroll_, &QTimer::timeout, this, [this] {
            if (scroll_) {
                QScrollBar* bar = scroll_->verticalScrollBar();
                bar->setValue(bar->value() + autoScrollStep_);
            }
        });
        connect(grid_, &ThumbnailGrid::dragMovedTo, this, &BrowserWindow::dragAt);
        connect(grid_, &ThumbnailGrid::dragEnded, autoScroll_, &QTimer::stop);
        for (const Entry* entry : entriesAt(Where::BrowserKeys)) {
            if (!canRun(entry->command)) {
                continue;
            }
            auto* action = new QAction(this);
            action->setObjectName(controlName(entry->control));
            action->setShortcuts(entry->keys);
            action->setShortcutContext(Qt::WindowShortcut);
            connectEntry(action, entry->command, 0);
            addAction(action);
        }
    }
    // The main window's icon comes once the first frame is shown (showEvent), not as part of
    // it: until then the window has an empty icon of its own rather than inheriting it.
    setWindowIcon(QIcon());
    retranslateUi();
    applyForm();
    grid_->setFocus();
    placeBelowMainWindow();
}

bool BrowserWindow::reopen(const BrowserContent& content, BrowserEditor editor) {
    if (isVisible() || static_cast<bool>(editor) != static_cast<bool>(editor_)) {
        return false;
    }
    editor_ = std::move(editor);
    sprache_ = content.sprache;
    canStepBack_ = content.canStepBack;
    canStepForward_ = content.canStepForward;
    chosen_.reset();
    if (menu_) {
        menu_->hide();
        menu_->clear();
    }
    menuEntries_.clear();
    if (autoScroll_) {
        autoScroll_->stop();
    }
    autoScrollStep_ = 0;
    setWindowTitle(content.title);
    hint_->setText(hintOf(content));
    if (scroll_ && static_cast<int>(content.thumbnails.size()) <= FixedFormLimit) {
        // A window made for a list that fits has no scroll area.
        scroll_->takeWidget();
        grid_->setParent(this);
        delete scroll_;
        scroll_ = nullptr;
    } else if (scroll_) {
        scroll_->verticalScrollBar()->setValue(0);
    }
    grid_->renewThumbnails(content.thumbnails, currentIndexOf(content));
    retranslateUi();
    applyForm();
    grid_->setFocus();
    placeBelowMainWindow();
    return true;
}

void BrowserWindow::placeBelowMainWindow() {
    if (QWidget* mainWindow = parentWidget()) {
        const QRect frame = mainWindow->frameGeometry();
        move(frame.left(), frame.top() + twips(BelowMainWindowTwips));
    }
}

void BrowserWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A kept window has the icon already, unless the main window's has changed since.
    if (!iconPending_ && parentWidget() &&
        windowIcon().cacheKey() != parentWidget()->windowIcon().cacheKey()) {
        iconPending_ = true;
        afterFirstFrame(this, [this] {
            iconPending_ = false;
            setWindowIcon(parentWidget()->windowIcon());
        });
    }
    scrollIntoView(ThumbnailGrid::placeInPixels(grid_->currentIndex() + 1).adjusted(-2, -2, 1, 1));
}

void BrowserWindow::done(int result) {
    setResult(result);
    hide();  // which also ends exec's loop
    emit finished(result);
    if (result == Accepted) {
        emit accepted();
    } else if (result == Rejected) {
        emit rejected();
    }
}

void BrowserWindow::closeEvent(QCloseEvent* event) {
    if (isVisible()) {
        reject();
    }
    // Refused, so that the toolkit does not end the native window: the window is hidden.
    event->ignore();
}

bool BrowserWindow::isScrolled() const {
    return static_cast<int>(grid_->thumbnails().size()) > FixedFormLimit;
}

void BrowserWindow::applyForm() {
    const bool hadFocus = grid_->hasFocus();
    if (isScrolled()) {
        makeScrollArea();
        const int bar =
            style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_->verticalScrollBar());
        setFixedSize(twips(WidthTwips) + bar, twips(HeightTwips));
        scroll_->setGeometry(0, 0, width(), twips(HintTopTwips));
        if (scroll_->widget() != grid_) {
            scroll_->setWidget(grid_);
            // The scroll area fills its widget's background; the grid's gaps show the
            // window below them, as in the window without scrolling.
            grid_->setAutoFillBackground(false);
        }
        grid_->resize(twips(WidthTwips), ThumbnailGrid::fullHeightInPixels(
                                             static_cast<int>(grid_->thumbnails().size())));
        scroll_->show();
    } else {
        if (scroll_ && scroll_->widget() == grid_) {
            scroll_->takeWidget();
            grid_->setParent(this);
        }
        if (scroll_) {
            scroll_->hide();
        }
        setFixedSize(twips(WidthTwips), twips(HeightTwips));
        grid_->setGeometry(0, 0, width(), height());
        grid_->raise();
        grid_->show();
    }
    if (hadFocus) {
        grid_->setFocus();
    }
}

void BrowserWindow::makeScrollArea() {
    if (scroll_) {
        return;
    }
    // Made when the list first needs it: a window of a list that fits has the grid in the
    // window itself, and is not kept waiting for a scroll area and its bars.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(controlName(Control::browserScroll));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->verticalScrollBar()->setSingleStep(twips(ThumbnailGrid::Pitch));
}

void BrowserWindow::scrollIntoView(QRect place) {
    if (isScrolled()) {
        // The whole thumbnail with its frame and some of the gap around it.
        const int margin = twips(ThumbnailGrid::Margin);
        scroll_->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + margin,
                               place.height() / 2 + margin);
    }
}

void BrowserWindow::dragAt(QPoint gridPos) {
    autoScrollStep_ = 0;
    if (isScrolled()) {
        const int y = grid_->mapTo(scroll_->viewport(), gridPos).y();
        if (y < kDragEdgePixels) {
            autoScrollStep_ = -kDragStepPixels;
        } else if (y >= scroll_->viewport()->height() - kDragEdgePixels) {
            autoScrollStep_ = kDragStepPixels;
        }
    }
    if (autoScrollStep_ == 0) {
        autoScroll_->stop();
        return;
    }
    // One step at once, then more for as long as the pointer stays near the edge.
    QScrollBar* bar = scroll_->verticalScrollBar();
    bar->setValue(bar->value() + autoScrollStep_);
    if (!autoScroll_->isActive()) {
        autoScroll_->start();
    }
}

void BrowserWindow::retranslateUi() {
    // The thumbnails' names are German unless English is on, the menu's English unless German.
    const int names = sprache_ == 2 ? 2 : 1;
    grid_->setNamePatterns(texts::thumbnailName.pick(names), texts::thumbnailUnnamed.pick(names));
    grid_->setAccessibleName(texts::browserListName.pick(sprache_));
    for (const Entry* entry : entriesAt(Where::BrowserMenu)) {
        if (QAction* action = menuEntries_.value(entry->control)) {
            action->setText(entry->caption->pick(sprache_));
        }
    }
}

void BrowserWindow::showMenu(int index, QPoint globalPos) {
    menu_->clear();
    menuEntries_.clear();
    const int count = static_cast<int>(grid_->thumbnails().size());
    const bool onThumbnail = index >= 0 && index < count;
    const int slot = index + 1;
    // Whether an entry of the menu is shown here, and whether it can be chosen.
    const auto shownHere = [this, onThumbnail](const Entry& entry) {
        const When when = entry.when;
        return canRun(entry.command) &&
               (onThumbnail || (when != When::OnThumbnail && when != When::OnThumbnailNotFirst &&
                                when != When::OnThumbnailNotLast));
    };
    const auto enabledHere = [this, slot, count](When when) {
        switch (when) {
            case When::CanStepBack:
                return canStepBack_;
            case When::CanStepForward:
                return canStepForward_;
            case When::OnThumbnailNotFirst:
                return slot > 1;
            case When::OnThumbnailNotLast:
                return slot < count;
            case When::WithThumbnails:
                return count > 0;
            default:
                return true;
        }
    };
    ContextMenuLines lines;
    for (const Entry* entry : entriesAt(Where::BrowserMenu)) {
        const bool shown = shownHere(*entry);
        if (lines.lineBefore(*entry, shown)) {
            menu_->addSeparator();
        }
        if (!shown) {
            continue;
        }
        QAction* action = menu_->addAction(QString());
        action->setObjectName(controlName(entry->control));
        menuEntries_.insert(entry->control, action);
        connectEntry(action, entry->command, slot);
        if (!entry->keys.isEmpty()) {
            // Shown in the menu only: the window's own actions take the keys.
            action->setShortcut(entry->keys.first());
            action->setShortcutVisibleInContextMenu(true);
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        action->setEnabled(enabledHere(entry->when));
    }
    retranslateUi();
    menu_->popup(globalPos);
}

void BrowserWindow::perform(const BrowserEdit& edit) {
    if (!editor_) {
        return;
    }
    std::optional<BrowserContent> next = editor_(edit);
    if (!next) {
        return;
    }
    const int count = static_cast<int>(next->thumbnails.size());
    canStepBack_ = next->canStepBack;
    canStepForward_ = next->canStepForward;
    // The keyboard's place goes with the entry that the edit is about.
    int current = grid_->currentIndex();
    switch (edit.kind) {
        case BrowserEdit::Kind::Insert:
            current = edit.slot - 1;
            break;
        case BrowserEdit::Kind::Append:
        case BrowserEdit::Kind::AppendFromImage:
            current = count - 1;
            break;
        case BrowserEdit::Kind::Delete:
            current = std::min(edit.slot - 1, count - 1);
            break;
        case BrowserEdit::Kind::Move:
            current = edit.target - 1;
            break;
        case BrowserEdit::Kind::StepBack:
        case BrowserEdit::Kind::StepForward:
        case BrowserEdit::Kind::ExportList:
        case BrowserEdit::Kind::CopyForHandheld:
            break;  // kept where it stood, within the list as it now is
    }
    grid_->setThumbnails(std::move(next->thumbnails), current);
    applyForm();
    grid_->setFocus();
    scrollIntoView(ThumbnailGrid::placeInPixels(grid_->currentIndex() + 1).adjusted(-2, -2, 1, 1));
}

MainWindow* BrowserWindow::mainWindow() const {
    return qobject_cast<MainWindow*>(parentWidget());
}

bool BrowserWindow::canRun(const EntryCommand& command) const {
    return !std::holds_alternative<ShowHandheldWindow>(command) || mainWindow() != nullptr;
}

void BrowserWindow::connectEntry(QAction* action, const EntryCommand& command, int slot) {
    if (const auto* edit = std::get_if<BrowserAction>(&command)) {
        connect(action, &QAction::triggered, this, [this, edit = (*edit)(slot)] { perform(edit); });
    } else if (std::holds_alternative<ShowHandheldWindow>(command)) {
        connect(action, &QAction::triggered, this, [this] { mainWindow()->showHandheldWindow(); });
    }
}

std::optional<int> runBrowserWindow(QWidget* mainWindow, const BrowserContent& content,
                                    const BrowserEditor& editor) {
    // The window is kept between opens: its widgets, its native window and what the window
    // system was told of it (its icon among them) serve the next open at once.
    static QPointer<BrowserWindow> kept;
    if (mainWindow == nullptr) {
        BrowserWindow window(nullptr, content, editor);
        window.exec();
        return window.chosenSlot();
    }
    BrowserWindow* window = nullptr;
    if (kept && !kept->isVisible()) {
        if (kept->parentWidget() == mainWindow && kept->reopen(content, editor)) {
            window = kept;
        } else {
            delete kept;  // another main window's, or one without the list edits
        }
    }
    std::unique_ptr<BrowserWindow> own;  // while the kept window is busy: one for this open
    if (window == nullptr && kept) {
        own = std::make_unique<BrowserWindow>(mainWindow, content, editor);
        window = own.get();
    } else if (window == nullptr) {
        kept = window = new BrowserWindow(mainWindow, content, editor);
    }
    const QPointer<BrowserWindow> shown(window);
    window->exec();
    if (!shown) {
        return std::nullopt;
    }
    releaseFocusConnection(*shown);
    return shown->chosenSlot();
}
