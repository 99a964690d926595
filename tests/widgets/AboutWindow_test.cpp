// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "support/QtTestApp.h"
#include "widgets/AboutWindow.h"
#include "widgets/Contrast.h"

namespace {

const auto* const qtApp = addQtTestApp();

class AboutWindowTest : public ::testing::Test {
protected:
    void showActive(QDialog& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static QString labelText(QWidget& window, const char* name) {
        auto* label = window.findChild<QLabel*>(QString::fromUtf8(name));
        return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromUtf8(name));
    }
};

TEST_F(AboutWindowTest, LayoutSizeAndPlace) {
    AboutWindow window(nullptr, 1, {});
    EXPECT_EQ(window.objectName(), QStringLiteral("frmAbout"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Info zu Z.O.F. - Zofograf"));
    EXPECT_EQ(window.size(), QSize(382, 237));  // 5730 x 3555 twips
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window.windowIcon().isNull());

    struct Control {
        const char* name;
        QRect geometry;
    };
    const Control controls[] = {
        {"picIcon", QRect(16, 16, 36, 36)},      {"lblTitle", QRect(70, 14, 259, 21)},
        {"lblVersion", QRect(70, 34, 259, 15)},  {"lblDescription", QRect(70, 56, 305, 17)},
        {"lblTamrik", QRect(70, 74, 259, 15)},   {"cmdOK", QRect(283, 148, 84, 23)},
        {"cmdSysInfo", QRect(284, 205, 84, 23)},
    };
    for (const Control& c : controls) {
        auto* widget = window.findChild<QWidget*>(QString::fromUtf8(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    }
    EXPECT_EQ(labelText(window, "lblTitle"), QStringLiteral("Z.O.F. - Zofograf"));
    EXPECT_EQ(labelText(window, "lblVersion"), QStringLiteral("Version 1.0.0"));
    EXPECT_FALSE(labelText(window, "lblTamrik").isEmpty());
    const QPixmap picture = window.findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap();
    EXPECT_FALSE(picture.isNull()) << "the program's icon is drawn";
    auto* ok = window.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->text(),
              QStringLiteral("&Systeminfo..."));

    showActive(window);
    const QRect screen = window.screen()->geometry();
    const QRect frame = window.frameGeometry();
    EXPECT_EQ(frame.left(), screen.left() + (screen.width() - frame.width()) / 2);
    EXPECT_EQ(frame.top(), screen.top() + (screen.height() - frame.height()) / 2);
}

TEST_F(AboutWindowTest, DescriptionFollowsTheLanguage) {
    const QString german =
        QStringLiteral("Ein Icon-Editor für die Palm Pilot Anwendung Datebook3.");
    const QString english =
        QStringLiteral("An Icon Editor for the Palm Pilot application DATEBK3.");
    const std::pair<int, QString> cases[] = {{1, german}, {2, english}, {1, german}, {0, german}};
    for (const auto& [sprache, text] : cases) {
        AboutWindow window(nullptr, sprache, {});
        EXPECT_EQ(labelText(window, "lblDescription"), text) << "sprache " << sprache;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Info zu Z.O.F. - Zofograf"));
        // The whole line is readable within its label.
        auto* label = window.findChild<QLabel*>(QStringLiteral("lblDescription"));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->width());
    }
}

// A screen reader reads out the labels of a dialog that are three words or more and not part
// of its title (Orca does so): the version line is among them with the rest, in both languages.
TEST_F(AboutWindowTest, ScreenReadersHearEveryLineButTheTitle) {
    for (const int sprache : {1, 2}) {
        AboutWindow window(nullptr, sprache, {});
        QStringList heard;
        for (QLabel* label : window.findChildren<QLabel*>()) {
            const QString name =
                QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            if (name.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() >= 3 &&
                !window.windowTitle().contains(name)) {
                heard << label->objectName() + QLatin1Char('=') + name;
            }
        }
        heard.sort();
        EXPECT_EQ(heard, QStringList({"lblDescription=" + labelText(window, "lblDescription"),
                                      "lblTamrik=" + labelText(window, "lblTamrik"),
                                      "lblVersion=Z.O.F. - Zofograf, Version 1.0.0"}))
            << "sprache " << sprache;
        EXPECT_EQ(labelText(window, "lblVersion"), QStringLiteral("Version 1.0.0"));
    }
}

TEST_F(AboutWindowTest, EnterAndEscapePressOk) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        AboutWindow window(nullptr, 1, {});
        int okPressed = 0;
        QObject::connect(window.findChild<QPushButton*>(QStringLiteral("cmdOK")),
                         &QPushButton::clicked, [&] { ++okPressed; });
        showActive(window);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, key);
        EXPECT_FALSE(window.isVisible()) << "key " << key;
        EXPECT_EQ(okPressed, 1) << "key " << key;
    }
}

TEST_F(AboutWindowTest, SystemInformationButtonRunsWhatTheWindowWasHanded) {
    int runs = 0;
    AboutWindow window(nullptr, 2, [&runs] { ++runs; });
    window.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
    EXPECT_EQ(runs, 1);
}

TEST_F(AboutWindowTest, ModalRunEndsWithOk) {
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        modal->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    runAboutWindow(nullptr, 1, {});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(AboutWindowTest, NoticeNamesTheLicenceInBothLanguages) {
    const std::pair<int, QString> cases[] = {
        {1, QStringLiteral("© 2026 Zofograf-Entwickler · GPL 3 oder neuer")},
        {2, QStringLiteral("© 2026 Zofograf developers · GPL 3 or later")},
        {0, QStringLiteral("© 2026 Zofograf-Entwickler · GPL 3 oder neuer")}};
    for (const auto& [sprache, text] : cases) {
        AboutWindow window(nullptr, sprache, {});
        EXPECT_EQ(labelText(window, "lblTamrik"), text) << "sprache " << sprache;
        auto* label = window.findChild<QLabel*>(QStringLiteral("lblTamrik"));
        EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->width());
    }
}

// The window under the desktop's palette, painted: the title and the description black while
// black is readable on the window, the theme's text colour on a dark theme, and the separator
// white below grey on a light theme, the theme's Light below Mid on a dark one.
TEST_F(AboutWindowTest, TitleDescriptionAndSeparatorReadableOnLightAndDarkThemes) {
    QPalette dark;  // a dark Fusion palette, as GTK's Adwaita dark gives it
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Mid, QColor(36, 36, 36));
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    QPalette light;
    light.setColor(QPalette::Window, QColor(239, 239, 239));
    light.setColor(QPalette::WindowText, QColor(60, 60, 200));
    struct Case {
        const char* name;
        QPalette theme;
        QColor text, upperLine, lowerLine;
    } cases[] = {
        {"dark", dark, QColor(238, 238, 236), QColor(36, 36, 36), QColor(80, 80, 80)},
        {"light", light, Qt::black, QColor(128, 128, 128), Qt::white},
    };
    const QPalette saved = QApplication::palette();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QApplication::setPalette(c.theme);
        AboutWindow window(nullptr, 2, {});
        const QImage painted = window.grab().toImage();
        const qreal scale = painted.devicePixelRatio();
        const QColor background = c.theme.color(QPalette::Window);
        for (const char* name : {"lblTitle", "lblDescription"}) {
            SCOPED_TRACE(name);
            auto* label = window.findChild<QLabel*>(QString::fromUtf8(name));
            EXPECT_EQ(label->palette().color(QPalette::WindowText), c.text);
            // The strongest pixel of the painted text stands out from the window as its
            // colour does.
            double strongest = 1.0;
            const QRect area = label->geometry();
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor pixel = painted.pixelColor(QPoint(x, y) * scale);
                    strongest = std::max(strongest, contrastRatio(pixel, background));
                }
            }
            EXPECT_GE(strongest, ReadableContrast);
            EXPECT_NEAR(strongest, contrastRatio(c.text, background), 0.5);
        }
        QWidget* line = window.findChild<QWidget*>(QStringLiteral("Line1"));
        ASSERT_NE(line, nullptr);
        const QPoint middle(line->geometry().center().x(), line->geometry().top());
        EXPECT_EQ(painted.pixelColor(middle * scale), c.upperLine);
        EXPECT_EQ(painted.pixelColor((middle + QPoint(0, 1)) * scale), c.lowerLine);
        EXPECT_EQ(painted.pixelColor((middle + QPoint(0, 2)) * scale), c.lowerLine);
    }
    QApplication::setPalette(saved);
}

}  // namespace
