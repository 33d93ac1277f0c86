// SPDX-License-Identifier: GPL-3.0-or-later
// About Tessaloop: the version, the authors, the licence with its text, and the version of Qt the game runs on.
#pragma once

#include <QDialog>

// A modal box over its parent, closed by Esc or by its button.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent);
};
