// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>

#include "commands/ClosingQuestions.h"
#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/HistoryCommands.h"
#include "commands/IconClipboardCommands.h"
#include "commands/IconFileCommands.h"
#include "commands/LanguageCommands.h"
#include "commands/ListCommands.h"
#include "commands/ListEditCommands.h"
#include "commands/OutsideFiles.h"
#include "commands/Report.h"
#include "core/Texts.h"
#include "images/ImageLibrary.h"
#include "widgets/Contrast.h"
#include "widgets/Fonts.h"
#include "widgets/Geometry.h"
#include "widgets/GridInput.h"
#include "widgets/PaintedLabel.h"
#include "widgets/Pictures.h"
#include "widgets/PixelGrid.h"
#include "widgets/PreviewRow.h"
#include "widgets/QtPlatform.h"
#include "widgets/ToolbarButton.h"

namespace {

constexpr int ClientWidth = 4620;
constexpr int ClientHeight = 5475;

const QColor FieldGrey(224, 224, 224);

QFont courierNew(qreal points) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(points);
    return font;
}

// The grey rectangle around the preview; it paints its outline only.
class Outline : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QLabel* makeLabel(QWidget* client, const QString& name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, client);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

}  // namespace

MainWindow::MainWindow(Editor& editor, QWidget* parent) : QMainWindow(parent), editor_(editor) {
    if (!editor_.pictures) {
        static const ImageLibrary library;
        editor_.pictures = &library;
    }
    setObjectName(QStringLiteral("frmHaupt"));
    setWindowTitle(editor_.windowTitle);
    // A fixed single border: minimise box and system menu, no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(twips(ClientWidth), twips(ClientHeight));
    client->setFont(formFont());
    setCentralWidget(client);

    buildToolbar(client);
    buildNameAndPreview(client);
    buildGrid(client);
    buildMenus();
    grid_ = new GridInput(
        editor_, this, pixelGrid_, [this](Command command) { run(command); },
        [this] { refreshIcon(); });  // a stroke changes only the icon
    setAcceptDrops(true);

    // The step history as every editor has it: Ctrl+Z back, Ctrl+Y or Ctrl+Shift+Z forward.
    // No menu bar entry shows them; in the name field the keys undo and redo the typing.
    stepBackShortcut_ = new QAction(this);
    stepBackShortcut_->setObjectName(QStringLiteral("stepBackShortcut"));
    stepBackShortcut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    stepBackShortcut_->setShortcutContext(Qt::WindowShortcut);
    connect(stepBackShortcut_, &QAction::triggered, this, [this] { run(stepBack); });
    addAction(stepBackShortcut_);
    auto* stepForwardShortcut = new QAction(this);
    stepForwardShortcut->setObjectName(QStringLiteral("stepForwardShortcut"));
    stepForwardShortcut->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    stepForwardShortcut->setShortcutContext(Qt::WindowShortcut);
    connect(stepForwardShortcut, &QAction::triggered, this, [this] { run(stepForward); });
    addAction(stepForwardShortcut);

    // Appending the icon to the list: a shortcut of the window, not shown in any menu.
    auto* appendShortcut = new QAction(this);
    appendShortcut->setObjectName(QStringLiteral("appendIconShortcut"));
    appendShortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    appendShortcut->setShortcutContext(Qt::WindowShortcut);
    connect(appendShortcut, &QAction::triggered, this, [this] { run(appendIcon); });
    addAction(appendShortcut);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(twips(8550), twips(5625));

    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::commitData);
    refresh();
}

MainWindow::~MainWindow() = default;

// ---- Building -----------------------------------------------------------------------------

ToolbarButton* MainWindow::addToolbarButton(QWidget* client, const QString& name, int left,
                                            const QString& picture, Command command) {
    auto* button = new ToolbarButton(picture, client);
    button->setObjectName(name);
    button->setGeometry(twipsRect(left, 60, 465, 465));
    button->setToolTip(texts::formText(name, texts::TextKind::ToolTip));
    button->setAccessibleName(button->toolTip());
    connect(button, &QAbstractButton::clicked, this, [this, command] { run(command); });
    controls_.insert(name, button);
    return button;
}

void MainWindow::buildToolbar(QWidget* client) {
    cmdApply_ = addToolbarButton(client, QStringLiteral("cmdÄnderungenÜbernehmen"), 120,
                                 QStringLiteral(":/icons/apply.svg"), applyChanges);
    addToolbarButton(client, QStringLiteral("cmdUndo"), 600, QStringLiteral(":/icons/undo.svg"),
                     undo);
    addToolbarButton(client, QStringLiteral("cmdAusschneiden"), 1140,
                     QStringLiteral(":/icons/cut.svg"), cutIcon);
    addToolbarButton(client, QStringLiteral("cmdInClipBoard"), 1590,
                     QStringLiteral(":/icons/copy.svg"), copyIcon);
    addToolbarButton(client, QStringLiteral("cmdEinfügen"), 2070,
                     QStringLiteral(":/icons/paste.svg"), pasteIcon);
    addToolbarButton(client, QStringLiteral("cmdAllesLöschen"), 2550,
                     QStringLiteral(":/icons/delete.svg"), deleteIcon);
    cmdBrowser_ = addToolbarButton(client, QStringLiteral("cmdBrowser"), 3090,
                                   QStringLiteral(":/icons/browser.svg"), showBrowser);
    cmdListToClipboard_ =
        addToolbarButton(client, QStringLiteral("cmdDATEBK3inZwischenablageKopieren"), 3570,
                         QStringLiteral(":/icons/list-to-clipboard.svg"), copyList);
    addToolbarButton(client, QStringLiteral("cmdDATEBK3AusZwischenablageEinfügen"), 4050,
                     QStringLiteral(":/icons/list-from-clipboard.svg"), readListFromClipboard);
}

void MainWindow::buildNameAndPreview(QWidget* client) {
    lblName_ = makeLabel(client, QStringLiteral("lblName"), editor_.lblName,
                         twipsRect(120, 690, 525, 255));

    txtName_ = new QLineEdit(editor_.name, client);
    txtName_->setObjectName(QStringLiteral("txtName"));
    txtName_->setGeometry(twipsRect(660, 660, 3315, 300));
    txtName_->setFont(courierNew(9.75));
    fixBackground(txtName_, QPalette::Base, QPalette::Text, FieldGrey);
    txtName_->setToolTip(texts::formText(txtName_->objectName(), texts::TextKind::ToolTip));
    txtName_->installEventFilter(this);
    // Assistive tools name the field by its label.
    lblName_->setBuddy(txtName_);
    connect(txtName_, &QLineEdit::textChanged, this, &MainWindow::nameEdited);
    controls_.insert(txtName_->objectName(), txtName_);

    lblVorschau_ = makeLabel(client, QStringLiteral("lblVorschau"), editor_.lblVorschau,
                             twipsRect(120, 1110, 735, 255));

    auto* frame = new Outline(client);
    frame->setObjectName(QStringLiteral("ShpVorschauRahmen"));
    frame->setGeometry(twipsRect(855, 1095, 270, 270));
    for (int r = 0; r < 8; ++r) {
        auto* row = new PreviewRow(client);
        row->setObjectName(QStringLiteral("picVorschauZeile%1").arg(r));
        row->setGeometry(twipsRect(1080 - 30 * 7, 1110 + 30 * r, 240, 30));
        previews_[r] = row;
    }

    lblCodezeilebezeichnung_ =
        makeLabel(client, QStringLiteral("lblCodezeilebezeichnung"),
                  editor_.lblCodezeilebezeichnung, twipsRect(1470, 1110, 435, 255));

    codeLabel_ = new PaintedLabel(editor_.icon.codeLabel, client);
    codeLabel_->setObjectName(QStringLiteral("lblCodeZeile"));
    codeLabel_->setGeometry(twipsRect(1920, 1080, 2055, 270));
    codeLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    codeLabel_->setFont(courierNew(9.75));
    codeLabel_->setAutoFillBackground(true);
    fixBackground(codeLabel_, QPalette::Window, QPalette::WindowText, FieldGrey);
    codeLabel_->setToolTip(texts::formText(codeLabel_->objectName(), texts::TextKind::ToolTip));
    controls_.insert(codeLabel_->objectName(), codeLabel_);
}

void MainWindow::buildGrid(QWidget* client) {
    pixelGrid_ = new PixelGrid(client);
    pixelGrid_->setObjectName(QStringLiteral("pixelGrid"));
    connect(pixelGrid_, &PixelGrid::clicked, this, [this](int r, int i) {
        editor_.history.checkpoint(editor_);
        guarded(editor_, [&] { toggle(editor_, r, i); });
        editor_.history.checkpoint(editor_);
        // The change shows at once rather than after whatever else waits in the event
        // queue: the pixel under the pointer first, then the codes and the preview.
        pixelGrid_->showNow({r, i}, (editor_.icon.rowByte(r) >> i) & 1);
        refreshIcon();  // a click changes nothing else
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
    });
    for (int r = 0; r < 8; ++r) {
        auto* label = new PaintedLabel(editor_.icon.rowText(r), client);
        label->setObjectName(QStringLiteral("lblZeile(%1)").arg(r));
        label->setGeometry(twipsRect(4050, 1560 + 480 * r, 465, 360));
        label->setProperty("index", r);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFont(courierNew(15.75));
        rowLabels_[r] = label;
    }
}

QMenu* MainWindow::addMenu(QMenu* parent, const QString& name) {
    const QString caption = texts::formText(name, texts::TextKind::Caption);
    QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menus_.insert(name, menu);
    return menu;
}

QAction* MainWindow::addEntry(QMenu* menu, const QString& name, Command command) {
    QAction* action = menu->addAction(texts::formText(name, texts::TextKind::Caption));
    action->setObjectName(name);
    if (command) {
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
    }
    actions_.insert(name, action);
    return action;
}

namespace {

// The two saves report whether they wrote; from the menu that answer is not needed.
void saveListEntry(Editor& editor) {
    saveList(editor);
}

void saveIconEntry(Editor& editor) {
    saveIcon(editor);
}

}  // namespace

void MainWindow::buildMenus() {
    menuBar()->setObjectName(QStringLiteral("menuBar"));

    QMenu* datei = addMenu(nullptr, QStringLiteral("mnuDatei"));
    addEntry(datei, QStringLiteral("mnuDATEBK3IcondateiLaden"), openList)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuSaveList_ = addEntry(datei, QStringLiteral("mnuDATEBK3IcondateiSpeichern"), saveListEntry);
    mnuSaveList_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuCloseList_ = addEntry(datei, QStringLiteral("mnuDATEBK3IcondateiSchließen"), closeList);
    addEntry(datei, QStringLiteral("mnuIconLaden"), loadIcon);
    addEntry(datei, QStringLiteral("mnuIconSpeichern"), saveIconEntry);
    datei->addSeparator()->setObjectName(QStringLiteral("mnuTrennstrich2"));
    QAction* quit = addEntry(datei, QStringLiteral("mnuQuit"));
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QMenu* bearbeiten = addMenu(nullptr, QStringLiteral("mnuBearbeiten"));
    addEntry(bearbeiten, QStringLiteral("mnuUndo"), undo);
    addEntry(bearbeiten, QStringLiteral("mnuÄnderungenÜbernehmen"), applyChanges)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    addEntry(bearbeiten, QStringLiteral("mnuDATEBK3DateiAusDerZwischenablageEinlesen"),
             readListFromClipboard);
    mnuListToClipboard_ = addEntry(
        bearbeiten, QStringLiteral("mnuDATEBK3IcondateiInDieZwischenablageKopieren"), copyList);
    bearbeiten->addSeparator()->setObjectName(QStringLiteral("mnuTrennstrich1"));
    addEntry(bearbeiten, QStringLiteral("mnuAusschneiden"), cutIcon)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    addEntry(bearbeiten, QStringLiteral("mnuKopieren"), copyIcon)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    addEntry(bearbeiten, QStringLiteral("mnuEinfügen"), pasteIcon)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

    QMenu* tools = addMenu(nullptr, QStringLiteral("mnuTools"));
    // Runs the browser command like cmdBrowser, so that the entry does what it says.
    mnuShowIcons_ = addEntry(tools, QStringLiteral("mnuIconsDerDATEBK3DateiAnzeigen"), showBrowser);
    addEntry(tools, QStringLiteral("mnuAllesSchwarz"), allBlack);
    addEntry(tools, QStringLiteral("mnuAlleslöschen"), deleteIcon);
    addEntry(tools, QStringLiteral("mnuInvertieren"))->setVisible(false);
    QMenu* verschieben = addMenu(tools, QStringLiteral("mnuVerschieben"));
    verschieben->menuAction()->setVisible(false);
    addEntry(verschieben, QStringLiteral("mnuNachLinks"));
    addEntry(verschieben, QStringLiteral("mnuNachRechts"), sorry);
    addEntry(verschieben, QStringLiteral("mnuNachOben"));
    addEntry(verschieben, QStringLiteral("mnuNachUnten"), sorry);

    QMenu* extras = addMenu(nullptr, QStringLiteral("mnuExtras"));
    mnuDeutsch_ = addEntry(extras, QStringLiteral("mnuDeutsch"), switchToGerman);
    mnuEnglish_ = addEntry(extras, QStringLiteral("mnuEnglish"), switchToEnglish);
    mnuDeutsch_->setCheckable(true);
    mnuEnglish_->setCheckable(true);

    QMenu* info = addMenu(nullptr, QStringLiteral("mnuFragezeichen"));
    addEntry(info, QStringLiteral("mnuInfo"), about);
}

// ---- Running ------------------------------------------------------------------------------

void MainWindow::run(Command command) {
    // One action, one step, however many questions it asked.
    editor_.history.checkpoint(editor_);
    guarded(editor_, [this, command] { command(editor_); });
    editor_.history.checkpoint(editor_);
    refresh();
}

void MainWindow::focusName() {
    txtName_->setFocus(Qt::OtherFocusReason);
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
    // Once the first frame is drawn (the first expose), the window icon is set and the wait
    // pointer and the codes' glyphs are made ready.
    if (QWindow* window = windowHandle()) {
        window->installEventFilter(this);
    }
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

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        // Runs after the expose has been painted and shown: what the first wait and the first
        // change of the codes would otherwise load while the user waits.
        QTimer::singleShot(0, this, [this] {
            // Drawn at every size the window system asks for: no part of the first frame.
            setWindowIcon(pictureIcon(QStringLiteral(":/icons/zofograf.svg")));
            preloadWaitPointer();
            const QString hexDigits = QStringLiteral("0123456789ABCDEF");
            rowLabels_[0]->prepareGlyphs(hexDigits);
            codeLabel_->prepareGlyphs(hexDigits);
        });
        return false;
    }
    if (watched == txtName_ && event->type() == QEvent::FocusOut) {
        // A name typed becomes a step of its own once the field is left.
        editor_.history.checkpoint(editor_);
    }
    if (watched == txtName_ &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) ==
            QKeySequence(Qt::CTRL | Qt::Key_Y)) {
        // The field's own redo, as Ctrl+Shift+Z is, rather than the window's step forward.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            txtName_->redo();
        }
        return true;
    }
    if (watched == txtName_ && event->type() == QEvent::ShortcutOverride) {
        // The field would take Ctrl+C, Ctrl+X, Ctrl+V (and others) for its own text; the
        // window's shortcuts win, so they run the icon commands wherever the focus is.
        // Ctrl+Z and Ctrl+Shift+Z are not among them: in the field they undo and redo the
        // typing.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : std::as_const(actions_)) {
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    if (watched == txtName_ &&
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
    editor_.history.checkpoint(editor_);
    guarded(editor_, [this, &path] { openFileFromOutside(editor_, path); });
    editor_.history.checkpoint(editor_);
    refresh();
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
    QTimer::singleShot(0, this, [this, urls] {
        editor_.history.checkpoint(editor_);
        guarded(editor_, [this, &urls] { openDroppedUrls(editor_, urls); });
        editor_.history.checkpoint(editor_);
        refresh();
    });
}

// ---- Showing the state -------------------------------------------------------------------

void MainWindow::refreshIcon() {
    const Icon& icon = editor_.icon;
    for (int r = 0; r < 8; ++r) {
        const int byte = icon.rowByte(r);
        if (shownBytes_[r] != byte) {
            pixelGrid_->setRowByte(r, static_cast<std::uint8_t>(byte));
            previews_[r]->setRowByte(static_cast<std::uint8_t>(byte));
            shownBytes_[r] = byte;
        }
        rowLabels_[r]->setText(icon.rowText(r));  // repaints only a change
    }
    codeLabel_->setText(icon.codeLabel);
}

void MainWindow::refresh() {
    refreshIcon();
    if (txtName_->text() != editor_.name) {
        // setText puts the insertion point at the end; the editor already ran the name
        // limit on this text, so the change is not handed back to it.
        settingName_ = true;
        txtName_->setText(editor_.name);
        settingName_ = false;
    }
    if (windowTitle() != editor_.windowTitle) {
        setWindowTitle(editor_.windowTitle);
    }

    const bool list = editor_.listControlsEnabled;
    cmdBrowser_->setEnabled(list);
    cmdApply_->setEnabled(list);
    cmdListToClipboard_->setEnabled(list);
    mnuSaveList_->setEnabled(list);
    mnuCloseList_->setEnabled(list);
    mnuListToClipboard_->setEnabled(list);
    mnuShowIcons_->setEnabled(editor_.showIconsEntryEnabled);
    mnuDeutsch_->setChecked(editor_.deutschChecked);
    mnuEnglish_->setChecked(editor_.englishChecked);

    refreshTexts();
}

void MainWindow::refreshTexts() {
    for (auto it = editor_.captions.cbegin(); it != editor_.captions.cend(); ++it) {
        if (QMenu* menu = menus_.value(it.key())) {
            if (menu->title() != it.value()) {
                menu->setTitle(it.value());
            }
        } else if (QAction* action = actions_.value(it.key())) {
            action->setText(it.value());  // unchanged texts are not applied again
        }
    }
    for (auto it = editor_.toolTips.cbegin(); it != editor_.toolTips.cend(); ++it) {
        if (QWidget* control = controls_.value(it.key())) {
            if (control->toolTip() != it.value()) {
                control->setToolTip(it.value());
                if (qobject_cast<ToolbarButton*>(control)) {
                    control->setAccessibleName(it.value());
                }
            }
        }
    }
    if (lblName_->text() != editor_.lblName) {
        lblName_->setText(editor_.lblName);
    }
    if (lblVorschau_->text() != editor_.lblVorschau) {
        lblVorschau_->setText(editor_.lblVorschau);
    }
    if (lblCodezeilebezeichnung_->text() != editor_.lblCodezeilebezeichnung) {
        lblCodezeilebezeichnung_->setText(editor_.lblCodezeilebezeichnung);
    }
    if (namesLanguage_ != editor_.sprache) {
        refreshAccessibleNames();
    }
}

void MainWindow::refreshAccessibleNames() {
    const int sprache = editor_.sprache;
    namesLanguage_ = sprache;
    grid_->showLanguage(sprache);
    pixelGrid_->setNamePattern(texts::pixelName.pick(sprache));
    for (int r = 0; r < 8; ++r) {
        previews_[r]->setAccessibleName(texts::previewRowName.pick(sprache).arg(r + 1));
        rowLabels_[r]->setAccessibleDescription(
            texts::rowLabelDescription.pick(sprache).arg(r + 1));
    }
}
