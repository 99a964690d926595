// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/StatusAnnouncer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFileInfo>
#include <QStringList>
#include <QWindow>

#include "commands/EditorState.h"
#include "core/ControlNames.h"
#include "core/Failure.h"
#include "core/IconList.h"
#include "core/Texts.h"

namespace {

bool sameFile(const KnownFile& a, const KnownFile& b) {
    return a.path == b.path && a.digest == b.digest;
}

// The entry `number` of the list when it holds the icon of `state` under its name.
bool entryHoldsTheIcon(const EditorState& state, int number) {
    if (number < 1 || number > state.zeilen.count()) {
        return false;
    }
    try {
        const EntryParts parts = splitEntry(state.zeilen.slot(number));
        return parts.name == state.name && parts.code == state.icon.codezeile;
    } catch (const Failure&) {
        return false;  // an entry without a valid "=" holds no icon
    }
}

// Screen readers hear a notification when it shows: a plain one, named by its text.
QAccessibleInterface* announcerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("StatusAnnouncer") && object && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

QString commandResult(const EditorState& before, const EditorState& after) {
    const int language = after.sprache;
    QStringList parts;
    const bool listChanged = before.zeilen.text() != after.zeilen.text();
    const bool fileChanged = !sameFile(before.listFile, after.listFile);
    const QString fileName = QFileInfo(after.listFile.path).fileName();
    const bool listIsNew = after.dateigeladen && !after.dateigeaendert &&
                           (listChanged || fileChanged || !before.dateigeladen);
    if (listIsNew && !listChanged && fileChanged && before.dateigeladen && after.listInFile) {
        parts << texts::resultListSaved.pick(language).arg(fileName);
    } else if (listIsNew) {
        parts << (after.listInFile && !fileName.isEmpty()
                      ? texts::resultListOpened.pick(language).arg(fileName).arg(
                            after.zeilen.count())
                      : texts::resultListRead.pick(language).arg(after.zeilen.count()));
    } else if (listChanged && entryHoldsTheIcon(after, after.nummer) &&
               !entryHoldsTheIcon(before, after.nummer)) {
        parts << texts::resultApplied.pick(language).arg(after.nummer).arg(after.name);
        return parts.join(QStringLiteral(". "));
    }
    // The code line as the window shows it: a delete clears the picture and its label.
    const bool iconChanged =
        before.icon.rows() != after.icon.rows() || before.icon.codeLabel != after.icon.codeLabel;
    if (iconChanged && after.icon.codeLabel == Icon::EmptyCode &&
        after.name == texts::resetName.pick(language)) {
        parts << texts::resultDeleted.pick(language);
    } else if (before.nummer != after.nummer || (iconChanged && before.name != after.name)) {
        parts << texts::resultLoaded.pick(language).arg(after.name, after.icon.codeLabel);
    } else if (iconChanged) {
        parts << texts::resultCodeLine.pick(language).arg(after.icon.codeLabel);
    }
    return parts.join(QStringLiteral(". "));
}

StatusAnnouncer::StatusAnnouncer(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    (void)installed;
    setObjectName(controlName(Control::statusAnnouncer));
    setFocusPolicy(Qt::NoFocus);
    hide();
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMs);
    // A coarse timer may end up to 5 % early, before the reader has caught up.
    settle_.setTimerType(Qt::PreciseTimer);
    connect(&settle_, &QTimer::timeout, this, &StatusAnnouncer::tell);
    const auto focusMoved = [this] {
        if (settle_.isActive()) {
            settle_.start();
        }
    };
    connect(qApp, &QApplication::focusChanged, this, focusMoved);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, focusMoved);
}

void StatusAnnouncer::announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    pending_ = text;
    settle_.start();
}

void StatusAnnouncer::tell() {
    setAccessibleName(pending_);
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&event);
    }
}
