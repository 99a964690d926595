// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ThumbnailAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <map>

#include "widgets/ThumbnailGrid.h"

namespace {

// The code line of a thumbnail: two upper-case hexadecimal digits per row, top row first.
QString codeLineOf(const Thumbnail& thumbnail) {
    QString line;
    for (const std::uint8_t row : thumbnail.rows) {
        line += QStringLiteral("%1").arg(row, 2, 16, QLatin1Char('0')).toUpper();
    }
    return line;
}

// One thumbnail. It reads the grid whenever asked, so that it always tells what is painted;
// past the grid's last thumbnail it is no longer valid.
class ThumbnailItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ThumbnailItem(ThumbnailGrid* grid, int index) : grid_(grid), index_(index) {}

    bool isValid() const override {
        return grid_ && index_ < static_cast<int>(grid_->thumbnails().size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        const Thumbnail& thumbnail = grid_->thumbnails()[static_cast<std::size_t>(index_)];
        const int count = static_cast<int>(grid_->thumbnails().size());
        switch (t) {
            case QAccessible::Name:
                return thumbnail.name.isEmpty()
                           ? grid_->unnamedPattern().arg(index_ + 1).arg(count)
                           : grid_->namePattern().arg(thumbnail.name).arg(index_ + 1).arg(count);
            case QAccessible::Description:
                return codeLineOf(thumbnail);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect place = ThumbnailGrid::placeInPixels(index_ + 1);
        return QRect(grid_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        const bool current = grid_->currentIndex() == index_;
        state.selected = current;
        state.focused = current && grid_->hasFocus();
        if (!grid_->isVisible()) {
            state.invisible = true;
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    // Pressing an item picks it, as Return does on it.
    QStringList actionNames() const override {
        return isValid() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& name) override {
        if (isValid() && name == pressAction()) {
            grid_->choose(index_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<ThumbnailGrid> grid_;
    int index_;
};

// The grid: a list of its thumbnails. Items are made when first asked for and kept, so that
// an assistive tool sees the same object each time; they go with the grid.
class ThumbnailList : public QAccessibleWidget {
public:
    explicit ThumbnailList(ThumbnailGrid* grid) : QAccessibleWidget(grid, QAccessible::List) {}
    ~ThumbnailList() override { dropFrom(0); }

    int childCount() const override { return static_cast<int>(grid()->thumbnails().size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        auto found = items_.find(index);
        if (found == items_.end()) {
            auto* item = new ThumbnailItem(grid(), index);
            found = items_.emplace(index, QAccessible::registerAccessibleInterface(item)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : items_) {
            if (QAccessible::accessibleInterface(id) == child) {
                return index;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return child(grid()->indexAt(grid()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface* focusChild() const override {
        return grid()->hasFocus() ? child(grid()->currentIndex()) : nullptr;
    }

    // Drops the items from `index` on.
    void dropFrom(int index) {
        for (auto it = items_.lower_bound(index); it != items_.end();) {
            QAccessible::deleteAccessibleInterface(it->second);
            it = items_.erase(it);
        }
    }

private:
    ThumbnailGrid* grid() const { return static_cast<ThumbnailGrid*>(widget()); }

    mutable std::map<int, QAccessible::Id> items_;
};

// The thumbnails of the grid changed: items from `index` on are dropped.
void dropItems(ThumbnailGrid* grid, int index) {
    if (auto* list = dynamic_cast<ThumbnailList*>(QAccessible::queryAccessibleInterface(grid))) {
        list->dropFrom(index);
    }
}

QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String("ThumbnailGrid") && object && object->isWidgetType()) {
        auto* grid = static_cast<ThumbnailGrid*>(object);
        // Qt makes one interface for a grid and keeps it until the grid goes: one connection.
        QObject::connect(grid, &ThumbnailGrid::thumbnailsReplaced, grid,
                         [grid] { dropItems(grid, static_cast<int>(grid->thumbnails().size())); });
        QObject::connect(grid, &ThumbnailGrid::thumbnailsRenewed, grid,
                         [grid] { dropItems(grid, 0); });
        return new ThumbnailList(grid);
    }
    return nullptr;
}

}  // namespace

void installThumbnailAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
}
