// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The painted label against a QLabel of the same frame, font, palette and place: the same
// pixels for every row code and for code lines, at the scales 1, 1.25, 1.5 and 2; read as a
// label by assistive tools; repainted only when its text changes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include "support/PaintCounter.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"
#include "widgets/PaintedLabel.h"

namespace {

const auto* const qtApp = addQtTestApp();

QFont courier(qreal points) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(points);
    return font;
}

template <typename Label>
void setUp(Label& label, const QFont& font, const QSize& size, bool grey) {
    label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label.setFont(font);
    label.resize(size);
    if (grey) {
        label.setAutoFillBackground(true);
        QPalette palette = label.palette();
        palette.setColor(QPalette::Window, QColor(224, 224, 224));
        label.setPalette(palette);
    }
}

QImage rendered(QWidget& widget, qreal scale) {
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(QColor(192, 192, 192));
    widget.render(&image);
    return image;
}

TEST(PaintedLabel, LooksExactlyLikeTheLabelForEveryRowCodeAndCodeLine) {
    struct Kind {
        const char* name;
        qreal points;
        QSize size;
        bool grey;
    };
    for (const Kind& kind :
         {Kind{"row", 15.75, {31, 24}, false}, Kind{"code", 9.75, {137, 18}, true}}) {
        QLabel label;
        label.setAlignment(Qt::AlignCenter);
        setUp(label, courier(kind.points), kind.size, kind.grey);
        PaintedLabel painted(QString{});
        setUp(painted, courier(kind.points), kind.size, kind.grey);
        for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
            for (int value = 0; value < 256; ++value) {
                QString text = QString::asprintf("%02X", value);
                if (kind.grey) {
                    text += QStringLiteral("0123456789ABCDEF0123").mid(value % 7, 14);
                }
                SCOPED_TRACE(std::string(kind.name) + " " + text.toStdString() + " at " +
                             std::to_string(scale));
                label.setText(text);
                painted.setText(text);
                ASSERT_EQ(rendered(painted, scale), rendered(label, scale));
            }
        }
    }
}

TEST(PaintedLabel, AssistiveToolsReadItAsALabel) {
    PaintedLabel label(QStringLiteral("3C"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::StaticText);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("3C"));
    label.setText(QStringLiteral("FF"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("FF"));
    label.setAccessibleDescription(QStringLiteral("Code der Zeile 1"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Code der Zeile 1"));
    label.setAccessibleName(QStringLiteral("own"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("own"));
}

TEST(PaintedLabel, RepaintsOnlyANewText) {
    QWidget window;
    window.resize(80, 40);
    auto* label = new PaintedLabel(QStringLiteral("00"), &window);
    label->setGeometry(4, 4, 31, 24);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    PaintCounter counter;
    label->installEventFilter(&counter);
    label->setText(QStringLiteral("00"));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    label->setText(QStringLiteral("01"));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(label->text(), QStringLiteral("01"));
}

}  // namespace
