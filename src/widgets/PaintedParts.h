// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QRect>
#include <QString>

class QAccessibleInterface;
class QWidget;

// A widget that paints parts which assistive tools read as controls of their own, standing in
// the widget's parent right after the widget, where they would stand as widgets: the row codes
// beside the grid, the rows of the preview. The parent reads them so once
// installPaintedPartsAccessibility() has run.
class PaintedParts {
public:
    virtual ~PaintedParts() = default;

    virtual int partCount() const = 0;
    virtual QAccessible::Role partRole() const = 0;
    // The part's name, description and so on; empty for what it does not have.
    virtual QString partText(int part, QAccessible::Text text) const = 0;
    // Where the part stands in the widget.
    virtual QRect partRect(int part) const = 0;
};

// Lets Qt read the parts in their widgets' parents; once is enough.
void installPaintedPartsAccessibility();
// The accessible interface of part `part` of `owner` (a PaintedParts widget); null when its
// parent is not a plain widget.
QAccessibleInterface* partInterface(QWidget* owner, int part);
// Tells assistive tools (when there are any) that the part's name changed.
void announcePartName(QWidget* owner, int part);
