// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ImportOptionsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

#include "commands/PictureFormats.h"
#include "core/Icon.h"
#include "core/Texts.h"

namespace {

constexpr int Cell = Icon::Size * ImportPreviewView::Scale;
constexpr int Pitch = Cell + ImportPreviewView::Spacing;

}  // namespace

ImportPreviewView::ImportPreviewView(QWidget* parent) : QWidget(parent) {
    setObjectName(QLatin1String(importDialogNames::preview));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ImportPreviewView::setIcons(std::vector<IconRows> icons) {
    icons_ = std::move(icons);
    resize(sizeHint());
    updateGeometry();
    update();
}

QPoint ImportPreviewView::pixelCentre(int icon, int row, int column) {
    const QPoint origin(Spacing + (icon % Columns) * Pitch, Spacing + (icon / Columns) * Pitch);
    return origin + QPoint(column * Scale + Scale / 2, row * Scale + Scale / 2);
}

QSize ImportPreviewView::sizeHint() const {
    const int rows = std::max<int>(1, (int(icons_.size()) + Columns - 1) / Columns);
    return {Spacing + Columns * Pitch, Spacing + rows * Pitch};
}

void ImportPreviewView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    for (int k = 0; k < int(icons_.size()); ++k) {
        const QPoint origin = pixelCentre(k, 0, 0) - QPoint(Scale / 2, Scale / 2);
        // A thin frame shows where an empty icon lies.
        painter.setPen(QColor(192, 192, 192));
        painter.drawRect(QRect(origin - QPoint(1, 1), QSize(Cell + 1, Cell + 1)));
        for (int row = 0; row < Icon::Size; ++row) {
            for (int column = 0; column < Icon::Size; ++column) {
                if (icons_[std::size_t(k)][std::size_t(row)] & (0x80 >> column)) {
                    painter.fillRect(
                        QRect(origin + QPoint(column * Scale, row * Scale), QSize(Scale, Scale)),
                        Qt::black);
                }
            }
        }
    }
}

namespace {

QLabel* buddiedLabel(const Bilingual& caption, int sprache, QWidget* field, const char* name) {
    auto* label = new QLabel(caption.pick(sprache));
    label->setObjectName(QLatin1String(name));
    label->setBuddy(field);
    return label;
}

QSpinBox* spinBox(const char* name, int low, int high, int value, const QString& tip,
                  const QString& accessible) {
    auto* box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(low, high);
    box->setValue(value);
    box->setToolTip(tip);
    box->setAccessibleName(accessible);
    return box;
}

}  // namespace

ImportOptionsDialog::ImportOptionsDialog(QWidget* parent, const ImportOptionsRequest& request)
    : QDialog(parent), request_(request) {
    const int sprache = request.sprache;
    setObjectName(QLatin1String(importDialogNames::dialog));
    setWindowTitle(texts::importTitle.pick(sprache));

    auto* picture = new QLabel(
        request.optionsApply ? texts::importPictureLine.pick(sprache).arg(
                                   request.fileName, QString::number(request.pictureSize.width()),
                                   QString::number(request.pictureSize.height()))
                             : texts::importFontLine.pick(sprache).arg(request.fileName));
    picture->setObjectName(QLatin1String(importDialogNames::picture));
    picture->setWordWrap(true);
    auto* notes = new QLabel(request.notes.join(QLatin1Char('\n')));
    notes->setObjectName(QLatin1String(importDialogNames::notes));
    notes->setWordWrap(true);
    notes->setVisible(!request.notes.isEmpty());

    const PictureReadOptions& proposed = request.proposed;
    threshold_ = spinBox(importDialogNames::threshold, 1, 255, proposed.threshold,
                         texts::importThresholdTip.pick(sprache),
                         fieldName(texts::importThreshold, sprache));
    lightIsOn_ = new QCheckBox(texts::importLightIsOn.pick(sprache));
    lightIsOn_->setObjectName(QLatin1String(importDialogNames::lightIsOn));
    lightIsOn_->setChecked(proposed.invert);
    lightIsOn_->setToolTip(texts::importLightIsOnTip.pick(sprache));
    const QString cellTip = texts::importCellTip.pick(sprache);
    cellWidth_ = spinBox(importDialogNames::cellWidth, 1, MaxPictureSide,
                         proposed.cellWidth > 0 ? proposed.cellWidth : Icon::Size, cellTip,
                         fieldName(texts::importCellWidth, sprache));
    cellHeight_ = spinBox(importDialogNames::cellHeight, 1, MaxPictureSide,
                          proposed.cellHeight > 0 ? proposed.cellHeight : Icon::Size, cellTip,
                          fieldName(texts::importCellHeight, sprache));

    auto* form = new QFormLayout;
    form->addRow(buddiedLabel(texts::importThreshold, sprache, threshold_,
                              importDialogNames::thresholdLabel),
                 threshold_);
    form->addRow(QString(), lightIsOn_);
    form->addRow(buddiedLabel(texts::importCellWidth, sprache, cellWidth_,
                              importDialogNames::cellWidthLabel),
                 cellWidth_);
    form->addRow(buddiedLabel(texts::importCellHeight, sprache, cellHeight_,
                              importDialogNames::cellHeightLabel),
                 cellHeight_);
    for (QWidget* option :
         {static_cast<QWidget*>(threshold_), static_cast<QWidget*>(lightIsOn_),
          static_cast<QWidget*>(cellWidth_), static_cast<QWidget*>(cellHeight_)}) {
        option->setEnabled(request.optionsApply);
    }

    preview_ = new ImportPreviewView;
    preview_->setAccessibleName(texts::importPreviewName.pick(sprache));
    auto* scroll = new QScrollArea;
    scroll->setWidget(preview_);
    scroll->setWidgetResizable(false);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(preview_->sizeHint().width() + 24);
    scroll->setMinimumHeight(4 * Pitch + 8);
    count_ = new QLabel;
    count_->setObjectName(QLatin1String(importDialogNames::count));
    count_->setWordWrap(true);

    // In the dialog from the start: a default button set before it has its dialog is not the
    // dialog's own, and once Tab had passed Cancel, Enter in a field would press nothing.
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(texts::importOk.pick(sprache), QDialogButtonBox::AcceptRole);
    ok_->setObjectName(QLatin1String(importDialogNames::ok));
    ok_->setDefault(true);
    QPushButton* cancel =
        buttons->addButton(texts::importCancel.pick(sprache), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QLatin1String(importDialogNames::cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(notes);
    layout->addLayout(form);
    layout->addWidget(scroll);
    layout->addWidget(count_);
    layout->addWidget(buttons);

    setTabOrder(threshold_, lightIsOn_);
    setTabOrder(lightIsOn_, cellWidth_);
    setTabOrder(cellWidth_, cellHeight_);
    setTabOrder(cellHeight_, ok_);
    setTabOrder(ok_, cancel);

    const auto changed = [this] { showPreview(); };
    connect(threshold_, &QSpinBox::valueChanged, this, changed);
    connect(cellWidth_, &QSpinBox::valueChanged, this, changed);
    connect(cellHeight_, &QSpinBox::valueChanged, this, changed);
    connect(lightIsOn_, &QCheckBox::toggled, this, changed);
    showPreview();
    if (request.optionsApply) {
        threshold_->setFocus();
        threshold_->selectAll();
    } else {
        ok_->setFocus();
    }
}

PictureReadOptions ImportOptionsDialog::options() const {
    PictureReadOptions options = request_.proposed;
    options.threshold = threshold_->value();
    options.invert = lightIsOn_->isChecked();
    options.cellWidth = cellWidth_->value();
    options.cellHeight = cellHeight_->value();
    return options;
}

void ImportOptionsDialog::showPreview() {
    ImportPreview preview = request_.preview ? request_.preview(options()) : ImportPreview{};
    const bool refused = !preview.refusal.isEmpty();
    // A refusal shows no icons: what would be taken is nothing.
    preview_->setIcons(refused ? std::vector<IconRows>{} : std::move(preview.icons));
    const QString said = refused ? preview.refusal : preview.count;
    count_->setText(said);
    preview_->setAccessibleDescription(said);
    // The preview takes no focus: a screen reader tells the count with the button that takes it.
    ok_->setAccessibleDescription(said);
    ok_->setEnabled(!refused);
}

std::optional<PictureReadOptions> runImportOptionsDialog(QWidget* parent,
                                                         const ImportOptionsRequest& request) {
    ImportOptionsDialog dialog(parent, request);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.options();
}
