#include <gtest/gtest.h>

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

}  // namespace
