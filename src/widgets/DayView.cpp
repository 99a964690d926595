// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DayView.h"

#include <QDate>
#include <QFont>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>

#include "core/Texts.h"

namespace {

// The handheld's layout, in its pixels: the title bar, the time rows and where an
// appointment's icon and text stand in its row.
constexpr int kTitleHeight = 15;
constexpr int kFirstRowTop = 17;
constexpr int kRowHeight = 11;
constexpr int kFirstHour = 8;
constexpr int kHours = 11;
constexpr int kTimeWidth = 25;
constexpr int kIconLeft = kTimeWidth + 2;
constexpr int kTextLeft = kIconLeft + 10;
constexpr int kButtonTop = 147;
// The hours of the four appointments, the edited icon's first.
constexpr std::array<int, DayView::Appointments> kAppointmentHours = {9, 11, 13, 16};

int rowTop(int hour) {
    return kFirstRowTop + (hour - kFirstHour) * kRowHeight;
}

QPoint iconPlace(int appointment) {
    return {kIconLeft, rowTop(kAppointmentHours[static_cast<std::size_t>(appointment)]) + 1};
}

// The handheld's text is one-bit: no grey at the edges of its letters.
QFont screenFont(int pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

}  // namespace

DayView::DayView(QWidget* parent) : QWidget(parent) {
    setFixedSize(Side, Side);
    setAttribute(Qt::WA_OpaquePaintEvent);
    drawScreen();
}

QRect DayView::iconRect(int appointment) {
    const QPoint place = iconPlace(appointment) * (Side / ScreenSide);
    return {place, QSize(16, 16)};
}

void DayView::setEditedIcon(const IconRows& rows) {
    if (rows == edited_) {
        return;
    }
    edited_ = rows;
    drawIcon(0, edited_);
    update(iconRect(0));
}

void DayView::setScene(const std::vector<IconRows>& others, const std::vector<int>& entries,
                       int sprache) {
    if (others == others_ && entries == entries_ && sprache == sprache_) {
        return;
    }
    others_ = others;
    entries_ = entries;
    sprache_ = sprache;
    drawScreen();
    update();
}

void DayView::setHighDensity(bool on) {
    if (on != highDensity_) {
        highDensity_ = on;
        drawScreen();
        update();
    }
}

void DayView::drawIcon(int appointment, const IconRows& rows) {
    const int s = scale();
    const QPoint place = iconPlace(appointment) * s;
    QPainter painter(&screen_);
    painter.fillRect(QRect(place, QSize(8 * s, 8 * s)), Qt::white);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            // The leftmost pixel is the row byte's highest bit.
            if ((rows[static_cast<std::size_t>(r)] >> (7 - c)) & 1) {
                painter.fillRect(place.x() + c * s, place.y() + r * s, s, s, Qt::black);
            }
        }
    }
}

void DayView::drawScreen() {
    const int s = scale();
    screen_ = QImage(ScreenSide * s, ScreenSide * s, QImage::Format_RGB32);
    screen_.fill(Qt::white);
    {
        QPainter painter(&screen_);
        painter.scale(s, s);
        painter.setPen(Qt::black);
        // The title bar: the date on a black tab, a line across the screen below it.
        const QLocale locale(sprache_ == 1 ? QLocale::German : QLocale::English);
        const QString date =
            locale.toString(QDate::currentDate(), texts::dayViewDateFormat.pick(sprache_));
        painter.setFont(screenFont(10, true));
        const int tabWidth = painter.fontMetrics().horizontalAdvance(date) + 8;
        painter.fillRect(0, 0, tabWidth, kTitleHeight - 2, Qt::black);
        painter.setPen(Qt::white);
        painter.drawText(QRect(4, 0, tabWidth - 4, kTitleHeight - 2), Qt::AlignVCenter, date);
        painter.setPen(Qt::black);
        painter.fillRect(0, kTitleHeight - 2, ScreenSide, 1, Qt::black);
        // The week's days on the right of the title bar.
        painter.setFont(screenFont(9, false));
        const QString days =
            sprache_ == 1 ? QStringLiteral("S M D M D F S") : QStringLiteral("S M T W T F S");
        painter.drawText(QRect(tabWidth + 4, 0, ScreenSide - tabWidth - 6, kTitleHeight - 2),
                         Qt::AlignRight | Qt::AlignVCenter, days);
        // The time rows: the hour, then a dotted line where nothing is planned.
        const QStringList texts = texts::dayViewTexts.pick(sprache_).split(QLatin1Char('|'));
        painter.setFont(screenFont(9, false));
        for (int k = 0; k < kHours; ++k) {
            const int hour = kFirstHour + k;
            const int top = rowTop(hour);
            painter.drawText(QRect(0, top, kTimeWidth - 3, kRowHeight),
                             Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1:00").arg(hour));
            const auto planned =
                std::find(kAppointmentHours.begin(), kAppointmentHours.end(), hour);
            if (planned == kAppointmentHours.end()) {
                for (int x = kTimeWidth; x < ScreenSide; x += 2) {
                    painter.fillRect(x, top + kRowHeight - 2, 1, 1, Qt::black);
                }
                continue;
            }
            const auto n = static_cast<std::size_t>(planned - kAppointmentHours.begin());
            painter.drawText(QRect(kTextLeft, top, ScreenSide - kTextLeft, kRowHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, texts.value(qsizetype(n)));
        }
        painter.fillRect(kTimeWidth - 1, kFirstRowTop, 1, kHours * kRowHeight, Qt::black);
        // The buttons at the foot of the screen.
        int left = 1;
        for (const QString& caption :
             sprache_ == 1 ? QStringList{QStringLiteral("Neu"), QStringLiteral("Details"),
                                         QStringLiteral("Gehe zu")}
                           : QStringList{QStringLiteral("New"), QStringLiteral("Details"),
                                         QStringLiteral("Go to")}) {
            const int width = painter.fontMetrics().horizontalAdvance(caption) + 10;
            painter.setPen(Qt::black);
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRect(left, kButtonTop, width, 11), 3, 3);
            painter.drawText(QRect(left, kButtonTop, width, 12), Qt::AlignCenter, caption);
            left += width + 4;
        }
    }
    drawIcon(0, edited_);
    for (std::size_t k = 0; k < others_.size() && k + 1 < kAppointmentHours.size(); ++k) {
        drawIcon(static_cast<int>(k + 1), others_[k]);
    }
    // What assistive tools read of the screen: each appointment with its icon.
    const QStringList texts = texts::dayViewTexts.pick(sprache_).split(QLatin1Char('|'));
    QStringList told;
    for (std::size_t k = 0; k < kAppointmentHours.size(); ++k) {
        QString icon;
        if (k == 0) {
            icon = texts::dayViewEditedIcon.pick(sprache_);
        } else if (k - 1 < entries_.size()) {
            icon = texts::dayViewEntryIcon.pick(sprache_).arg(entries_[k - 1]);
        } else {
            continue;
        }
        told << texts::dayViewAppointment.pick(sprache_).arg(
            QStringLiteral("%1:00").arg(kAppointmentHours[k]), texts.value(qsizetype(k)), icon);
    }
    setAccessibleName(texts::dayViewName.pick(sprache_));
    setAccessibleDescription(told.join(QStringLiteral("; ")));
}

void DayView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Widget pixels per image pixel: 2 at the standard density, 1 on the high-density screen.
    const int zoom = Side / screen_.width();
    const QRect area = event->rect();
    const QRect source(area.left() / zoom, area.top() / zoom,
                       (area.right() / zoom) - (area.left() / zoom) + 1,
                       (area.bottom() / zoom) - (area.top() / zoom) + 1);
    painter.drawImage(QRect(source.topLeft() * zoom, source.size() * zoom), screen_, source);
}
