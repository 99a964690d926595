// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ExportOptionsDialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/IconList.h"
#include "core/Texts.h"

namespace {

// The place the preview has in the dialog.
constexpr int PreviewWidth = 480;
constexpr int PreviewHeight = 320;
// The side of a square of the chequered ground.
constexpr int Chequer = 6;

}  // namespace

SheetPreviewView::SheetPreviewView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("exportPreview"));
    setMinimumSize(PreviewWidth, PreviewHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SheetPreviewView::setImage(const QImage& image) {
    image_ = image;
    update();
}

QSize SheetPreviewView::sizeHint() const {
    return {PreviewWidth, PreviewHeight};
}

QRect SheetPreviewView::imageRect() const {
    if (image_.isNull()) {
        return {};
    }
    const QSize room = size();
    QSize shown = image_.size();
    if (shown.width() <= room.width() && shown.height() <= room.height()) {
        const int factor =
            std::max(1, std::min(room.width() / shown.width(), room.height() / shown.height()));
        shown *= factor;
    } else {
        shown.scale(room, Qt::KeepAspectRatio);
        shown = shown.expandedTo(QSize(1, 1));
    }
    return {QPoint((room.width() - shown.width()) / 2, (room.height() - shown.height()) / 2),
            shown};
}

void SheetPreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect place = imageRect();
    if (place.isEmpty()) {
        return;
    }
    // The ground that transparent pixels show: light and lighter grey squares.
    painter.save();
    painter.setClipRect(place);
    for (int y = place.top(); y <= place.bottom(); y += Chequer) {
        for (int x = place.left(); x <= place.right(); x += Chequer) {
            const bool dark =
                (((x - place.left()) / Chequer + (y - place.top()) / Chequer) & 1) != 0;
            painter.fillRect(x, y, Chequer, Chequer,
                             dark ? QColor(0xC0, 0xC0, 0xC0) : QColor(0xE8, 0xE8, 0xE8));
        }
    }
    painter.restore();
    // Enlarged pixel for pixel; made smaller by area, so that thin lines stay in sight.
    const bool enlarged = place.width() >= image_.width();
    const QImage shown =
        enlarged ? image_
                 : image_.convertToFormat(QImage::Format_ARGB32)
                       .scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(place, shown);
}

ExportOptionsDialog::ExportOptionsDialog(QWidget* parent, const ExportOptionsRequest& request,
                                         SheetPreviewer preview)
    : QDialog(parent), preview_(std::move(preview)), sprache_(request.sprache) {
    setObjectName(QStringLiteral("frmExportOptions"));
    setWindowTitle(texts::exportOptionsTitle.arg(request.fileName).pick(sprache_));

    scale_ = new QSpinBox(this);
    scale_->setObjectName(QStringLiteral("exportScale"));
    scale_->setRange(1, 64);
    scale_->setValue(request.layout.scale);
    scale_->setToolTip(texts::exportScaleTip.pick(sprache_));
    scale_->setAccessibleDescription(scale_->toolTip());
    scale_->setAccessibleName(fieldName(texts::exportScaleLabel, sprache_));

    columns_ = new QSpinBox(this);
    columns_->setObjectName(QStringLiteral("exportColumns"));
    columns_->setRange(1, IconList::MaxEntries);
    columns_->setValue(request.layout.columns);
    columns_->setAccessibleName(fieldName(texts::exportColumnsLabel, sprache_));

    gap_ = new QCheckBox(texts::exportGapLabel.pick(sprache_), this);
    gap_->setObjectName(QStringLiteral("exportGap"));
    gap_->setChecked(request.layout.gap);

    // A field that means nothing for this file stays in its place, off, and says why.
    const QString single = texts::exportSingleIcon.pick(sprache_);
    columns_->setEnabled(request.cells);
    columns_->setToolTip(request.cells ? texts::exportColumnsTip.pick(sprache_) : single);
    columns_->setAccessibleDescription(columns_->toolTip());
    gap_->setEnabled(request.cells);
    gap_->setToolTip(request.cells ? texts::exportGapTip.pick(sprache_) : single);
    gap_->setAccessibleDescription(gap_->toolTip());

    transparent_ = new QCheckBox(texts::exportTransparentLabel.pick(sprache_), this);
    transparent_->setObjectName(QStringLiteral("exportTransparent"));
    transparent_->setChecked(request.layout.transparent && request.transparency);
    transparent_->setEnabled(request.transparency);
    transparent_->setToolTip(request.transparency ? texts::exportTransparentTip.pick(sprache_)
                                                  : texts::exportNoTransparency.pick(sprache_));
    transparent_->setAccessibleDescription(transparent_->toolTip());

    auto* form = new QFormLayout;
    auto* scaleLabel = new QLabel(texts::exportScaleLabel.pick(sprache_), this);
    scaleLabel->setObjectName(QStringLiteral("exportScaleLabel"));
    scaleLabel->setBuddy(scale_);
    form->addRow(scaleLabel, scale_);
    auto* columnsLabel = new QLabel(texts::exportColumnsLabel.pick(sprache_), this);
    columnsLabel->setObjectName(QStringLiteral("exportColumnsLabel"));
    columnsLabel->setBuddy(columns_);
    columnsLabel->setEnabled(request.cells);
    form->addRow(columnsLabel, columns_);
    form->addRow(gap_);
    form->addRow(transparent_);

    auto* previewLabel = new QLabel(texts::exportPreviewLabel.pick(sprache_), this);
    previewLabel->setObjectName(QStringLiteral("exportPreviewLabel"));
    view_ = new SheetPreviewView(this);
    size_ = new QLabel(this);
    size_->setObjectName(QStringLiteral("exportSize"));
    size_->setWordWrap(true);
    size_->setTextFormat(Qt::PlainText);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("exportOK"));
    ok_->setDefault(true);
    auto* cancel = new QPushButton(texts::exportCancel.pick(sprache_), this);
    cancel->setObjectName(QStringLiteral("exportCancel"));
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(previewLabel);
    layout->addWidget(view_, 1);
    layout->addWidget(size_);
    layout->addLayout(buttons);

    // The fields from the top down, then the buttons.
    setTabOrder(scale_, columns_);
    setTabOrder(columns_, gap_);
    setTabOrder(gap_, transparent_);
    setTabOrder(transparent_, ok_);
    setTabOrder(ok_, cancel);

    connect(scale_, &QSpinBox::valueChanged, this, &ExportOptionsDialog::showPreview);
    connect(columns_, &QSpinBox::valueChanged, this, &ExportOptionsDialog::showPreview);
    connect(gap_, &QCheckBox::toggled, this, &ExportOptionsDialog::showPreview);
    connect(transparent_, &QCheckBox::toggled, this, &ExportOptionsDialog::showPreview);
    showPreview();
    scale_->setFocus();
    scale_->selectAll();
}

SheetLayout ExportOptionsDialog::layout() const {
    SheetLayout layout;
    layout.scale = scale_->value();
    layout.columns = columns_->value();
    layout.gap = gap_->isChecked();
    layout.transparent = transparent_->isChecked();
    return layout;
}

void ExportOptionsDialog::showPreview() {
    const SheetPreview preview = preview_ ? preview_(layout()) : SheetPreview{};
    const QImage image = preview.png.isEmpty() ? QImage() : QImage::fromData(preview.png, "PNG");
    QString told;
    if (!image.isNull()) {
        told = texts::exportPreviewSize.pick(sprache_).arg(image.width()).arg(image.height());
    } else {
        told = preview.refusal;
    }
    view_->setImage(image);
    size_->setText(told);
    view_->setAccessibleName(texts::exportPreviewName.pick(sprache_).arg(told));
    ok_->setEnabled(!image.isNull());
}

std::optional<SheetLayout> runExportOptionsDialog(QWidget* parent,
                                                  const ExportOptionsRequest& request,
                                                  const SheetPreviewer& preview) {
    ExportOptionsDialog dialog(parent, request, preview);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.layout();
}
