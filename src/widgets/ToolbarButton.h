// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>

// A toolbar button: a picture on a silver ground with a raised edge that sinks while the
// button is pressed; the picture is greyed while the button is disabled.
class ToolbarButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr QColor Ground{192, 192, 192};

    explicit ToolbarButton(const QString& picture, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {31, 31}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
