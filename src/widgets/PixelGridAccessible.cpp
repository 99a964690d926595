// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PixelGridAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "widgets/PaintedParts.h"

namespace {

constexpr int CellCount = 64;

// One cell, a check box without an object of its own: the grid paints it and takes its keys.
// In the grid's table it stands at its row and column, the row's code its row header.
class CellInterface : public QAccessibleInterface,
                      public QAccessibleActionInterface,
                      public QAccessibleTableCellInterface {
public:
    CellInterface(PixelGrid* grid, GridCell cell) : grid_(grid), cell_(cell) {}

    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!grid_) {
            return {};
        }
        switch (t) {
            case QAccessible::Name:
                return grid_->cellName(cell_);
            case QAccessible::Description:
                // The row header in words: Orca's "where am I" reads a check box's description
                // and never the row header of its table.
                return grid_->rowCodeDescription(cell_.row) + QStringLiteral(": ") +
                       grid_->rowCode(cell_.row);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!grid_) {
            return {};
        }
        const QRect place = grid_->cellRect(cell_);
        return {grid_->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!grid_) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.checkable = true;
        state.checked = grid_->isOn(cell_);
        state.focused = grid_->cellHasFocus(cell_);
        state.invisible = !grid_->isVisible();
        state.disabled = !grid_->isEnabled();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
            case QAccessible::ActionInterface:
                return static_cast<QAccessibleActionInterface*>(this);
            case QAccessible::TableCellInterface:
                return static_cast<QAccessibleTableCellInterface*>(this);
            default:
                return nullptr;
        }
    }
    QStringList actionNames() const override { return {toggleAction(), setFocusAction()}; }
    void doAction(const QString& name) override {
        if (!grid_) {
            return;
        }
        if (name == toggleAction() || name == pressAction()) {
            grid_->click(cell_);
        } else if (name == setFocusAction()) {
            grid_->setCurrent(cell_);
            grid_->setFocus(Qt::OtherFocusReason);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        QAccessibleInterface* header = grid_ ? partInterface(grid_.data(), cell_.row) : nullptr;
        return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
    }
    int columnIndex() const override { return 7 - cell_.index; }
    int rowIndex() const override { return cell_.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<PixelGrid> grid_;
    GridCell cell_;
};

// The grid: a table of 8 x 8 cells, nothing of it selectable. The cells' interfaces are made
// when first asked for and live as long as the grid's.
class GridInterface : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridInterface(PixelGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridInterface() override {
        for (const QAccessible::Id id : ids_) {
            if (id) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    PixelGrid* grid() const { return static_cast<PixelGrid*>(widget()); }

    int childCount() const override { return CellCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= CellCount) {
            return nullptr;
        }
        if (!ids_[index]) {
            ids_[index] = QAccessible::registerAccessibleInterface(
                new CellInterface(grid(), PixelGrid::cellAtReadingIndex(index)));
        }
        return QAccessible::accessibleInterface(ids_[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int k = 0; k < CellCount; ++k) {
            if (ids_[k] && QAccessible::accessibleInterface(ids_[k]) == child) {
                return k;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const auto cell = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
        return cell ? child(PixelGrid::readingIndex(*cell)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return grid()->hasFocus() ? child(PixelGrid::readingIndex(grid()->current())) : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return row >= 0 && row < 8 && column >= 0 && column < 8 ? child(row * 8 + column) : nullptr;
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int column) const override { return QString::number(column + 1); }
    QString rowDescription(int row) const override {
        return row >= 0 && row < 8 ? grid()->rowCodeDescription(row) : QString();
    }
    int columnCount() const override { return 8; }
    int rowCount() const override { return 8; }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    mutable std::array<QAccessible::Id, CellCount> ids_{};
};

QAccessibleInterface* gridFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("PixelGrid") && object && object->isWidgetType()) {
        return new GridInterface(static_cast<PixelGrid*>(object));
    }
    return nullptr;
}

}  // namespace

void installPixelGridAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    (void)installed;
}

QAccessibleInterface* cellInterface(PixelGrid* grid, GridCell cell) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(grid);
    return face ? face->child(PixelGrid::readingIndex(cell)) : nullptr;
}
