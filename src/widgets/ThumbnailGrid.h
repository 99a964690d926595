// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>
#include <vector>

#include "commands/Platform.h"
#include "core/Texts.h"

// The thumbnail grid `picBrowser` of the browser window: one widget that paints every
// thumbnail and finds the one under the mouse, so that a list of 299 entries opens at once.
// The i-th thumbnail (counting from 1) stands at 100 + 450 c, 100 + 450 r twips, ten to a
// row; each shows its pixels as black 35 x 35 twip boxes in 45 twip cells on light green.
// Only the background of the thumbnails is painted: whatever lies below shows in the gaps.
// Besides choosing, the grid asks for the list edits: a context menu at a thumbnail or
// outside one, the Delete key on the focused thumbnail, and a thumbnail dragged to a place.
// Assistive tools read it through ThumbnailAccessible, which the window that shows a grid
// installs.
class ThumbnailGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int PerRow = 10;
    static constexpr int Margin = 100;  // twips to the first row and column
    static constexpr int Pitch = 450;   // twips from one thumbnail to the next
    static constexpr int Side = 360;    // twips, width and height of a thumbnail
    static constexpr int Cell = 45;     // twips per pixel of the icon
    static constexpr int Box = 35;      // twips, side of a set pixel's box
    static const QColor Background;     // light green, &HC0FFC0

    // The keyboard's frame starts at index `current` (kept within the thumbnails).
    explicit ThumbnailGrid(std::vector<Thumbnail> thumbnails, int current = 0,
                           QWidget* parent = nullptr);

    const std::vector<Thumbnail>& thumbnails() const { return thumbnails_; }
    // Shows other thumbnails, with the keyboard's place at index `current` (kept within them).
    void setThumbnails(std::vector<Thumbnail> thumbnails, int current);
    // The same for the thumbnails of another open: assistive tools get new items for them, as
    // from a new grid, and a drag that was going on is forgotten with its pointer.
    void renewThumbnails(std::vector<Thumbnail> thumbnails, int current);
    // The index of the keyboard's place; the focus frame shows it while the grid has the
    // focus.
    int currentIndex() const { return current_; }
    // Chooses the thumbnail at `index` as a click or Return on it does; nothing outside them.
    void choose(int index);
    // The names that assistive tools read for a thumbnail: `named` with its name, its place
    // counted from 1 and the number of thumbnails; `unnamed` with the place and the number.
    // The browser window sets them in its language.
    QString namePattern() const { return namePattern_; }
    QString unnamedPattern() const { return unnamedPattern_; }
    void setNamePatterns(const QString& named, const QString& unnamed) {
        namePattern_ = named;
        unnamedPattern_ = unnamed;
    }

    // The height, in logical pixels, that shows every row of `count` thumbnails with the
    // margin below the last one as above the first.
    static int fullHeightInPixels(int count);

    // Where the thumbnail at grid place k (1, 2, ...) stands, in twips.
    static QRect placeInTwips(int k);
    // The same place in logical pixels, as the painting covers it.
    static QRect placeInPixels(int k);
    // The index into thumbnails() of the thumbnail under a point of the widget, or -1.
    int indexAt(QPoint pos) const;
    // The gap between thumbnails nearest a point, where a dragged thumbnail goes: g stands
    // before the thumbnail of index g, and the thumbnails' count is the end (also beyond the
    // last one and below the last row). The end of a row is the gap before the first of the
    // next. -1 when there are no thumbnails.
    int gapNear(QPoint pos) const;
    // Where the thumbnail of index `from` ends up when dropped in gap `gap`.
    static int targetOfDrop(int from, int gap) { return gap > from ? gap - 1 : gap; }
    // The insertion mark of a gap, in logical pixels.
    QRect gapMark(int gap) const;
    // The index of the thumbnail being dragged, or -1.
    int draggedIndex() const { return dragging_ ? pressed_ : -1; }

signals:
    // A thumbnail was clicked or chosen with the keyboard: its slot.
    void chosen(int slot);
    // The context menu: at the thumbnail of this index, or -1 outside every thumbnail.
    void menuRequested(int index, QPoint globalPos);
    // The Delete key on the focused thumbnail.
    void deleteRequested(int index);
    // A thumbnail was dragged and dropped at the place of another index.
    void moveRequested(int fromIndex, int toIndex);
    // A drag goes on at this point of the grid; and it has ended.
    void dragMovedTo(QPoint pos);
    void dragEnded();
    // The keyboard's place moved: where it now stands, in logical pixels, with its frame.
    void currentMoved(QRect place);
    // The thumbnails were replaced by others (setThumbnails), or by another open's
    // (renewThumbnails, which also tells thumbnailsReplaced).
    void thumbnailsReplaced();
    void thumbnailsRenewed();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Thumbnails from this index on lie wholly below the widget: never seen, never reached.
    int reachableCount() const;
    // What the keyboard's frame covers, in logical pixels; empty without thumbnails.
    QRect focusFrameArea() const;

    std::vector<Thumbnail> thumbnails_;
    // The context menu of the keyboard: at the focused thumbnail.
    void requestKeyboardMenu();
    // Tells assistive tools that the thumbnail in the keyboard's frame holds the focus.
    void announceFocus();

    int pressed_ = -1;
    QPoint pressPos_;
    bool dragging_ = false;
    int dropGap_ = -1;
    int current_ = 0;
    // German until the window says otherwise, as every text of the browser.
    QString namePattern_ = texts::thumbnailName.de;
    QString unnamedPattern_ = texts::thumbnailUnnamed.de;
};
