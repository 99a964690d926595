// The pixel control's own press and release: a press draws nothing, the release inside
// clicks, and only a change of state repaints.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "support/QtTestApp.h"
#include "widgets/PixelButton.h"

namespace {

const auto* const qtApp = addQtTestApp();

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

class PixelButtonPress : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(100, 100);
        button = new PixelButton(2, 4, &window);
        button->setGeometry(10, 10, 33, 33);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        button->installEventFilter(&counter);
    }
    // Lets the window paint what is pending; returns the button's paints since the last call.
    int paintsNow() {
        QCoreApplication::processEvents();
        const int paints = counter.paints;
        counter.paints = 0;
        return paints;
    }

    QWidget window;
    PixelButton* button = nullptr;
    PaintCounter counter;
};

TEST_F(PixelButtonPress, PressAndReleaseDrawNothingAndTheReleaseClicks) {
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(16, 16));
    EXPECT_EQ(paintsNow(), 0);
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(16, 16));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(paintsNow(), 0) << "the editor left the state as it was";
    EXPECT_FALSE(button->isOn());

    // The editor turns the pixel on: one repaint.
    button->setOn(true);
    EXPECT_EQ(paintsNow(), 1);
    button->setOn(true);
    EXPECT_EQ(paintsNow(), 0);
}

TEST_F(PixelButtonPress, OnlyALeftPressAndReleaseInsideClick) {
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    // Released outside: no click.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(16, 16));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 16));
    // A release without its press, and the right button: no click either.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(16, 16));
    QTest::mouseClick(button, Qt::RightButton, {}, QPoint(16, 16));
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(paintsNow(), 0);
}

TEST_F(PixelButtonPress, SpaceBarClicksOnItsRelease) {
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    paintsNow();
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(paintsNow(), 0);
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
    // A release after the focus went away in between clicks nothing.
    QTest::keyPress(button, Qt::Key_Space);
    button->clearFocus();
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
