// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSessionManager>
#include <QTimer>
#include <utility>
#include <variant>

#include "commands/ClosingQuestions.h"
#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/LanguageCommands.h"
#include "commands/OutsideFiles.h"
#include "commands/Report.h"
#include "core/ControlNames.h"
#include "images/ImageLibrary.h"
#include "widgets/EntryTable.h"
#include "widgets/FirstFrame.h"
#include "widgets/FrameSettle.h"
#include "widgets/Geometry.h"
#include "widgets/GridInput.h"
#include "widgets/HandheldWindow.h"
#include "widgets/PaintedLabel.h"
#include "widgets/PaintedParts.h"
#include "widgets/Pictures.h"
#include "widgets/PixelGrid.h"
#include "widgets/PixelGridAccessible.h"
#include "widgets/Preview.h"
#include "widgets/QtPlatform.h"
#include "widgets/StatusAnnouncer.h"

MainWindow::MainWindow(Editor& editor, QWidget* parent) : QMainWindow(parent), editor_(editor) {
    // Before the form makes the grid, so that its cells are read from the first.
    installPixelGridAccessibility();
    installPaintedPartsAccessibility();
    if (!editor_.pictures) {
        static const ImageLibrary library;
        editor_.pictures = &library;
    }
    form_.setupUi(this);
    announcer_ = new StatusAnnouncer(this);
    connectCommands();
    grid_ = new GridInput(
        editor_, form_, [this](const Command& command) { run(command); },
        [this] { refreshIcon(); },  // a click or a stroke changes only the icon
        [this](const QString& text) { announcer_->announce(text); });
    setAcceptDrops(true);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::commitData);
    refresh();
}

MainWindow::~MainWindow() = default;

void MainWindow::connectCommands() {
    // What each button, menu entry and shortcut of the form runs; the commands of the grid's
    // menu are GridInput's, the browser's rows the browser's.
    for (const Entry& entry : entryTable()) {
        const Where where = entry.place.where;
        if (where == Where::BrowserMenu || where == Where::BrowserKeys) {
            continue;
        }
        if (const Command* command = std::get_if<Command>(&entry.command)) {
            if (where == Where::GridMenu) {
                continue;
            }
            const auto runIt = [this, command = *command] { run(command); };
            if (QAction* action = form_.action(entry.control)) {
                connect(action, &QAction::triggered, this, runIt);
            } else {
                connect(qobject_cast<QAbstractButton*>(form_.widget(entry.control)),
                        &QAbstractButton::clicked, this, runIt);
            }
        } else if (std::holds_alternative<CloseWindow>(entry.command)) {
            connect(form_.action(entry.control), &QAction::triggered, this, &QWidget::close);
        } else if (std::holds_alternative<ShowHandheldWindow>(entry.command)) {
            connect(form_.action(entry.control), &QAction::triggered, this,
                    &MainWindow::showHandheldWindow);
        }
    }

    form_.txtName->installEventFilter(this);
    connect(form_.txtName, &QLineEdit::textChanged, this, &MainWindow::nameEdited);
}

// ---- Running ------------------------------------------------------------------------------

void MainWindow::run(const Command& command) {
    // One action, one step, however many questions it asked.
    editor_.history.checkpoint(editor_);
    const EditorState before = editor_;
    guarded(editor_, [this, &command] { command(editor_); });
    editor_.history.checkpoint(editor_);
    refresh();
    announcer_->announce(commandResult(before, editor_));
    // The result shows at once rather than after the rest of the key's or click's handling,
    // as a pixel's click does.
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
}

void MainWindow::attachPlatform(QtPlatform& platform) {
    platform.setMainWindow(
        this, [this] { refresh(); }, [this] { focusName(); });
}

void MainWindow::focusName() {
    form_.txtName->setFocus(Qt::OtherFocusReason);
}

void MainWindow::nameEdited(const QString& text) {
    if (!settingName_) {
        guarded(editor_, [this, &text] { setName(editor_, text); });
        refresh();
    }
}

void MainWindow::start() {
    // Centred on the screen. Before the first showing the window manager has not yet
    // added its frame, so the window's own size (client area and menu bar) is centred.
    adjustSize();
    centreOnScreen(this);
    startUp(editor_);
    refresh();
    show();
    // What the first wait and the first change of the codes would otherwise load while the
    // user waits, once the first frame is shown.
    afterFirstFrame(this, [this] {
        // Drawn at every size the window system asks for: no part of the first frame.
        setWindowIcon(pictureIcon(QStringLiteral(":/icons/zofograf.svg")));
        preloadWaitPointer();
        const QString hexDigits = QStringLiteral("0123456789ABCDEF");
        form_.pixelGrid->prepareRowCodeGlyphs(hexDigits);
        form_.pixelGrid->prepareCopiedParts();
        form_.codeLabel->prepareGlyphs(hexDigits);
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = questionsAnswered_;
    if (!mayClose) {
        // A failure while asking keeps the window open: nothing is lost without a choice.
        guarded(editor_, [this, &mayClose] { mayClose = closeRequested(editor_); });
    }
    if (mayClose) {
        event->accept();
    } else {
        event->ignore();
    }
    refresh();
}

bool MainWindow::endSession() {
    if (!closeRequested(editor_)) {
        refresh();
        return false;
    }
    // Qt closes the windows once more when the session quits the program; by then the
    // user has answered, and a second question would be asked without need.
    questionsAnswered_ = true;
    close();
    return true;
}

void MainWindow::commitData(QSessionManager& manager) {
    // The desktop session ends: the same questions as closing the window.
    if (manager.allowsInteraction()) {
        if (!endSession()) {
            manager.cancel();
        }
        manager.release();
    }
}

bool MainWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::UpdateRequest) {
        // The window has just painted and shown what changed.
        settleShownFrame(this);
    }
    return handled;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_.txtName && event->type() == QEvent::FocusOut) {
        // A name typed becomes a step of its own once the field is left.
        editor_.history.checkpoint(editor_);
    }
    if (watched == form_.txtName &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) ==
            QKeySequence(Qt::CTRL | Qt::Key_Y)) {
        // The field's own redo, as Ctrl+Shift+Z is, rather than the window's step forward.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            form_.txtName->redo();
        }
        return true;
    }
    if (watched == form_.txtName && event->type() == QEvent::ShortcutOverride) {
        // The field would take Ctrl+C, Ctrl+X, Ctrl+V (and others) for its own text; the
        // window's shortcuts win, so they run the icon commands wherever the focus is.
        // Ctrl+Z and Ctrl+Shift+Z are not among them: in the field they undo and redo the
        // typing.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : form_.menuBarEntries()) {
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    if (watched == form_.txtName &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
         event->type() == QEvent::Drop)) {
        // A dropped file opens, as anywhere on the window, rather than typing its name.
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->hasUrls()) {
            drop->acceptProposedAction();
            if (event->type() == QEvent::Drop) {
                dropUrls(drop->mimeData()->urls());
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Files from outside --------------------------------------------------------------------

void MainWindow::openFile(const QString& path) {
    // As a command: one step, and screen readers hear the list opened.
    run([&path](Editor& editor) { openFileFromOutside(editor, path); });
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        dropUrls(event->mimeData()->urls());
    }
}

void MainWindow::dropUrls(const QList<QUrl>& urls) {
    // Opened once the drop has finished, so that the program that the file came from is not
    // kept waiting by the questions and the browser.
    QTimer::singleShot(
        0, this, [this, urls] { run([&urls](Editor& editor) { openDroppedUrls(editor, urls); }); });
}

// ---- Showing the state -------------------------------------------------------------------

void MainWindow::refreshIcon() {
    const Icon& icon = editor_.icon;
    std::array<std::uint8_t, 8> bytes{};
    std::array<QString, 8> codes;
    for (int r = 0; r < 8; ++r) {
        bytes[r] = static_cast<std::uint8_t>(icon.rowByte(r));
        codes[r] = icon.rowText(r);
    }
    // Each repaints only what changes.
    form_.preview->setRows(bytes);
    form_.pixelGrid->setRows(bytes, codes);
    form_.codeLabel->setText(icon.codeLabel);
    if (handheld_ && handheld_->isVisible()) {
        handheld_->showIcon(icon.rows());
    }
}

void MainWindow::showHandheldWindow() {
    if (!handheld_) {
        handheld_ = new HandheldWindow(this);
    }
    handheld_->showState(editor_);
    handheld_->show();
    handheld_->raise();
    handheld_->activateWindow();
}

void MainWindow::refresh() {
    refreshIcon();
    if (form_.txtName->text() != editor_.name) {
        // setText puts the insertion point at the end; the editor already ran the name
        // limit on this text, so the change is not handed back to it.
        settingName_ = true;
        form_.txtName->setText(editor_.name);
        settingName_ = false;
    }
    if (windowTitle() != editor_.windowTitle) {
        setWindowTitle(editor_.windowTitle);
    }

    form_.enableListEntries(editor_.listControlsEnabled, editor_.showIconsEntryEnabled);
    form_.action(Control::mnuDeutsch)->setChecked(editor_.deutschChecked);
    form_.action(Control::mnuEnglish)->setChecked(editor_.englishChecked);

    form_.retranslateUi(editor_);
    if (handheld_ && handheld_->isVisible()) {
        handheld_->showState(editor_);
    }
}
