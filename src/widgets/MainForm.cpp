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
#include "core/ControlNames.h"
#include "core/Texts.h"
#include "widgets/Contrast.h"
#include "widgets/EntryTable.h"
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
    for (const Entry* entry : entriesAt(Where::Toolbar)) {
        auto* button = new ToolbarButton(QString::fromLatin1(entry->place.picture), client);
        addWidget(entry->control, button);
        button->setGeometry(twipsRect(entry->place.left, 60, 465, 465));
        if (entry->when == When::WithList) {
            listWidgets_.push_back(button);
        }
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

QMenu* MainForm::addMenu(QMainWindow* window, const Entry& entry) {
    QMenu* menu = entry.place.where == Where::Submenu
                      ? menus_.value(entry.place.menu)->addMenu(QString())
                      : window->menuBar()->addMenu(QString());
    menu->setObjectName(controlName(entry.control));
    menu->menuAction()->setObjectName(controlName(entry.control));
    menu->menuAction()->setVisible(entry.when != When::Hidden);
    menus_.insert(entry.control, menu);
    return menu;
}

QAction* MainForm::addEntry(const Entry& entry) {
    QMenu* menu = menus_.value(entry.place.menu);
    if (entry.lineBefore.named) {
        QAction* line = menu->addSeparator();
        line->setObjectName(controlName(entry.lineBefore.name));
        actions_.insert(entry.lineBefore.name, line);
    } else if (entry.lineBefore.drawn) {
        menu->addSeparator();
    }
    QAction* action = menu->addAction(QString());
    action->setObjectName(controlName(entry.control));
    if (!entry.keys.isEmpty()) {
        action->setShortcut(entry.keys.first());
    }
    switch (entry.when) {
        case When::Hidden:
            // An entry the form has always kept out of sight (their rows say why).
            action->setVisible(false);
            break;
        case When::Checkable:
            action->setCheckable(true);
            break;
        case When::WithList:
            listActions_.push_back(action);
            break;
        case When::WithListFile:
            listFileActions_.push_back(action);
            break;
        default:
            break;
    }
    actions_.insert(entry.control, action);
    menuBarEntries_.push_back(action);
    return action;
}

void MainForm::setupMenus(QMainWindow* window) {
    window->menuBar()->setObjectName(controlName(Control::menuBar));
    for (const Entry& entry : entryTable()) {
        switch (entry.place.where) {
            case Where::MenuBar:
            case Where::Submenu:
                addMenu(window, entry);
                break;
            case Where::Menu:
                addEntry(entry);
                break;
            default:
                break;
        }
    }
}

void MainForm::setupGridMenu(QMainWindow* window) {
    // A child of the window and not part of its menu bar.
    gridMenu = new QMenu(window);
    gridMenu->setObjectName(controlName(Control::mnuRaster));
    menus_.insert(Control::mnuRaster, gridMenu);
    // The keys that the window's own shortcuts take: the menu only shows them.
    QList<QKeySequence> windowKeys;
    for (const Entry* entry : entriesAt(Where::WindowKeys)) {
        windowKeys += entry->keys;
    }
    ContextMenuLines lines;
    for (const Entry* entry : entriesAt(Where::GridMenu)) {
        if (lines.lineBefore(*entry, true)) {
            gridMenu->addSeparator();
        }
        QAction* action = gridMenu->addAction(QString());
        action->setObjectName(controlName(entry->control));
        action->setShortcut(entry->keys.value(0));
        action->setShortcutVisibleInContextMenu(true);
        // Only while the grid has the focus: the name field keeps its letters and arrows.
        action->setShortcutContext(Qt::WidgetShortcut);
        if (entry->keys.isEmpty() || !windowKeys.contains(entry->keys.first())) {
            pixelGrid->addAction(action);
        }
        actions_.insert(entry->control, action);
    }
}

void MainForm::setupShortcuts(QMainWindow* window) {
    for (const Entry* entry : entriesAt(Where::WindowKeys)) {
        auto* action = new QAction(window);
        action->setObjectName(controlName(entry->control));
        action->setShortcuts(entry->keys);
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        actions_.insert(entry->control, action);
    }
}

void MainForm::enableListEntries(bool listLoaded, bool listFileOpened) {
    for (QWidget* control : listWidgets_) {
        control->setEnabled(listLoaded);
    }
    for (QAction* action : listActions_) {
        action->setEnabled(listLoaded);
    }
    for (QAction* action : listFileActions_) {
        action->setEnabled(listFileOpened);
    }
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
    for (const Entry* entry : entriesAt(Where::GridMenu)) {
        action(entry->control)->setText(entry->caption->pick(sprache));
    }
    pixelGrid->setNamePattern(texts::pixelName.pick(sprache));
    pixelGrid->setAccessibleName(texts::gridName.pick(sprache));
    preview->setNamePattern(texts::previewRowName.pick(sprache));
    pixelGrid->setRowCodeDescriptionPattern(texts::rowLabelDescription.pick(sprache));
}
