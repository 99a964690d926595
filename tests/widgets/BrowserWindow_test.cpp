// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser window and its thumbnail grid on the offscreen platform.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "core/ControlNames.h"
#include "core/Thumbnails.h"
#include "support/QtTestApp.h"
#include "widgets/BrowserWindow.h"
#include "widgets/ThumbnailGrid.h"

namespace {

const auto* const qtApp = addQtTestApp();

const QRgb kGreen = qRgb(192, 255, 192);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kUnpainted = qRgb(255, 0, 255);

// `count` thumbnails named "T<k>" with the code line `code` each.
BrowserContent contentOf(int count, const QString& code = QStringLiteral("0000000000000000")) {
    BrowserContent content;
    for (int k = 1; k <= count; ++k) {
        content.thumbnails.push_back(browserbild(k, QStringLiteral("T%1").arg(k), code));
    }
    return content;
}

// The grid as it paints itself, on a background that it does not paint.
QImage render(ThumbnailGrid& grid) {
    QImage image(grid.size(), QImage::Format_RGB32);
    image.fill(kUnpainted);
    grid.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QPoint centreOf(int k) {
    return ThumbnailGrid::placeInPixels(k).center();
}

// Runs the browser window modally; `act` gets the window once it is shown.
std::optional<int> runWith(const BrowserContent& content, QWidget* mainWindow,
                           const std::function<void(QWidget*)>& act) {
    std::function<void()> poll = [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible()) {
            QTimer::singleShot(5, poll);
            return;
        }
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        act(window);
        if (window->isVisible()) {
            window->close();  // a failed check must not leave the test waiting
        }
    };
    QTimer::singleShot(0, poll);
    return runBrowserWindow(mainWindow, content);
}

TEST(BrowserWindow, IsAFixedDialogBelowTheMainWindow) {
    QWidget mainWindow;
    mainWindow.setGeometry(200, 150, 400, 300);
    mainWindow.show();
    BrowserContent content = contentOf(3);
    content.title = QStringLiteral("Icons der geladenen DATEBK3-Datei");
    BrowserWindow window(&mainWindow, content);

    EXPECT_EQ(window.objectName(), QStringLiteral("frmBrowser"));
    EXPECT_EQ(window.windowTitle(), content.title);
    EXPECT_EQ(window.parentWidget(), &mainWindow);
    EXPECT_TRUE(window.windowFlags() & Qt::Dialog);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.size(), QSize(4620 / 15, 3150 / 15));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.pos(), QPoint(mainWindow.frameGeometry().left(),
                                   mainWindow.frameGeometry().top() + 1000 / 15));

    QLabel* hint = window.findChild<QLabel*>(controlName(Control::lblHierKlicken));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), QStringLiteral("Klicken Sie auf ein Icon, um es zu bearbeiten."));
    EXPECT_EQ(hint->geometry(), QRect(120 / 15, 2820 / 15, 4365 / 15, 285 / 15));
    EXPECT_TRUE(hint->alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(hint->autoFillBackground());

    // The grid covers the client area, above the hint.
    ThumbnailGrid* grid = window.findChild<ThumbnailGrid*>(controlName(Control::picBrowser));
    ASSERT_EQ(grid, window.grid());
    EXPECT_EQ(grid->geometry(), window.rect());
    EXPECT_EQ(window.childAt(hint->geometry().center()), grid);
    EXPECT_EQ(grid->thumbnails().size(), 3u);

    content.hint = QStringLiteral("Click an icon to edit it.");
    BrowserWindow english(nullptr, content);
    EXPECT_EQ(english.hintLabel()->text(), content.hint);
}

TEST(BrowserWindow, ShowsTheMainWindowsIconOnceItsFirstFrameIsShown) {
    QWidget mainWindow;
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    mainWindow.setWindowIcon(QIcon(picture));
    mainWindow.show();
    BrowserWindow window(&mainWindow, contentOf(3));
    // The icon does not go to the window system with the new window, only after its first frame.
    EXPECT_TRUE(window.windowIcon().isNull());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.windowIcon().isNull(); }));
    EXPECT_EQ(window.windowIcon().pixmap(QSize(16, 16)).toImage().pixelColor(8, 8),
              QColor(Qt::red));
    EXPECT_EQ(window.windowHandle()->icon().cacheKey(), mainWindow.windowIcon().cacheKey());
    // The window still works after the icon has come: a click chooses.
    QTest::mouseClick(window.grid(), Qt::LeftButton, {}, centreOf(2));
    EXPECT_EQ(window.chosenSlot(), 2);
}

TEST(BrowserWindow, ThumbnailPlacesFollowTheGrid) {
    EXPECT_EQ(ThumbnailGrid::placeInTwips(1), QRect(100, 100, 360, 360));
    EXPECT_EQ(ThumbnailGrid::placeInTwips(10), QRect(4150, 100, 360, 360));
    EXPECT_EQ(ThumbnailGrid::placeInTwips(11), QRect(100, 550, 360, 360));
    EXPECT_EQ(ThumbnailGrid::placeInTwips(61), QRect(100, 2800, 360, 360));
    EXPECT_EQ(ThumbnailGrid::placeInPixels(1), QRect(7, 7, 24, 24));

    const struct {
        int k;
        QPoint topLeft;  // the first pixel whose centre lies in the thumbnail
    } places[] = {{1, {7, 7}},    {2, {37, 7}},     {11, {7, 37}},  {60, {277, 157}},
                  {61, {7, 187}}, {70, {277, 187}}, {71, {7, 217}}, {299, {247, 877}}};
    // Sixty thumbnails fit the window; a longer list shows every one at its place in a grid
    // as tall as its rows.
    for (const int count : {60, 75, 299}) {
        SCOPED_TRACE(count);
        BrowserWindow window(nullptr, contentOf(count));
        ThumbnailGrid& grid = *window.grid();
        const QImage image = render(grid);
        for (const auto& p : places) {
            if (p.k > count) {
                continue;
            }
            SCOPED_TRACE(p.k);
            EXPECT_EQ(image.pixel(p.topLeft), kGreen);
            EXPECT_EQ(image.pixel(p.topLeft - QPoint(1, 0)), kUnpainted);
            EXPECT_EQ(image.pixel(p.topLeft - QPoint(0, 1)), kUnpainted);
            EXPECT_EQ(grid.indexAt(p.topLeft), p.k - 1);
            EXPECT_EQ(grid.indexAt(p.topLeft - QPoint(1, 1)), -1);
        }
        if (count == 60) {
            // The window's client area: nothing below the sixth row.
            EXPECT_EQ(image.height(), 210);
            EXPECT_EQ(image.pixel(7, 209), kUnpainted);
        } else {
            // The last row whole, with the margin of the first row below it.
            const int rows = (count + 9) / 10;
            EXPECT_EQ(grid.height(), (100 + 450 * rows + 10 + 14) / 15);
            EXPECT_EQ(image.pixel(7, ThumbnailGrid::placeInPixels(count).bottom()), kGreen);
        }
        // Every thumbnail can be reached somewhere in the grid, and nothing beyond them.
        std::vector<bool> reached(static_cast<std::size_t>(count), false);
        for (int y = 0; y < grid.height(); ++y) {
            for (int x = 0; x < grid.width(); ++x) {
                const int index = grid.indexAt({x, y});
                ASSERT_LT(index, count) << x << "," << y;
                if (index >= 0) {
                    reached[static_cast<std::size_t>(index)] = true;
                }
            }
        }
        EXPECT_EQ(std::count(reached.begin(), reached.end(), true), count);
    }
}

TEST(BrowserWindow, ThumbnailShowsSetPixelsAsBlackBoxes) {
    const QString codes[] = {QStringLiteral("8000000000000001"), QStringLiteral("FF00000000000000"),
                             QStringLiteral("183C7E7E7E7E3C18"), QStringLiteral("A5")};
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        BrowserContent content;
        content.thumbnails.push_back(browserbild(1, QString(), code));
        content.thumbnails.push_back(browserbild(2, QString(), code));
        BrowserWindow window(nullptr, content);
        const QImage image = render(*window.grid());
        const Thumbnail& t = content.thumbnails[1];
        const QRect place = ThumbnailGrid::placeInTwips(2);
        // Every pixel in and around thumbnail 2 has the colour of the twip at its centre.
        for (int y = 0; y < 40; ++y) {
            for (int x = 31; x < 67; ++x) {
                const int tx = x * 15 + 7 - place.left();
                const int ty = y * 15 + 7 - place.top();
                QRgb expected = kUnpainted;
                if (tx >= 0 && ty >= 0 && tx < 360 && ty < 360) {
                    const int column = tx / 45;
                    const int row = ty / 45;
                    const bool set = (t.rows[row] >> (7 - column)) & 1;
                    expected = set && tx % 45 < 35 && ty % 45 < 35 ? kBlack : kGreen;
                }
                ASSERT_EQ(image.pixel(x, y), expected) << x << "," << y;
            }
        }
    }
    // Top left and bottom right: 80 ... 01.
    BrowserWindow window(nullptr, contentOf(1, QStringLiteral("8000000000000001")));
    const QImage image = render(*window.grid());
    EXPECT_EQ(image.pixel(7, 7), kBlack);
    EXPECT_EQ(image.pixel(8, 8), kBlack);
    EXPECT_EQ(image.pixel(9, 9), kGreen);
    EXPECT_EQ(image.pixel(28, 28), kBlack);
    EXPECT_EQ(image.pixel(30, 30), kGreen);
    EXPECT_EQ(image.pixel(16, 16), kGreen);
}

TEST(BrowserWindow, NameIsTheToolTip) {
    BrowserContent content = contentOf(3);
    content.thumbnails[0].name.clear();
    BrowserWindow window(nullptr, content);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ThumbnailGrid* grid = window.grid();

    QHelpEvent unnamed(QEvent::ToolTip, centreOf(1), grid->mapToGlobal(centreOf(1)));
    QApplication::sendEvent(grid, &unnamed);
    EXPECT_FALSE(unnamed.isAccepted());
    EXPECT_FALSE(QToolTip::isVisible());

    QHelpEvent gap(QEvent::ToolTip, QPoint(33, 10), grid->mapToGlobal(QPoint(33, 10)));
    QApplication::sendEvent(grid, &gap);
    EXPECT_FALSE(QToolTip::isVisible());

    QHelpEvent named(QEvent::ToolTip, centreOf(3), grid->mapToGlobal(centreOf(3)));
    QApplication::sendEvent(grid, &named);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("T3"));
    QToolTip::hideText();
}

TEST(BrowserWindow, ClickClosesTheWindowWithItsSlot) {
    QWidget mainWindow;
    mainWindow.show();
    const std::optional<int> clicked = runWith(contentOf(65), &mainWindow, [](QWidget* window) {
        EXPECT_EQ(window->objectName(), QStringLiteral("frmBrowser"));
        EXPECT_TRUE(window->isModal());
        QWidget* grid = window->findChild<QWidget*>(controlName(Control::picBrowser));
        ASSERT_NE(grid, nullptr);
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(33, 10));  // the gap: nothing
        EXPECT_TRUE(window->isVisible());
        QTest::mouseClick(grid, Qt::RightButton, {}, centreOf(12));  // not a click
        EXPECT_TRUE(window->isVisible());
        QTest::mouseClick(grid, Qt::LeftButton, {}, centreOf(62));
    });
    EXPECT_EQ(clicked, 62);
}

TEST(BrowserWindow, CloseBoxAndEscapeChooseNothing) {
    EXPECT_EQ(runWith(contentOf(3), nullptr, [](QWidget* window) { window->close(); }),
              std::nullopt);
    EXPECT_EQ(runWith(contentOf(3), nullptr,
                      [](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); }),
              std::nullopt);
    // An empty list opens with the hint alone.
    EXPECT_EQ(runWith(BrowserContent{}, nullptr, [](QWidget* window) { window->close(); }),
              std::nullopt);
}

// The keyboard's frame stands on the entry picked last from the moment the window shows,
// painted around it, so Return, Space, Delete and the menu keys act on it at once; in a
// scrolled list it is scrolled into view. A close box still chooses nothing.
TEST(BrowserWindow, TheFrameStartsOnThePickedEntry) {
    struct Case {
        int count;
        int currentSlot;
        Qt::Key key;
        std::optional<int> chosen;
    };
    const Case cases[] = {
        {3, 1, Qt::Key_Return, 1},
        {12, 5, Qt::Key_Return, 5},
        {12, 12, Qt::Key_Space, 12},
        {299, 250, Qt::Key_Return, 250},
        {12, 5, Qt::Key_Escape, std::nullopt},
    };
    for (const Case& c : cases) {
        BrowserContent content = contentOf(c.count);
        content.currentSlot = c.currentSlot;
        const std::optional<int> chosen = runWith(content, nullptr, [&c](QWidget* window) {
            auto* grid = window->findChild<ThumbnailGrid*>(controlName(Control::picBrowser));
            ASSERT_TRUE(grid->hasFocus());
            EXPECT_EQ(grid->currentIndex(), c.currentSlot - 1);
            // The dotted frame lies in the gap two pixels outside the thumbnail.
            const QRect place = ThumbnailGrid::placeInPixels(c.currentSlot);
            const QRect shown = grid->visibleRegion().boundingRect();
            EXPECT_TRUE(shown.contains(place)) << c.currentSlot;
            const QImage image = grid->grab().toImage();
            const QRect frame = place.adjusted(-2, -2, 1, 1);
            int dark = 0;
            for (int x = frame.left(); x <= frame.right(); ++x) {
                dark += qGray(image.pixel(x, frame.top())) < 128 ? 1 : 0;
            }
            EXPECT_GE(dark, frame.width() / 4) << "no frame painted at " << c.currentSlot;
            QTest::keyClick(grid, c.key);
        });
        EXPECT_EQ(chosen, c.chosen) << c.count << " " << c.currentSlot;
    }
}

// Records the areas that a widget paints.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

TEST(BrowserWindow, TheFocusRepaintsOnlyTheFrameAndTheWindowShowsWhatAWholePaintShows) {
    struct Case {
        int count;
        int currentSlot;
    };
    for (const Case c : {Case{1, 1}, Case{12, 5}, Case{61, 61}, Case{299, 250}}) {
        BrowserContent content = contentOf(c.count, QStringLiteral("F0F00F0FAA55FF81"));
        content.currentSlot = c.currentSlot;
        BrowserWindow window(nullptr, content);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ThumbnailGrid* grid = window.grid();
        ASSERT_TRUE(grid->hasFocus());
        QCoreApplication::processEvents();
        const QRect frame = ThumbnailGrid::placeInPixels(c.currentSlot).adjusted(-3, -3, 3, 3);
        // What the screen shows, against the window painted afresh as a whole.
        const auto shownAsWhole = [&window](const char* when) {
            const QImage shown = window.screen()
                                     ->grabWindow(window.winId())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            const QImage whole = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(shown, whole) << when;
        };
        shownAsWhole("with the focus");
        for (const bool focused : {false, true}) {
            PaintLog gridPaints(grid);
            PaintLog hintPaints(window.hintLabel());
            if (focused) {
                grid->setFocus(Qt::OtherFocusReason);
            } else {
                grid->clearFocus();
            }
            ASSERT_EQ(grid->hasFocus(), focused);
            QTest::qWait(20);
            EXPECT_FALSE(gridPaints.painted.isEmpty()) << c.count;
            EXPECT_TRUE(QRegion(frame).contains(gridPaints.painted.boundingRect()))
                << c.count
                << " repainted beyond the frame: " << gridPaints.painted.boundingRect().width()
                << " wide";
            EXPECT_TRUE(hintPaints.painted.isEmpty()) << c.count << " the hint was repainted";
            shownAsWhole(focused ? "focus back" : "focus gone");
        }
    }
}

TEST(BrowserWindow, KeyboardChoosesAThumbnail) {
    const std::optional<int> chosen = runWith(contentOf(75), nullptr, [](QWidget* window) {
        QWidget* grid = window->findChild<QWidget*>(controlName(Control::picBrowser));
        ASSERT_TRUE(grid->hasFocus());
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}) {
            QTest::keyClick(grid, key);
        }
        QTest::keyClick(grid, Qt::Key_Return);
    });
    EXPECT_EQ(chosen, 12);
    // End goes to the last thumbnail, not beyond.
    for (const int count : {60, 75}) {
        EXPECT_EQ(runWith(contentOf(count), nullptr,
                          [](QWidget* window) {
                              QWidget* grid =
                                  window->findChild<QWidget*>(controlName(Control::picBrowser));
                              QTest::keyClick(grid, Qt::Key_End);
                              QTest::keyClick(grid, Qt::Key_Down);
                              QTest::keyClick(grid, Qt::Key_Space);
                          }),
                  count);
    }
}

// The place of thumbnail k as the scroll area shows it now, in the viewport's pixels.
QRect shownPlace(BrowserWindow& window, int k) {
    const QRect place = ThumbnailGrid::placeInPixels(k);
    return QRect(window.grid()->mapTo(window.scrollArea()->viewport(), place.topLeft()),
                 place.size());
}

TEST(BrowserWindow, ALongListScrollsAboveTheHintInAWindowOfTheSameHeight) {
    QWidget mainWindow;
    mainWindow.setGeometry(200, 150, 400, 300);
    mainWindow.show();
    BrowserWindow fixed(&mainWindow, contentOf(60));
    fixed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixed));
    EXPECT_FALSE(fixed.isScrolled());
    // No scroll area shows, nor any scroll bar.
    for (const QWidget* part : fixed.findChildren<QAbstractScrollArea*>()) {
        EXPECT_FALSE(part->isVisible());
    }
    for (const QWidget* part : fixed.findChildren<QScrollBar*>()) {
        EXPECT_FALSE(part->isVisible());
    }
    const QImage sixRows = fixed.grab(QRect(0, 0, 308, 186)).toImage();

    for (const int count : {61, 71, 299}) {
        SCOPED_TRACE(count);
        BrowserWindow window(&mainWindow, contentOf(count));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(window.isScrolled());
        // The same height and place; wider by the scroll bar, so that no column is covered.
        QScrollArea* scroll = window.scrollArea();
        QScrollBar* bar = scroll->verticalScrollBar();
        EXPECT_EQ(window.height(), 210);
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_EQ(window.pos(), fixed.pos());
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(window.width(), 308 + bar->width());
        EXPECT_GE(scroll->viewport()->width(), 308);
        EXPECT_EQ(window.grid()->parentWidget(), scroll->viewport());
        // The hint stays where it was, uncovered, below the scrolled rows.
        EXPECT_EQ(window.hintLabel()->geometry(), fixed.hintLabel()->geometry());
        EXPECT_EQ(window.childAt(window.hintLabel()->geometry().center()), window.hintLabel());
        EXPECT_LE(scroll->geometry().bottom(), window.hintLabel()->geometry().top());
        // Scrolled to the top, the first six rows look exactly as in the window of 60.
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(window.grab(QRect(0, 0, 308, 186)).toImage(), sixRows);
        // Scrolled to the end, the last thumbnail shows whole.
        bar->setValue(bar->maximum());
        EXPECT_TRUE(scroll->viewport()->rect().contains(shownPlace(window, count)));
    }
}

TEST(BrowserWindow, WheelAndScrollBarReachTheLastEntryForAClick) {
    const std::optional<int> clicked = runWith(contentOf(299), nullptr, [](QWidget* w) {
        auto* window = static_cast<BrowserWindow*>(w);
        QScrollBar* bar = window->scrollArea()->verticalScrollBar();
        ThumbnailGrid* grid = window->grid();
        // A wheel turn over a thumbnail: the grid leaves it to the scroll area below it, as
        // the application hands on a wheel event that a widget ignores.
        QWheelEvent wheel(centreOf(5), grid->mapToGlobal(centreOf(5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid, &wheel);
        EXPECT_FALSE(wheel.isAccepted());
        QWidget* viewport = window->scrollArea()->viewport();
        const QPoint at = grid->mapTo(viewport, centreOf(5));
        QWheelEvent passed(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &passed);
        EXPECT_EQ(bar->value(), 3 * 30);  // three rows a step
        bar->setValue(bar->maximum());
        const QRect place = shownPlace(*window, 299);
        ASSERT_TRUE(window->scrollArea()->viewport()->rect().contains(place));
        QTest::mouseClick(window->scrollArea()->viewport()->childAt(place.center()), Qt::LeftButton,
                          {}, centreOf(299));
    });
    EXPECT_EQ(clicked, 299);
}

TEST(BrowserWindow, TheKeyboardReachesEntry299AndKeepsItInView) {
    const std::optional<int> chosen = runWith(contentOf(299), nullptr, [](QWidget* w) {
        auto* window = static_cast<BrowserWindow*>(w);
        ThumbnailGrid* grid = window->grid();
        const QRect viewport = window->scrollArea()->viewport()->rect();
        ASSERT_TRUE(grid->hasFocus());
        std::vector<Qt::Key> keys(29, Qt::Key_Down);
        keys.insert(keys.end(), 8, Qt::Key_Right);
        for (const Qt::Key key : keys) {
            QTest::keyClick(grid, key);
            // The thumbnail with its focus frame.
            const QRect framed =
                shownPlace(*window, grid->currentIndex() + 1).adjusted(-2, -2, 1, 1);
            ASSERT_TRUE(viewport.contains(framed)) << grid->currentIndex();
        }
        EXPECT_EQ(grid->currentIndex(), 298);
        QTest::keyClick(grid, Qt::Key_Home);
        EXPECT_EQ(window->scrollArea()->verticalScrollBar()->value(), 0);
        QTest::keyClick(grid, Qt::Key_End);
        EXPECT_TRUE(viewport.contains(shownPlace(*window, 299)));
        QTest::keyClick(grid, Qt::Key_Return);
    });
    EXPECT_EQ(chosen, 299);
}

// The window of a main window is kept for its next open and then is in every way a window
// made anew for that list: place, size, title, hint, form, keyboard place, what it paints,
// what it hands back, and new items for assistive tools.
TEST(BrowserWindow, AReopenedWindowIsWhatANewOneWouldBe) {
    QWidget mainWindow;
    mainWindow.setGeometry(200, 150, 400, 300);
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    struct Open {
        int count;
        int currentSlot;
        const char* title;
        const char* hint;
        QPoint mainWindowAt;
        int click;  // the slot clicked, or 0 for the close box
    };
    const Open opens[] = {
        {61, 61, "Icons der geladenen DATEBK3-Datei", "", {200, 150}, 3},
        {12, 5, "Icons of the loaded DATEBK3 file", "Click an icon to edit it.", {240, 120}, 0},
        {299, 250, "Icons der Liste", "", {240, 120}, 0},
        {299, 25, "Icons der Liste", "", {240, 120}, 299},
        {1, 1, "", "", {180, 100}, 0},
        {0, 1, "Leer", "", {180, 100}, 0},
    };
    QPixmap red(16, 16);
    red.fill(Qt::red);
    mainWindow.setWindowIcon(QIcon(red));
    QPointer<QWidget> first;  // the window of the first open, while it lives
    bool opened = false;
    QAccessible::Id lastItem = 0;
    for (const Open& o : opens) {
        SCOPED_TRACE(o.count);
        mainWindow.move(o.mainWindowAt);
        if (o.count == 1) {
            // The main window's icon changes: the kept window takes the new one.
            QPixmap blue(16, 16);
            blue.fill(Qt::blue);
            mainWindow.setWindowIcon(QIcon(blue));
        }
        BrowserContent content =
            contentOf(o.count, o.count % 2 ? QStringLiteral("F0F00F0FAA55FF81")
                                           : QStringLiteral("0102040810204080"));
        content.currentSlot = o.currentSlot;
        content.title = QString::fromUtf8(o.title);
        content.hint = QString::fromUtf8(o.hint);
        const std::optional<int> chosen = runWith(content, &mainWindow, [&](QWidget* w) {
            auto* window = static_cast<BrowserWindow*>(w);
            if (!opened) {
                opened = true;
                first = window;
            }
            EXPECT_EQ(window, first.data()) << "made anew";
            // The main window shown just before may still take the activation here.
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            ASSERT_TRUE(QTest::qWaitFor([window] { return window->grid()->hasFocus(); }));
            ASSERT_TRUE(QTest::qWaitFor([&] {
                return window->windowHandle()->icon().cacheKey() ==
                       mainWindow.windowIcon().cacheKey();
            }));
            QCoreApplication::processEvents();
            const QImage shown = window->grab().toImage();
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->grid());
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->childCount(), o.count);
            if (o.count > 0) {
                // A new object, named for the new list.
                const QAccessible::Id item = QAccessible::uniqueId(list->child(0));
                EXPECT_NE(item, lastItem);
                lastItem = item;
                EXPECT_EQ(list->child(0)->text(QAccessible::Name),
                          QStringLiteral("T1, Eintrag 1 von %1").arg(o.count));
            }

            BrowserWindow fresh(&mainWindow, content);
            fresh.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
            fresh.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
            QCoreApplication::processEvents();
            EXPECT_EQ(window->geometry(), fresh.geometry());
            EXPECT_EQ(window->minimumSize(), fresh.minimumSize());
            EXPECT_EQ(window->maximumSize(), fresh.maximumSize());
            EXPECT_EQ(window->windowTitle(), fresh.windowTitle());
            EXPECT_EQ(window->hintLabel()->text(), fresh.hintLabel()->text());
            EXPECT_EQ(window->isScrolled(), fresh.isScrolled());
            EXPECT_EQ(window->scrollArea() != nullptr, fresh.scrollArea() != nullptr);
            if (window->scrollArea() && fresh.scrollArea()) {
                EXPECT_EQ(window->scrollArea()->verticalScrollBar()->value(),
                          fresh.scrollArea()->verticalScrollBar()->value());
            }
            EXPECT_EQ(window->grid()->geometry(), fresh.grid()->geometry());
            EXPECT_EQ(window->grid()->currentIndex(), fresh.grid()->currentIndex());
            EXPECT_EQ(window->chosenSlot(), std::nullopt);
            EXPECT_EQ(shown, fresh.grab().toImage());
            fresh.close();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            if (o.click > 0) {
                QTest::mouseClick(window->grid(), Qt::LeftButton, {}, centreOf(o.click));
            }
        });
        EXPECT_EQ(chosen, o.click > 0 ? std::optional<int>(o.click) : std::nullopt);
    }
}

}  // namespace
