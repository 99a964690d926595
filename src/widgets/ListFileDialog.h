// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>
#include <functional>

// Qt's file dialog, whose question before an existing file is replaced leaves out the files
// for which `asksItsOwn` is true: a memo database is written into, not replaced, and its save
// asks about that itself.
class ListFileDialog : public QFileDialog {
public:
    explicit ListFileDialog(QWidget* parent) : QFileDialog(parent) {}

    // Nothing (the default): the dialog asks about every existing file, as Qt's does.
    void setAsksItsOwn(std::function<bool(const QString&)> asksItsOwn) {
        asksItsOwn_ = std::move(asksItsOwn);
    }

    void accept() override;

private:
    std::function<bool(const QString&)> asksItsOwn_;
};
