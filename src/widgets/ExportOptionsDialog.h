// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>
#include <optional>

#include "commands/Platform.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The picture of a layout, scaled to fit: by a whole number where it is smaller than the
// place, so that each of its pixels stays a square of the same size; smaller where it is
// larger. Transparent pixels show over a chequered ground.
class SheetPreviewView : public QWidget {
public:
    explicit SheetPreviewView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    // Where the picture is painted, in the widget.
    QRect imageRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

// The options dialog of a picture about to be written: the scale, the columns, the gap and
// the transparency, each off where it means nothing for the file, with the picture they give
// and its size in pixels, or, for a layout that cannot be written, the reason and no OK.
// Enter presses OK, Escape Cancel.
class ExportOptionsDialog : public QDialog {
    Q_OBJECT

public:
    ExportOptionsDialog(QWidget* parent, const ExportOptionsRequest& request,
                        SheetPreviewer preview);

    // The layout the fields show.
    SheetLayout layout() const;

private:
    void showPreview();

    SheetPreviewer preview_;
    int sprache_;
    QSpinBox* scale_;
    QSpinBox* columns_;
    QCheckBox* gap_;
    QCheckBox* transparent_;
    SheetPreviewView* view_;
    QLabel* size_;
    QPushButton* ok_;
};

// Shows the dialog modally: the layout chosen with OK, or nothing.
std::optional<SheetLayout> runExportOptionsDialog(QWidget* parent,
                                                  const ExportOptionsRequest& request,
                                                  const SheetPreviewer& preview);
