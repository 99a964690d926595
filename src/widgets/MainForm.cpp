// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MainForm.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include "commands/Editor.h"
#include "core/Texts.h"
#include "widgets/Contrast.h"
#include "widgets/Fonts.h"
#include "widgets/Geometry.h"
#include "widgets/PaintedLabel.h"
#include "widgets/PixelGrid.h"
#include "widgets/Preview.h"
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

QLabel* makeLabel(QWidget* client, Control name, const QRect& place) {
    auto* label = new QLabel(client);
    label->setObjectName(controlName(name));
    label->setGeometry(place);
    return label;
}

}  // namespace

void MainForm::setupUi(QMainWindow* window) {
    window->setObjectName(controlName(Control::frmHaupt));
    // A fixed single border: minimise box and system menu, no maximise box.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);

    auto* client = new QWidget(window);
    client->setObjectName(controlName(Control::clientArea));
    client->setFixedSize(twips(ClientWidth), twips(ClientHeight));
    client->setFont(formFont());
    window->setCentralWidget(client);

    setupToolbar(client);
    setupNameAndPreview(client);
    setupGrid(client);
    setupMenus(window);
    setupGridMenu(window);
    setupShortcuts(window);
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    window->move(twips(8550), twips(5625));
}

void MainForm::addWidget(Control name, QWidget* widget) {
    widget->setObjectName(controlName(name));
    widgets_.insert(name, widget);
}

void MainForm::setupToolbar(QWidget* client) {
    struct Button {
        Control name;
        int left;
        const char* picture;
    };
    const Button buttons[] = {
        {Control::cmdÄnderungenÜbernehmen, 120, ":/icons/apply.svg"},
        {Control::cmdUndo, 600, ":/icons/undo.svg"},
        {Control::cmdAusschneiden, 1140, ":/icons/cut.svg"},
        {Control::cmdInClipBoard, 1590, ":/icons/copy.svg"},
        {Control::cmdEinfügen, 2070, ":/icons/paste.svg"},
        {Control::cmdAllesLöschen, 2550, ":/icons/delete.svg"},
        {Control::cmdBrowser, 3090, ":/icons/browser.svg"},
        {Control::cmdDATEBK3inZwischenablageKopieren, 3570, ":/icons/list-to-clipboard.svg"},
        {Control::cmdDATEBK3AusZwischenablageEinfügen, 4050, ":/icons/list-from-clipboard.svg"},
    };
    for (const Button& b : buttons) {
        auto* button = new ToolbarButton(QString::fromLatin1(b.picture), client);
        addWidget(b.name, button);
        button->setGeometry(twipsRect(b.left, 60, 465, 465));
    }
}

void MainForm::setupNameAndPreview(QWidget* client) {
    lblName = makeLabel(client, Control::lblName, twipsRect(120, 690, 525, 255));

    txtName = new QLineEdit(client);
    addWidget(Control::txtName, txtName);
    txtName->setGeometry(twipsRect(660, 660, 3315, 300));
    txtName->setFont(courierNew(9.75));
    fixBackground(txtName, QPalette::Base, QPalette::Text, FieldGrey);
    // Assistive tools name the field by its label.
    lblName->setBuddy(txtName);

    lblVorschau = makeLabel(client, Control::lblVorschau, twipsRect(120, 1110, 735, 255));

    auto* frame = new Outline(client);
    frame->setObjectName(controlName(Control::ShpVorschauRahmen));
    frame->setGeometry(twipsRect(855, 1095, 270, 270));
    preview = new Preview(client);
    addWidget(Control::picVorschau, preview);
    preview->setGeometry(twipsRect(1080 - 30 * 7, 1110, 240, 30 * 8));

    lblCodezeilebezeichnung =
        makeLabel(client, Control::lblCodezeilebezeichnung, twipsRect(1470, 1110, 435, 255));

    codeLabel = new PaintedLabel(QString(), client);
    addWidget(Control::lblCodeZeile, codeLabel);
    codeLabel->setGeometry(twipsRect(1920, 1080, 2055, 270));
    codeLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    codeLabel->setFont(courierNew(9.75));
    codeLabel->setAutoFillBackground(true);
    fixBackground(codeLabel, QPalette::Window, QPalette::WindowText, FieldGrey);
}

void MainForm::setupGrid(QWidget* client) {
    pixelGrid = new PixelGrid(client);
    addWidget(Control::pixelGrid, pixelGrid);
    // The codes beside the rows are the grid's own, in its font.
    pixelGrid->setFont(courierNew(15.75));
}

QMenu* MainForm::addMenu(QMainWindow* window, QMenu* parent, Control name) {
    QMenu* menu = parent ? parent->addMenu(QString()) : window->menuBar()->addMenu(QString());
    menu->setObjectName(controlName(name));
    menu->menuAction()->setObjectName(controlName(name));
    menus_.insert(name, menu);
    return menu;
}

QAction* MainForm::addEntry(QMenu* menu, Control name) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(controlName(name));
    actions_.insert(name, action);
    menuBarEntries_.push_back(action);
    return action;
}

void MainForm::setupMenus(QMainWindow* window) {
    window->menuBar()->setObjectName(controlName(Control::menuBar));
    const auto separator = [this](QMenu* menu, Control name) {
        QAction* line = menu->addSeparator();
        line->setObjectName(controlName(name));
        actions_.insert(name, line);
    };

    QMenu* datei = addMenu(window, nullptr, Control::mnuDatei);
    addEntry(datei, Control::mnuDATEBK3IcondateiLaden)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    addEntry(datei, Control::mnuDATEBK3IcondateiSpeichern)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addEntry(datei, Control::mnuDATEBK3IcondateiSchließen);
    addEntry(datei, Control::mnuIconLaden);
    addEntry(datei, Control::mnuIconSpeichern);
    separator(datei, Control::mnuTrennstrich2);
    addEntry(datei, Control::mnuQuit);

    QMenu* bearbeiten = addMenu(window, nullptr, Control::mnuBearbeiten);
    addEntry(bearbeiten, Control::mnuUndo);
    addEntry(bearbeiten, Control::mnuÄnderungenÜbernehmen)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    addEntry(bearbeiten, Control::mnuDATEBK3DateiAusDerZwischenablageEinlesen);
    addEntry(bearbeiten, Control::mnuDATEBK3IcondateiInDieZwischenablageKopieren);
    separator(bearbeiten, Control::mnuTrennstrich1);
    addEntry(bearbeiten, Control::mnuAusschneiden)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    addEntry(bearbeiten, Control::mnuKopieren)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    addEntry(bearbeiten, Control::mnuEinfügen)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

    QMenu* tools = addMenu(window, nullptr, Control::mnuTools);
    addEntry(tools, Control::mnuIconsDerDATEBK3DateiAnzeigen);
    addEntry(tools, Control::mnuAllesSchwarz);
    addEntry(tools, Control::mnuAlleslöschen);
    addEntry(tools, Control::mnuInvertieren)->setVisible(false);
    QMenu* verschieben = addMenu(window, tools, Control::mnuVerschieben);
    verschieben->menuAction()->setVisible(false);
    addEntry(verschieben, Control::mnuNachLinks);
    addEntry(verschieben, Control::mnuNachRechts);
    addEntry(verschieben, Control::mnuNachOben);
    addEntry(verschieben, Control::mnuNachUnten);

    QMenu* extras = addMenu(window, nullptr, Control::mnuExtras);
    addEntry(extras, Control::mnuDeutsch)->setCheckable(true);
    addEntry(extras, Control::mnuEnglish)->setCheckable(true);

    QMenu* info = addMenu(window, nullptr, Control::mnuFragezeichen);
    addEntry(info, Control::mnuInfo);
}

void MainForm::setupGridMenu(QMainWindow* window) {
    // A child of the window and not part of its menu bar.
    gridMenu = new QMenu(window);
    gridMenu->setObjectName(controlName(Control::mnuRaster));
    menus_.insert(Control::mnuRaster, gridMenu);
    struct Entry {
        Control name;
        QKeySequence shortcut;
        bool separatorBefore;
    };
    const Entry entries[] = {
        {Control::mnuRasterSchrittZurueck, QKeySequence(Qt::CTRL | Qt::Key_Z), false},
        {Control::mnuRasterSchrittVor, QKeySequence(Qt::CTRL | Qt::Key_Y), false},
        {Control::mnuRasterInvertieren, QKeySequence(Qt::Key_I), true},
        {Control::mnuRasterNachLinks, QKeySequence(Qt::SHIFT | Qt::Key_Left), true},
        {Control::mnuRasterNachRechts, QKeySequence(Qt::SHIFT | Qt::Key_Right), false},
        {Control::mnuRasterNachOben, QKeySequence(Qt::SHIFT | Qt::Key_Up), false},
        {Control::mnuRasterNachUnten, QKeySequence(Qt::SHIFT | Qt::Key_Down), false},
        {Control::mnuRasterLinksRechts, QKeySequence(Qt::Key_H), true},
        {Control::mnuRasterObenUnten, QKeySequence(Qt::Key_V), false},
        {Control::mnuRasterRechtsDrehen, QKeySequence(Qt::Key_R), true},
        {Control::mnuRasterLinksDrehen, QKeySequence(Qt::SHIFT | Qt::Key_R), false},
        {Control::mnuRasterAlsBildKopieren, QKeySequence(), true},
        {Control::mnuRasterBildEinfuegen, QKeySequence(), false},
        {Control::mnuRasterBildLaden, QKeySequence(), true},
        {Control::mnuRasterAlsBildSpeichern, QKeySequence(), false},
        {Control::mnuRasterWieAufDemHandheld, QKeySequence(Qt::Key_F7), true},
    };
    for (const Entry& entry : entries) {
        if (entry.separatorBefore) {
            gridMenu->addSeparator();
        }
        QAction* action = gridMenu->addAction(QString());
        action->setObjectName(controlName(entry.name));
        action->setShortcut(entry.shortcut);
        action->setShortcutVisibleInContextMenu(true);
        // Only while the grid has the focus: the name field keeps its letters and arrows.
        action->setShortcutContext(Qt::WidgetShortcut);
        // The window's own shortcuts run the two steps and F7; the menu only shows their keys.
        if (entry.name != Control::mnuRasterSchrittZurueck &&
            entry.name != Control::mnuRasterSchrittVor &&
            entry.name != Control::mnuRasterWieAufDemHandheld) {
            pixelGrid->addAction(action);
        }
        actions_.insert(entry.name, action);
    }
}

void MainForm::setupShortcuts(QMainWindow* window) {
    // The step history as every editor has it: Ctrl+Z back, Ctrl+Y or Ctrl+Shift+Z forward,
    // and appending the icon to the list: shortcuts of the window, shown in no menu bar entry.
    const auto add = [this, window](Control name, const QList<QKeySequence>& keys) {
        auto* action = new QAction(window);
        action->setObjectName(controlName(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        actions_.insert(name, action);
    };
    add(Control::stepBackShortcut, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    add(Control::stepForwardShortcut,
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    add(Control::appendIconShortcut, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)});
    add(Control::handheldViewShortcut, {QKeySequence(Qt::Key_F7)});
}

// ---- Texts ------------------------------------------------------------------------------------

void MainForm::retranslateUi(const Editor& editor) {
    if (!tablesShown_ || !shownCaptions_.isSharedWith(editor.captions) ||
        !shownToolTips_.isSharedWith(editor.toolTips)) {
        retranslateTables(editor);
        shownCaptions_ = editor.captions;
        shownToolTips_ = editor.toolTips;
        tablesShown_ = true;
    }
    const auto setLabel = [](QLabel* label, const QString& text) {
        if (label->text() != text) {
            label->setText(text);
        }
    };
    setLabel(lblName, editor.lblName);
    setLabel(lblVorschau, editor.lblVorschau);
    setLabel(lblCodezeilebezeichnung, editor.lblCodezeilebezeichnung);
    if (namesLanguage_ != editor.sprache) {
        retranslateNames(editor.sprache);
    }
}

void MainForm::retranslateTables(const Editor& editor) {
    for (const texts::FormText& entry : texts::formTexts()) {
        if (entry.kind == texts::TextKind::Caption) {
            const QString caption = editor.captions.value(entry.control, entry.text);
            if (QMenu* m = menu(entry.control)) {
                if (m->title() != caption) {
                    m->setTitle(caption);
                }
            } else if (QAction* a = action(entry.control)) {
                a->setText(caption);  // unchanged texts are not applied again
            }
        } else if (QWidget* control = widget(entry.control)) {
            const QString tip = editor.toolTips.value(entry.control, entry.text);
            if (control->toolTip() != tip) {
                control->setToolTip(tip);
                // A toolbar button has no text of its own: its tool tip names it.
                if (qobject_cast<ToolbarButton*>(control)) {
                    control->setAccessibleName(tip);
                }
            }
        }
    }
}

void MainForm::retranslateNames(int sprache) {
    namesLanguage_ = sprache;
    for (const texts::ControlText& entry : texts::gridMenuTexts()) {
        action(entry.control)->setText(entry.text.pick(sprache));
    }
    pixelGrid->setNamePattern(texts::pixelName.pick(sprache));
    pixelGrid->setAccessibleName(texts::gridName.pick(sprache));
    preview->setNamePattern(texts::previewRowName.pick(sprache));
    pixelGrid->setRowCodeDescriptionPattern(texts::rowLabelDescription.pick(sprache));
}
