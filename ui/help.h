// SPDX-License-Identifier: GPL-3.0-or-later
// How to play, in a few lines: the rule, the gestures, the keys, the slideshow and where a player's files are kept.
#pragma once

#include <QDialog>
#include <QKeySequence>

class AboutBox;
class QLabel;

// A key or a chord as the keyboards of the game's language print it: "Strg+Z", "Maj+Tab", "Intro". Qt's own
// translations name the keys; the game's, looked in first, name those that Qt's name otherwise than the keys read.
QString KeyName(const QKeySequence &keys);

// The line that tells a player who has found nothing yet how to begin, shown while their board is empty.
QString HowToBeginText();

// A modal box over the window, closed by Esc, by its button or by a click anywhere in it; its About button opens
// the About box over it.
class HelpBox : public QDialog {
    Q_OBJECT
public:
    HelpBox(QWidget *parent, const QString &data_folder);
    void ShowAbout();
    AboutBox *about() const { return about_; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    AboutBox *about_ = nullptr;
};
