// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pixel grid on its own: a press draws nothing, the release inside the pixel pressed
// clicks, only a change of state repaints, and every pixel is painted as a button of its own
// was, at every scale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "support/PaintCounter.h"
#include "support/PixelCell.h"
#include "support/QtTestApp.h"
#include "widgets/PixelGrid.h"

namespace {

const auto* const qtApp = addQtTestApp();

class PixelGridPress : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(300, 400);
        grid = new PixelGrid(&window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        grid->installEventFilter(&counter);
    }
    // Lets the window paint what is pending; returns the grid's paints since the last call.
    int paintsNow() {
        QCoreApplication::processEvents();
        const int paints = counter.paints;
        counter.paints = 0;
        return paints;
    }
    // The keyboard focus on the pixel, painted, as a press on it gives it.
    void focusOn(const PixelCell& pixel) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        pixel.focus();
        paintsNow();
    }
    // The clicks reported, as (row, index).
    static std::vector<GridCell> clicked(const QSignalSpy& spy) {
        std::vector<GridCell> cells;
        for (const QList<QVariant>& args : spy) {
            cells.push_back({args[0].toInt(), args[1].toInt()});
        }
        return cells;
    }

    QWidget window;
    PixelGrid* grid = nullptr;
    PaintCounter counter;
};

TEST_F(PixelGridPress, PressAndReleaseDrawNothingAndTheReleaseClicks) {
    QSignalSpy clicks(grid, &PixelGrid::clicked);
    const PixelCell button(grid, 2, 4);
    focusOn(button);
    button.press(Qt::LeftButton, QPoint(16, 16));
    EXPECT_EQ(paintsNow(), 0);
    EXPECT_EQ(clicks.count(), 0);
    button.release(Qt::LeftButton, QPoint(16, 16));
    EXPECT_EQ(clicked(clicks), (std::vector<GridCell>{{2, 4}}));
    EXPECT_EQ(paintsNow(), 0) << "the editor left the state as it was";
    EXPECT_FALSE(button.isOn());

    // The editor turns the pixel on: one repaint, of that pixel only.
    grid->setRowByte(2, 1 << 4);
    EXPECT_EQ(paintsNow(), 1);
    EXPECT_TRUE(button.isOn());
    EXPECT_FALSE(PixelCell(grid, 2, 3).isOn());
    grid->setRowByte(2, 1 << 4);
    EXPECT_EQ(paintsNow(), 0);

    // Held down, the pixel shows what it is and nothing more.
    button.press(Qt::LeftButton, QPoint(16, 16));
    EXPECT_EQ(button.grab().pixelColor(16, 16), PixelGrid::On);
    EXPECT_EQ(button.grab().pixelColor(8, 8), PixelGrid::On);
}

TEST_F(PixelGridPress, OnlyALeftPressAndReleaseInsideTheSamePixelClick) {
    QSignalSpy clicks(grid, &PixelGrid::clicked);
    const PixelCell button(grid, 2, 4);
    focusOn(button);
    // Released outside, on another pixel: no click.
    button.press(Qt::LeftButton, QPoint(16, 16));
    button.release(Qt::LeftButton, QPoint(60, 16));
    // A release without its press, and the right button: no click either.
    button.release(Qt::LeftButton, QPoint(16, 16));
    button.click(Qt::RightButton, QPoint(16, 16));
    EXPECT_EQ(clicks.count(), 0);
    button.click(Qt::LeftButton, QPoint(1, 1));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(paintsNow(), 0);
    // The outline shared with the right neighbour: pressed there, that neighbour (painted
    // over it) clicks; pressed inside and released there, the pixel pressed does.
    button.click(Qt::LeftButton, QPoint(32, 16));
    button.press(Qt::LeftButton, QPoint(16, 16));
    button.release(Qt::LeftButton, QPoint(32, 16));
    EXPECT_EQ(clicked(clicks), (std::vector<GridCell>{{2, 4}, {2, 3}, {2, 4}}));
}

TEST_F(PixelGridPress, SpaceBarClicksOnItsRelease) {
    QSignalSpy clicks(grid, &PixelGrid::clicked);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const PixelCell button(grid, 2, 4);
    button.focus();
    ASSERT_TRUE(button.hasFocus());
    paintsNow();
    QTest::keyPress(grid, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(paintsNow(), 0);
    QTest::keyRelease(grid, Qt::Key_Space);
    EXPECT_EQ(clicked(clicks), (std::vector<GridCell>{{2, 4}}));
    // A release after the focus went away in between clicks nothing, nor one after the focus
    // moved to another pixel.
    QTest::keyPress(grid, Qt::Key_Space);
    grid->clearFocus();
    QTest::keyRelease(grid, Qt::Key_Space);
    button.focus();
    QTest::keyPress(grid, Qt::Key_Space);
    QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyRelease(grid, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(PixelCell(grid, 2, 5).hasFocus());
    EXPECT_FALSE(button.hasFocus());
}

// ---- The painting, against the buttons the grid replaces ----------------------------------

// The painting of one pixel as a button of its own did it: fill, black outline, and the dotted
// focus rectangle in the other colour.
class ReferenceButton : public QWidget {
public:
    ReferenceButton(bool on, bool focused, QWidget* parent)
        : QWidget(parent), on_(on), focused_(focused) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QColor off(192, 192, 192);
        const QColor black(0, 0, 0);
        QPainter painter(this);
        const QRect all = rect();
        painter.fillRect(all, on_ ? black : off);
        painter.setPen(black);
        painter.drawRect(all.adjusted(0, 0, -1, -1));
        if (focused_) {
            QPen dots(on_ ? off : black);
            dots.setStyle(Qt::DotLine);
            painter.setPen(dots);
            painter.drawRect(all.adjusted(4, 4, -5, -5));
        }
    }

private:
    bool on_;
    bool focused_;
};

QImage render(QWidget* widget, qreal ratio) {
    QImage image(widget->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget->render(&image);
    return image;
}

QFont rowCodeFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(15.75);
    return font;
}

// A code as a label of its own in `row`'s place: a sunken panel, filled, its text centred.
QLabel* codeLabel(const QString& text, int row, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(rowCodeFont());
    label->setAutoFillBackground(true);
    label->setGeometry(RowCodes::placeInParent(row));
    return label;
}

// The code of row `row` in the sweep `sweep` through every code from 00 to FF, eight at a time.
QString sweptCode(int sweep, int row) {
    return QString::asprintf("%02X", sweep * 8 + row);
}

TEST(PixelGridPainting, EveryPixelIsPaintedAsItsOwnButtonWasAndEveryCodeAsItsLabelAtEveryScale) {
    // A picture with pixels on and off side by side, and the focus on one of each.
    const std::uint8_t rows[8] = {0x81, 0x42, 0x24, 0x18, 0xF0, 0x0F, 0xAA, 0x55};
    for (const GridCell focused : {GridCell{3, 3}, GridCell{3, 2}}) {
        QWidget buttons;
        buttons.resize(300, 400);
        for (int r = 0; r < 8; ++r) {
            // In the order they were made, which is the order they overlap in.
            for (int i = 7; i >= 0; --i) {
                auto* button =
                    new ReferenceButton((rows[r] >> i) & 1, focused == GridCell{r, i}, &buttons);
                button->setGeometry(PixelGrid::placeInParent({r, i}));
            }
        }
        // The codes as labels of their own beside the rows.
        std::vector<QLabel*> labels;
        for (int r = 0; r < 8; ++r) {
            labels.push_back(codeLabel(QString::asprintf("%02X", rows[r]), r, &buttons));
        }
        QWidget painted;
        painted.resize(300, 400);
        auto* grid = new PixelGrid(&painted);
        grid->setFont(rowCodeFont());
        for (int r = 0; r < 8; ++r) {
            grid->setRowByte(r, rows[r]);
            grid->setRowCode(r, QString::asprintf("%02X", rows[r]));
        }
        painted.show();
        painted.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&painted));
        PixelCell(grid, focused.row, focused.index).focus();
        ASSERT_TRUE(grid->cellHasFocus(focused));
        // The parts that are drawn once and copied, as the window has them after its first frame.
        grid->prepareCopiedParts();

        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
            const QImage expected = render(&buttons, ratio);
            const QImage actual = render(&painted, ratio);
            ASSERT_EQ(actual.size(), expected.size());
            int differing = 0;
            for (int y = 0; y < expected.height(); ++y) {
                for (int x = 0; x < expected.width(); ++x) {
                    differing += actual.pixel(x, y) != expected.pixel(x, y);
                }
            }
            EXPECT_EQ(differing, 0)
                << "scale " << ratio << ", focus on " << focused.row << "," << focused.index;
        }
        if (focused != GridCell{3, 3}) {
            continue;
        }
        // Every code there is, in every row's place.
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
            for (int sweep = 0; sweep < 32; ++sweep) {
                for (int r = 0; r < 8; ++r) {
                    labels[r]->setText(sweptCode(sweep, r));
                    grid->setRowCode(r, sweptCode(sweep, r));
                }
                ASSERT_EQ(render(&painted, ratio), render(&buttons, ratio))
                    << "scale " << ratio << ", codes from " << sweptCode(sweep, 0).toStdString();
            }
        }
    }
}

TEST(PixelGridPainting, TheCodesTakeANewPaletteAsTheirLabelsDo) {
    // Painted once in the first palette, then in each of the others, at the screen's own scale.
    QWidget labels;
    QWidget painted;
    for (QWidget* top : {&labels, &painted}) {
        top->resize(300, 400);
    }
    for (int r = 0; r < 8; ++r) {
        codeLabel(sweptCode(1, r), r, &labels);
    }
    auto* grid = new PixelGrid(&painted);
    grid->setFont(rowCodeFont());
    for (int r = 0; r < 8; ++r) {
        grid->setRowCode(r, sweptCode(1, r));
    }
    grid->prepareCopiedParts();
    const QRect column = RowCodes::placeInParent(0).united(RowCodes::placeInParent(7));
    const auto codesOf = [&column](QWidget* top) { return render(top, 1.0).copy(column); };
    QPalette greenish = QApplication::palette();
    greenish.setColor(QPalette::Window, QColor(40, 120, 60));
    greenish.setColor(QPalette::Light, QColor(250, 250, 0));
    greenish.setColor(QPalette::Dark, QColor(0, 0, 160));
    greenish.setColor(QPalette::WindowText, QColor(255, 255, 255));
    QPalette reddish = greenish;
    reddish.setColor(QPalette::Window, QColor(200, 30, 30));
    // Other colours in a window that is not the active one.
    reddish.setColor(QPalette::Inactive, QPalette::Light, QColor(0, 250, 250));
    reddish.setColor(QPalette::Inactive, QPalette::Dark, QColor(120, 0, 120));
    for (const QPalette& palette : {QApplication::palette(), greenish, reddish}) {
        for (QWidget* top : {&labels, &painted}) {
            top->setPalette(palette);
        }
        EXPECT_EQ(codesOf(&painted), codesOf(&labels))
            << "window colour " << palette.color(QPalette::Window).name().toStdString();
    }
    // Shown, in the colours of an active window and then of an inactive one.
    for (QWidget* top : {&labels, &painted}) {
        top->show();
    }
    const auto activate = [](QWidget* top) {
        top->activateWindow();
        return QTest::qWaitForWindowActive(top);
    };
    ASSERT_TRUE(activate(&labels));
    const QImage activeLabels = codesOf(&labels);
    ASSERT_TRUE(activate(&painted));
    const QImage inactiveLabels = codesOf(&labels);
    EXPECT_EQ(codesOf(&painted), activeLabels);
    ASSERT_TRUE(activate(&labels));
    EXPECT_EQ(codesOf(&painted), inactiveLabels);
    EXPECT_NE(activeLabels, inactiveLabels);
}

}  // namespace
