// TPuzzleGameForm: the game's one window.
#pragma once

#include <QWidget>

class TPuzzleGameForm : public QWidget {
    Q_OBJECT

public:
    explicit TPuzzleGameForm(QWidget *parent = nullptr);
};
