// SPDX-License-Identifier: GPL-3.0-or-later
// The game's styled controls: gradient buttons and drop-down list, shadow-text labels, a round picture.
#pragma once

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

class QPainter;

// What every styled control shares: it is drawn in the game's units, however large the window shows it.
class Scaled {
public:
    virtual ~Scaled() = default;
    virtual void SetScale(qreal scale) { scale_ = scale; }  // window pixels to one unit

    // Captions are drawn once the game's window is shown: until then no letter is measured.
    static void ShowCaptions() { captions_shown_ = true; }
    static bool CaptionsShown() { return captions_shown_; }

protected:
    // Scales the painter to the game's units and gives the control's box in them.
    QRectF UnitsBox(QPainter &painter, const QWidget *control) const;
    qreal scale_ = 1;

private:
    static inline bool captions_shown_ = false;
};

// A push button with rounded corners, a state gradient and bold shadowed text, framed while it has the focus.
class StyledButton : public QPushButton, public Scaled {
public:
    StyledButton(QWidget *parent, const QString &name, const QString &caption);

    // The font a caption is drawn in, in units: the button's, made smaller where the caption would come nearer
    // than caption_room units to the button's edges.
    QFont CaptionFont(const QString &caption) const;
    static constexpr qreal caption_room = 4;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The player selector: the buttons' look, with its own text colours.
class StyledComboBox : public QComboBox, public Scaled {
public:
    StyledComboBox(QWidget *parent, const QString &name);
    void SetScale(qreal scale) override;  // the open list's entries grow and shrink with it
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void StyleList();  // the open list is made when first opened, and styled then
    bool list_made_ = false;
};

// The font, no larger than `font`, in which `text` fits a box of `box` units: smaller where it would not fit. The
// box the text then takes, centred in it, is put in `taken`.
QFont FittingFont(QFont font, const QString &text, QSizeF box, QRectF *taken = nullptr);

// A label on a silver rounded ground with bold light-green text, each letter ringed by a dark halo that keeps it
// readable on any ground, and a soft shadow; the text is made smaller where it would not fit the label.
class ShadowLabel : public QLabel, public Scaled {
public:
    ShadowLabel(QWidget *parent, const QString &name, int text_pixels);
    void SetGround(const QColor &ground);
    QColor Ground() const { return ground_; }
    // Draws ahead, while the label rests, the letters of a text it is about to show (the slideshow's next counter
    // and date): showing it then only lays them down. Forgotten on ForgetAhead, or when another is drawn ahead.
    void DrawAhead(const QString &text);
    void ForgetAhead() { ahead_ = {}; }
    bool DrawnAhead(const QString &text) const { return ahead_.text == text && !ahead_.picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Letters {
        QImage picture;  // the text with its halo and shadow, of the part of the label they cover
        QImage cover;    // the letters alone there: how much of each pixel they cover
        QPoint at;       // where that part lies, in the label's pixels
        QString text;
        QFont font;      // the label's font as the text was fitted to it
        qreal scale = 0;
        QSize pixels;
        bool Show(const QString &shown, qreal scale_now, QSize pixels_now, qreal ratio) const
        {
            return text == shown && scale == scale_now && pixels == pixels_now && picture.devicePixelRatio() == ratio;
        }
    };
    void DrawLetters(Letters &letters, const QString &text, QSize pixels, qreal ratio) const;

    QColor ground_;
    Letters letters_;  // as last shown
    Letters ahead_;    // drawn ahead for a text about to be shown
};

// A few words in small bold brown on the window's own ground; they only show, and let the pointer pass.
class NoteLabel : public QLabel, public Scaled {
public:
    NoteLabel(QWidget *parent, const QString &name);
    void SetScale(qreal scale) override;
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
