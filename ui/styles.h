// The game's styled controls: gradient buttons and drop-down list, shadow-text labels, a round picture.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

// A push button with rounded corners, a state gradient and bold shadowed text.
class StyledButton : public QPushButton {
public:
    StyledButton(QWidget *parent, const QString &name, const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The player selector: the buttons' look, with its own text colours.
class StyledComboBox : public QComboBox {
public:
    StyledComboBox(QWidget *parent, const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A label on a silver rounded ground with bold light-green text and a soft shadow.
class ShadowLabel : public QLabel {
public:
    ShadowLabel(QWidget *parent, const QString &name, int text_pixels);
    void SetGround(const QColor &ground);
    QColor Ground() const { return ground_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor ground_;
};

// A few words in small bold brown on the window's own ground; they only show, and let the pointer pass.
class NoteLabel : public QLabel {
public:
    NoteLabel(QWidget *parent, const QString &name);
};

// A picture shown inside a circle.
class CircleImage : public QWidget {
public:
    CircleImage(QWidget *parent, const QString &name);
    void SetPicture(const QPixmap &picture);
    const QPixmap &Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};
