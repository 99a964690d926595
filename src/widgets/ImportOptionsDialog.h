// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QWidget>
#include <optional>
#include <vector>

#include "commands/Platform.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The object names of the dialog and its controls, as tests and assistive tools find them.
namespace importDialogNames {
inline constexpr char dialog[] = "frmImportOptions";
inline constexpr char picture[] = "importPicture";  // the line naming the picture
inline constexpr char notes[] = "importNotes";      // an animation's frames, a load's first icon
inline constexpr char threshold[] = "importThreshold";
inline constexpr char thresholdLabel[] = "importThresholdLabel";
inline constexpr char lightIsOn[] = "importLightIsOn";
inline constexpr char cellWidth[] = "importCellWidth";
inline constexpr char cellWidthLabel[] = "importCellWidthLabel";
inline constexpr char cellHeight[] = "importCellHeight";
inline constexpr char cellHeightLabel[] = "importCellHeightLabel";
inline constexpr char preview[] = "importPreview";
inline constexpr char count[] = "importCount";  // the count, or why nothing can be taken
inline constexpr char ok[] = "importOk";
inline constexpr char cancel[] = "importCancel";
}  // namespace importDialogNames

// The icons a picture gives, painted as thumbnails in rows of `Columns`, each icon pixel a
// square of `Scale` screen pixels on white; to assistive tools it is named as a preview and
// described by the count.
class ImportPreviewView : public QWidget {
public:
    static constexpr int Columns = 16;
    static constexpr int Scale = 2;
    static constexpr int Spacing = 4;

    explicit ImportPreviewView(QWidget* parent = nullptr);
    void setIcons(std::vector<IconRows> icons);
    // The centre of pixel `column` (0 at the left) of row `row` of icon `icon` (0 the first).
    static QPoint pixelCentre(int icon, int row, int column);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<IconRows> icons_;
};

// The picture options dialog: the threshold, "light is on" and the cell size of a picture
// (disabled for a font or a header, whose icons are taken as they are), what the picture is,
// and a live preview of the icons they give with their count; a refused combination shows why
// and disables OK. Enter presses OK, Escape cancels.
class ImportOptionsDialog : public QDialog {
    Q_OBJECT

public:
    ImportOptionsDialog(QWidget* parent, const ImportOptionsRequest& request);

    // The options as the controls set them.
    PictureReadOptions options() const;

private:
    void showPreview();

    ImportOptionsRequest request_;
    QSpinBox* threshold_;
    QCheckBox* lightIsOn_;
    QSpinBox* cellWidth_;
    QSpinBox* cellHeight_;
    ImportPreviewView* preview_;
    QLabel* count_;
    QPushButton* ok_;
};

// Shows the dialog modally: the options taken, or nothing when it was cancelled.
std::optional<PictureReadOptions> runImportOptionsDialog(QWidget* parent,
                                                         const ImportOptionsRequest& request);
