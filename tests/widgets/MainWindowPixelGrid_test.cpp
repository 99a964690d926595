// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The painted pixel grid of the real main window: what assistive tools read of its 64 pixels
// and hear as the focus moves and pixels turn over, and that a change of the whole picture
// repaints the grid once.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <functional>
#include <vector>

#include "commands/Editor.h"
#include "support/FakePlatform.h"
#include "support/MainWindowFixture.h"
#include "support/PaintCounter.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"
#include "widgets/PixelGrid.h"
#include "widgets/ToolbarButton.h"

namespace {

const auto* const qtApp = addQtTestApp();

// What assistive tools were told: the event and the pixel (row * 8 + column from the left)
// or -1 for anything else.
struct Heard {
    QAccessible::Event type;
    int child;
    bool checkedChanged;
    friend bool operator==(const Heard&, const Heard&) = default;
};

std::vector<Heard>* heard = nullptr;
PixelGrid* listenedGrid = nullptr;

void listen(QAccessibleEvent* event) {
    if (!heard ||
        (event->type() != QAccessible::Focus && event->type() != QAccessible::StateChanged)) {
        return;
    }
    QAccessibleInterface* face = event->accessibleInterface();
    QAccessibleInterface* gridFace = QAccessible::queryAccessibleInterface(listenedGrid);
    int child = -1;
    if (face && face->parent() && face->parent()->object() == listenedGrid) {
        child = gridFace->indexOfChild(face);
    }
    if (child < 0) {
        return;  // the window's other controls and the grid as a whole
    }
    const bool checked = event->type() == QAccessible::StateChanged &&
                         static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked;
    heard->push_back({event->type(), child, checked});
}

class MainWindowPixelGrid : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        activate();
    }
    void TearDown() override {
        stopListening();
        MainWindowFixture::TearDown();
    }

    // False where the platform has no accessibility bridge: Qt then tells no one anything.
    bool startListening() {
        QAccessible::setActive(true);
        if (!QAccessible::isActive()) {
            return false;
        }
        listenedGrid = grid();
        heard = &events;
        previousHandler = QAccessible::installUpdateHandler(listen);
        return true;
    }
    void stopListening() {
        if (heard) {
            QAccessible::installUpdateHandler(previousHandler);
            QAccessible::setActive(false);
            heard = nullptr;
            listenedGrid = nullptr;
        }
    }
    static int childOf(int row, int index) { return row * 8 + 7 - index; }

    // Lets the window paint what is pending; returns the grid's paints since the last call, and
    // what they repainted in `repainted`.
    int paintsNow() {
        QCoreApplication::processEvents();
        const int paints = counter.paints;
        repainted = counter.painted;
        counter.paints = 0;
        counter.painted = QRegion();
        return paints;
    }
    // Every pixel painted as the editor's icon has it.
    void expectPaintedAsTheIcon() {
        const QImage image = grid()->grab().toImage();
        for (int r = 0; r < 8; ++r) {
            for (int i = 0; i < 8; ++i) {
                const QPoint centre = pixel(r, i).rect().center();
                EXPECT_EQ(image.pixelColor(centre),
                          editor.icon.pixel(r, i) ? PixelGrid::On : PixelGrid::Off)
                    << r << "," << i;
            }
        }
    }

    std::vector<Heard> events;
    QAccessible::UpdateHandler previousHandler = nullptr;
    PaintCounter counter;
    QRegion repainted;
};

}  // namespace

TEST_F(MainWindowPixelGrid, SixtyFourCheckBoxesNamedInTheLanguageAndPlacedOnTheScreen) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(grid());
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->childCount(), 64);
    const auto expectChildren = [&](const QString& pattern) {
        for (int r = 0; r < 8; ++r) {
            for (int i = 0; i < 8; ++i) {
                SCOPED_TRACE(testing::Message() << "pixel " << r << "," << i);
                const PixelCell p = pixel(r, i);
                QAccessibleInterface* child = face->child(childOf(r, i));
                ASSERT_NE(child, nullptr);
                EXPECT_EQ(child, p.accessible());
                EXPECT_EQ(face->indexOfChild(child), childOf(r, i));
                EXPECT_EQ(child->parent(), face);
                EXPECT_EQ(child->role(), QAccessible::CheckBox);
                EXPECT_EQ(child->text(QAccessible::Name), pattern.arg(r + 1).arg(8 - i));
                EXPECT_EQ(child->state().checked, p.isOn());
                EXPECT_TRUE(child->state().checkable);
                const QRect onScreen(grid()->mapToGlobal(p.rect().topLeft()), p.rect().size());
                EXPECT_EQ(child->rect(), onScreen);
                // Inside its outline, the pixel itself answers for the point.
                EXPECT_EQ(face->childAt(onScreen.center().x(), onScreen.center().y()), child);
            }
        }
    };
    expectChildren(QStringLiteral("Zeile %1, Spalte %2"));
    action(Control::mnuAllesSchwarz)->trigger();
    editor.altcode = QStringLiteral("0102040810204080");
    action(Control::mnuUndo)->trigger();  // a diagonal: some on, most off
    action(Control::mnuEnglish)->trigger();
    expectChildren(QStringLiteral("Row %1, column %2"));
    EXPECT_TRUE(pixel(0, 0).accessible()->state().checked);
    EXPECT_FALSE(pixel(0, 1).accessible()->state().checked);
    EXPECT_EQ(face->childAt(-100, -100), nullptr);

    // The focus is read off the pixel that has it, and the check box's toggle clicks it.
    EXPECT_EQ(face->focusChild(), nullptr);
    pixel(4, 2).focus();
    EXPECT_EQ(face->focusChild(), pixel(4, 2).accessible());
    EXPECT_TRUE(pixel(4, 2).accessible()->state().focused);
    EXPECT_FALSE(pixel(4, 3).accessible()->state().focused);
    QAccessibleActionInterface* actions = pixel(4, 2).accessible()->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(editor.icon.pixel(4, 2));
    EXPECT_EQ(codeLine(), QStringLiteral("0102040814204080"));
}

// The grid is named in the interface language and is an 8 x 8 table of its check boxes, each
// row's code the row header of its cells.
TEST_F(MainWindowPixelGrid, TheGridIsANamedTableWithTheRowCodesAsRowHeaders) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(grid());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Raster"));
    QAccessibleTableInterface* table = face->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Table);
    EXPECT_EQ(table->rowCount(), 8);
    EXPECT_EQ(table->columnCount(), 8);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << ", column " << c);
            QAccessibleInterface* cell = table->cellAt(r, c);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell, pixel(r, 7 - c).accessible());
            EXPECT_EQ(cell->role(), QAccessible::CheckBox);
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->rowIndex(), r);
            EXPECT_EQ(place->columnIndex(), c);
            EXPECT_EQ(place->rowExtent(), 1);
            EXPECT_EQ(place->columnExtent(), 1);
            EXPECT_EQ(place->table(), face);
            EXPECT_EQ(place->rowHeaderCells(),
                      QList<QAccessibleInterface*>{rowCode(r).accessible()});
            EXPECT_TRUE(place->columnHeaderCells().isEmpty());
            // The check box stays one: its toggle is still there.
            ASSERT_NE(cell->actionInterface(), nullptr);
            EXPECT_TRUE(cell->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()));
        }
    }
    for (const auto& [r, c] : {std::pair{-1, 0}, {0, -1}, {8, 0}, {0, 8}}) {
        EXPECT_EQ(table->cellAt(r, c), nullptr) << r << "," << c;
    }
    EXPECT_EQ(table->selectedCellCount(), 0);
    action(Control::mnuEnglish)->trigger();
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Grid"));
}

TEST_F(MainWindowPixelGrid, TheRowCodesAndPreviewRowsAreReadRightAfterTheirWidgets) {
    QWidget* client = grid()->parentWidget();
    QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(client);
    ASSERT_NE(parent, nullptr);
    QAccessibleInterface* gridFace = QAccessible::queryAccessibleInterface(grid());
    QAccessibleInterface* previewFace = QAccessible::queryAccessibleInterface(preview());
    const int gridAt = parent->indexOfChild(gridFace);
    const int previewAt = parent->indexOfChild(previewFace);
    ASSERT_GE(gridAt, 0);
    ASSERT_GE(previewAt, 0);
    EXPECT_EQ(parent->child(gridAt), gridFace);
    EXPECT_EQ(parent->child(previewAt), previewFace);
    // The client's own controls, with the eight codes after the grid and the eight rows after
    // the preview, where their labels and boxes stood.
    int controls = 0;
    for (QObject* child : client->children()) {
        controls += child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow();
    }
    EXPECT_EQ(parent->childCount(), controls + 16);
    const auto expectParts = [&](const QString& description, const QString& rowName) {
        for (int r = 0; r < 8; ++r) {
            SCOPED_TRACE(testing::Message() << "row " << r);
            QAccessibleInterface* code = parent->child(gridAt + 1 + r);
            ASSERT_NE(code, nullptr);
            EXPECT_EQ(code, rowCode(r).accessible());
            EXPECT_EQ(parent->indexOfChild(code), gridAt + 1 + r);
            EXPECT_EQ(code->parent(), parent);
            EXPECT_EQ(code->role(), QAccessible::StaticText);
            EXPECT_EQ(code->text(QAccessible::Name), editor.icon.rowText(r));
            EXPECT_EQ(code->text(QAccessible::Description), description.arg(r + 1));
            EXPECT_FALSE(code->state().focusable);
            EXPECT_FALSE(code->state().invisible);
            EXPECT_EQ(code->childCount(), 0);
            const QPoint middle = code->rect().center();
            EXPECT_EQ(parent->childAt(middle.x(), middle.y()), code);

            QAccessibleInterface* row = parent->child(previewAt + 1 + r);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row, previewRowAccessible(r));
            EXPECT_EQ(parent->indexOfChild(row), previewAt + 1 + r);
            EXPECT_EQ(row->parent(), parent);
            EXPECT_EQ(row->text(QAccessible::Name), rowName.arg(r + 1));
            EXPECT_FALSE(row->state().invisible);
            const QPoint inRow = row->rect().center();
            EXPECT_EQ(parent->childAt(inRow.x(), inRow.y()), row);
        }
    };
    expectParts(QStringLiteral("Code der Zeile %1"), QStringLiteral("Vorschau der Zeile %1"));
    // Every child is found at its own place, the window's controls as before them.
    const auto isPart = [&](int k) {
        return (k > gridAt && k <= gridAt + 8) || (k > previewAt && k <= previewAt + 8);
    };
    for (int k = 0; k < parent->childCount(); ++k) {
        QAccessibleInterface* child = parent->child(k);
        ASSERT_NE(child, nullptr) << k;
        EXPECT_EQ(parent->indexOfChild(child), k);
        EXPECT_EQ(child->object() == nullptr, isPart(k)) << k;
    }
    EXPECT_EQ(parent->child(parent->childCount()), nullptr);

    pixel(1, 0).click();
    EXPECT_EQ(rowCode(1).accessible()->text(QAccessible::Name), QStringLiteral("01"));
    action(Control::mnuEnglish)->trigger();
    expectParts(QStringLiteral("Code of row %1"), QStringLiteral("Preview of row %1"));
}

TEST_F(MainWindowPixelGrid, TheFocusAndEveryTurnOverAreAnnounced) {
    nameField()->setFocus();
    if (!startListening()) {
        GTEST_SKIP() << "no accessibility bridge on this platform";
    }
    // Tab from the name field enters the grid at the top-left pixel.
    QTest::keyClick(nameField(), Qt::Key_Tab);
    ASSERT_TRUE(pixel(0, 7).hasFocus());
    QTest::keyClick(grid(), Qt::Key_Right);
    QTest::keyClick(grid(), Qt::Key_Down);
    QTest::keyClick(grid(), Qt::Key_Up);
    QTest::keyClick(grid(), Qt::Key_Up);  // at the edge: no move, nothing to tell
    EXPECT_EQ(events, (std::vector<Heard>{{QAccessible::Focus, childOf(0, 7), false},
                                          {QAccessible::Focus, childOf(0, 6), false},
                                          {QAccessible::Focus, childOf(1, 6), false},
                                          {QAccessible::Focus, childOf(0, 6), false}}));
    events.clear();
    QTest::keyClick(grid(), Qt::Key_Space);
    EXPECT_EQ(events, (std::vector<Heard>{{QAccessible::StateChanged, childOf(0, 6), true}}));
    // A transform turns over just the pixels that change.
    events.clear();
    QTest::keyClick(grid(), Qt::Key_H);  // the pixel at column 2 goes to column 7
    EXPECT_EQ(events, (std::vector<Heard>{{QAccessible::StateChanged, childOf(0, 6), true},
                                          {QAccessible::StateChanged, childOf(0, 1), true}}));
    events.clear();
    QTest::keyClick(grid(), Qt::Key_I);
    EXPECT_EQ(events.size(), 64u);
    // Shift+Tab from the name field enters at the bottom-right pixel.
    nameField()->setFocus();
    events.clear();
    QTest::keyClick(nameField(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(pixel(7, 0).hasFocus());
    EXPECT_EQ(events, (std::vector<Heard>{{QAccessible::Focus, childOf(7, 0), false}}));
}

TEST_F(MainWindowPixelGrid, AChangeOfThePictureRepaintsTheGridOnce) {
    platform.clipboard = QStringLiteral("8142241818244281");
    editor.altcode = QStringLiteral("FF00FF00FF00FF00");
    pixel(3, 3).focus();
    grid()->installEventFilter(&counter);
    paintsNow();
    struct Change {
        const char* what;
        std::function<void()> act;
    };
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [this, k, m] { QTest::keyClick(grid(), k, m); };
    };
    const auto button = [this](Control name) {
        return [this, name] {
            // As the pointer would, without moving the focus off the grid.
            find<ToolbarButton>(name)->click();
        };
    };
    const std::vector<Change> changes = {
        {"paste", button(Control::cmdEinfügen)},
        {"invert", key(Qt::Key_I)},
        {"shift right", key(Qt::Key_Right, Qt::ShiftModifier)},
        {"shift down", key(Qt::Key_Down, Qt::ShiftModifier)},
        {"mirror", key(Qt::Key_H)},
        {"mirror top to bottom", key(Qt::Key_V)},
        {"rotate", key(Qt::Key_R)},
        {"rotate back", key(Qt::Key_R, Qt::ShiftModifier)},
        {"step back", key(Qt::Key_Z, Qt::ControlModifier)},
        {"step forward", key(Qt::Key_Y, Qt::ControlModifier)},
        {"all black", [this] { action(Control::mnuAllesSchwarz)->trigger(); }},
        {"delete",
         [this] {
             platform.answers.push_back(MsgAnswer::Yes);
             find<ToolbarButton>(Control::cmdAllesLöschen)->click();
         }},
        {"undo", button(Control::cmdUndo)},
        {"a click", [this] { pixel(3, 3).click(); }},
    };
    QString before = codeLine();
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_NE(codeLine(), before);
        before = codeLine();
        EXPECT_EQ(paintsNow(), 1);
        expectPaintedAsTheIcon();
        paintsNow();  // the grab's own paint
    }
    // A click repaints its pixel and its row's code, and nothing of the pixels beside it.
    pixel(3, 3).click();
    EXPECT_EQ(paintsNow(), 1);
    EXPECT_TRUE(repainted.intersects(pixel(3, 3).rect()));
    EXPECT_TRUE(repainted.intersects(RowCode(grid(), 3).rect()));
    EXPECT_TRUE((repainted - QRegion(pixel(3, 3).rect()) - RowCode(grid(), 3).rect()).isEmpty())
        << "repainted around " << repainted.boundingRect().x() << ","
        << repainted.boundingRect().width();
}
