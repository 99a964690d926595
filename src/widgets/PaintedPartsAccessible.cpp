// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "widgets/PaintedParts.h"

namespace {

PaintedParts* partsOf(QWidget* widget) {
    return dynamic_cast<PaintedParts*>(widget);
}

// One part: no object of its own, no children; its widget paints it.
class PartInterface : public QAccessibleInterface {
public:
    PartInterface(QWidget* owner, int part) : owner_(owner), part_(part) {}

    bool isValid() const override { return !owner_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return owner_ ? QAccessible::queryAccessibleInterface(owner_->parentWidget()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return owner_ ? partsOf(owner_)->partText(part_, t) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!owner_) {
            return {};
        }
        const QRect place = partsOf(owner_)->partRect(part_);
        return {owner_->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override {
        return owner_ ? partsOf(owner_)->partRole() : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!owner_) {
            state.invalid = true;
            return state;
        }
        state.readOnly = true;
        state.invisible = !owner_->isVisible();
        state.disabled = !owner_->isEnabled();
        return state;
    }

private:
    QPointer<QWidget> owner_;
    int part_;
};

// A widget with painted children: its own children, each painted child followed by its parts.
// The parts' interfaces live as long as this one.
class PartsParentInterface : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    ~PartsParentInterface() override {
        for (const Owner& owner : owners_) {
            for (const QAccessible::Id id : owner.parts) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    int childCount() const override {
        int count = QAccessibleWidget::childCount();
        for (const Owner& owner : owners()) {
            count += static_cast<int>(owner.parts.size());
        }
        return count;
    }
    QAccessibleInterface* child(int index) const override {
        int added = 0;  // parts before the own child looked at
        for (const Owner& owner : owners()) {
            const int after = owner.index + 1 + added;
            const int parts = static_cast<int>(owner.parts.size());
            if (index < after) {
                break;
            }
            if (index < after + parts) {
                return QAccessible::accessibleInterface(owner.parts[index - after]);
            }
            added += parts;
        }
        return QAccessibleWidget::child(index - added);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<Owner>& painted = owners();
        int added = 0;
        for (const Owner& owner : painted) {
            for (size_t k = 0; k < owner.parts.size(); ++k) {
                if (QAccessible::accessibleInterface(owner.parts[k]) == child) {
                    return owner.index + 1 + added + static_cast<int>(k);
                }
            }
            added += static_cast<int>(owner.parts.size());
        }
        const int own = QAccessibleWidget::indexOfChild(child);
        if (own < 0) {
            return own;
        }
        added = 0;
        for (const Owner& owner : painted) {
            if (own <= owner.index) {
                break;
            }
            added += static_cast<int>(owner.parts.size());
        }
        return own + added;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (const Owner& owner : owners()) {
            const QPoint point = owner.widget->mapFromGlobal(QPoint(x, y));
            for (size_t k = 0; k < owner.parts.size(); ++k) {
                if (partsOf(owner.widget)->partRect(static_cast<int>(k)).contains(point)) {
                    return QAccessible::accessibleInterface(owner.parts[k]);
                }
            }
        }
        return QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface* part(QWidget* widget, int part) const {
        for (const Owner& owner : owners()) {
            if (owner.widget == widget && part >= 0 && part < int(owner.parts.size())) {
                return QAccessible::accessibleInterface(owner.parts[part]);
            }
        }
        return nullptr;
    }

private:
    struct Owner {
        QPointer<QWidget> widget;
        int index = 0;  // among the own children
        std::vector<QAccessible::Id> parts;
    };

    // The painted children in their order, with their places among the own children; the
    // parts' interfaces are made when a painted child is first seen.
    const std::vector<Owner>& owners() const {
        std::vector<Owner> now;
        const int own = QAccessibleWidget::childCount();
        for (int k = 0; k < own; ++k) {
            QAccessibleInterface* face = QAccessibleWidget::child(k);
            auto* widget = face ? qobject_cast<QWidget*>(face->object()) : nullptr;
            PaintedParts* parts = widget ? partsOf(widget) : nullptr;
            if (!parts) {
                continue;
            }
            Owner owner{widget, k, {}};
            for (const Owner& known : owners_) {
                if (known.widget == widget) {
                    owner.parts = known.parts;
                }
            }
            for (int p = static_cast<int>(owner.parts.size()); p < parts->partCount(); ++p) {
                owner.parts.push_back(
                    QAccessible::registerAccessibleInterface(new PartInterface(widget, p)));
            }
            now.push_back(std::move(owner));
        }
        for (const Owner& known : owners_) {
            const bool kept = std::any_of(now.begin(), now.end(), [&known](const Owner& o) {
                return o.widget == known.widget;
            });
            for (const QAccessible::Id id : kept ? std::vector<QAccessible::Id>() : known.parts) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
        owners_ = std::move(now);
        return owners_;
    }

    mutable std::vector<Owner> owners_;
};

QAccessibleInterface* partsParentFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType()) {
        return nullptr;
    }
    for (QObject* child : object->children()) {
        if (child->isWidgetType() && partsOf(static_cast<QWidget*>(child))) {
            return new PartsParentInterface(static_cast<QWidget*>(object));
        }
    }
    return nullptr;
}

}  // namespace

void installPaintedPartsAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(partsParentFactory);
        return true;
    }();
    (void)installed;
}

QAccessibleInterface* partInterface(QWidget* owner, int part) {
    auto* parent = dynamic_cast<PartsParentInterface*>(
        QAccessible::queryAccessibleInterface(owner->parentWidget()));
    return parent ? parent->part(owner, part) : nullptr;
}

void announcePartName(QWidget* owner, int part) {
    if (!QAccessible::isActive()) {
        return;  // no one listens: the interfaces are not even made
    }
    if (QAccessibleInterface* face = partInterface(owner, part)) {
        QAccessibleEvent event(face, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
