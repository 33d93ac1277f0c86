// SPDX-License-Identifier: GPL-3.0-or-later
// The styled controls' painting: rounded shapes and gradients by state, text drawn as paths with a soft shadow.
#include "styles.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionComboBox>

#include <cmath>

namespace {

const QColor dark_grey(64, 64, 64);
const QColor brown(133, 106, 86);
const QColor hover_glow(149, 122, 102);
const QColor pressed_glow(0, 64, 128);
const QColor pressed_deep(0, 0, 64);
const QColor light_green(192, 220, 192);
const QColor pale_lavender(230, 230, 255);
const QColor silver(192, 192, 192);
const QColor ink_brown(88, 64, 48);
const QColor halo_green(10, 36, 18);  // the labels' halo: a green so deep it is nearly black
constexpr qreal control_radius = 12;
constexpr qreal label_radius = 10;
constexpr qreal label_padding = 16;  // units between a label's edge and its text
constexpr qreal fitting_room = 8;    // units kept free on either side of a text made smaller to fit it

enum class State { Normal, Hover, Pressed };

// The background of a button or the selector: linear when resting, a glow from the bottom centre otherwise.
QBrush StateBrush(const QRectF &box, State state)
{
    if (state == State::Normal) {
        QLinearGradient gradient(box.topLeft(), box.bottomLeft());
        gradient.setColorAt(0, dark_grey);
        gradient.setColorAt(1, brown);
        return gradient;
    }
    QRadialGradient gradient(QPointF(box.center().x(), box.bottom()), box.width() / 2);
    gradient.setColorAt(0, state == State::Hover ? hover_glow : pressed_glow);
    gradient.setColorAt(1, state == State::Hover ? dark_grey : pressed_deep);
    return gradient;
}

// Text with a soft shadow: the shadow is the text drawn faintly at points spread over the shadow's radius around
// its offset, so that it fades out, then once more darker at the offset itself; the text goes on top.
void DrawShadowedText(QPainter &painter, const QRectF &box, const QString &text, const QFont &font, const QColor &colour,
                      qreal shadow_radius, QPointF shadow_offset, Qt::Alignment alignment)
{
    painter.save();
    painter.setFont(font);
    const QRectF shadow = box.translated(shadow_offset);
    painter.setPen(QColor(0, 0, 0, 28));
    constexpr int around = 8;
    for (int i = 0; i < around; ++i) {
        const qreal a = 2 * M_PI * i / around;
        painter.drawText(shadow.translated(shadow_radius * 0.5 * std::cos(a), shadow_radius * 0.5 * std::sin(a)),
                         alignment, text);
    }
    painter.setPen(QColor(0, 0, 0, 110));
    painter.drawText(shadow, alignment, text);
    painter.setPen(colour);
    painter.drawText(box, alignment, text);
    painter.restore();
}

QFont BoldFont(QFont font, int pixels = 0)
{
    font.setBold(true);
    if (pixels > 0)
        font.setPixelSize(pixels);
    return font;
}

// The outlines of `text`'s lines, each centred in `box` as QPainter centres them.
QPainterPath CentredTextPath(const QRectF &box, const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const qreal height = lines.size() * metrics.height() + (lines.size() - 1) * metrics.leading();
    qreal baseline = box.center().y() - height / 2 + metrics.ascent();
    QPainterPath path;
    for (const QString &line : lines) {
        path.addText(box.center().x() - metrics.horizontalAdvance(line) / 2, baseline, font, line);
        baseline += metrics.height() + metrics.leading();
    }
    return path;
}

// Light text that must stay readable on a ground as light as itself: the soft shadow, then a dark halo around each
// letter, soft at its rim and solid next to the letter, then the letters. The halo grows with the letters and is
// never thinner than a pixel and a half on the screen beside them, so that it parts them from any ground.
void DrawHaloedText(QPainter &painter, const QRectF &box, const QString &text, const QFont &font, const QColor &colour,
                    const QColor &halo, qreal pixels_per_unit, qreal shadow_radius, QPointF shadow_offset)
{
    const QPainterPath letters = CentredTextPath(box, text, font);
    const qreal em = font.pixelSize();
    const qreal solid = std::max(0.09 * em, 3 / pixels_per_unit);  // the pen's width: half of it lies outside
    const qreal soft = solid + std::max(0.07 * em, 2 / pixels_per_unit);
    painter.save();
    painter.setPen(Qt::NoPen);
    const QPainterPath shadow = letters.translated(shadow_offset);
    constexpr int around = 8;
    for (int i = 0; i < around; ++i) {
        const qreal a = 2 * M_PI * i / around;
        painter.fillPath(shadow.translated(shadow_radius * 0.5 * std::cos(a), shadow_radius * 0.5 * std::sin(a)),
                         QColor(0, 0, 0, 28));
    }
    painter.fillPath(shadow, QColor(0, 0, 0, 110));
    QColor rim = halo;
    rim.setAlpha(110);
    painter.strokePath(letters, QPen(rim, soft, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(letters, QPen(halo, solid, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(letters, colour);
    painter.restore();
}

} // namespace

QRectF Scaled::UnitsBox(QPainter &painter, const QWidget *control) const
{
    painter.scale(scale_, scale_);
    return QRectF(0, 0, control->width() / scale_, control->height() / scale_);
}

StyledButton::StyledButton(QWidget *parent, const QString &name, const QString &caption) : QPushButton(caption, parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setFont(BoldFont(font(), 16));
}

void StyledButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = UnitsBox(painter, this).adjusted(0.5, 0.5, -0.5, -0.5);
    const State state = isDown() ? State::Pressed : underMouse() ? State::Hover : State::Normal;
    QPainterPath shape;
    shape.addRoundedRect(box, control_radius, control_radius);
    painter.fillPath(shape, StateBrush(box, isEnabled() ? state : State::Normal));
    // A button that can do nothing now keeps its shape, faded, with its caption faint.
    if (!isEnabled())
        painter.fillPath(shape, QColor(236, 228, 216, 150));
    QColor caption = light_green;
    if (!isEnabled())
        caption.setAlpha(110);
    if (CaptionsShown())
        DrawShadowedText(painter, box, text(), CaptionFont(text()), caption, 2, {1, 1}, Qt::AlignCenter);
}

QFont StyledButton::CaptionFont(const QString &caption) const
{
    const QSizeF box(width() / scale_ - 1, height() / scale_ - 1);
    return FittingFont(font(), caption, QSizeF(box.width() + 2 * (fitting_room - caption_room), box.height()));
}

StyledComboBox::StyledComboBox(QWidget *parent, const QString &name) : QComboBox(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setFont(BoldFont(font(), 18));
}

void StyledComboBox::showPopup()
{
    list_made_ = true;
    StyleList();
    QComboBox::showPopup();
}

// The open list in the selector's colours: its pale lavender entries on the selector's dark grey, whichever
// ground the style paints a list entry on (a list's base, or a menu's window), in the selector's letters.
void StyledComboBox::StyleList()
{
    QPalette list = view()->palette();
    list.setColor(QPalette::Base, dark_grey);
    list.setColor(QPalette::Window, dark_grey);
    list.setColor(QPalette::Text, pale_lavender);
    list.setColor(QPalette::WindowText, pale_lavender);
    list.setColor(QPalette::ButtonText, pale_lavender);
    list.setColor(QPalette::Highlight, brown);
    list.setColor(QPalette::HighlightedText, Qt::white);
    view()->setPalette(list);
    view()->setFont(BoldFont(font(), qRound(18 * scale_)));
}

void StyledComboBox::SetScale(qreal scale)
{
    Scaled::SetScale(scale);
    if (list_made_)
        StyleList();
}

void StyledComboBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = UnitsBox(painter, this).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool open = view()->isVisible();
    const State state = open ? State::Pressed : underMouse() ? State::Hover : State::Normal;
    QPainterPath shape;
    shape.addRoundedRect(box, control_radius, control_radius);
    painter.fillPath(shape, StateBrush(box, state));

    const QColor text_colour = state == State::Hover ? QColor(Qt::white) : pale_lavender;
    const qreal arrow_x = box.right() - 28;
    QPainterPath arrow;
    arrow.moveTo(arrow_x - 7, box.center().y() - 4);
    arrow.lineTo(arrow_x + 7, box.center().y() - 4);
    arrow.lineTo(arrow_x, box.center().y() + 5);
    arrow.closeSubpath();
    painter.fillPath(arrow.translated(1, 1), QColor(0, 0, 0, 140));
    painter.fillPath(arrow, text_colour);

    if (CaptionsShown())
        DrawShadowedText(painter, box.adjusted(18, 0, -50, 0), currentText(), font(), text_colour, 2, {1, 1},
                         Qt::AlignLeft | Qt::AlignVCenter);
}

ShadowLabel::ShadowLabel(QWidget *parent, const QString &name, int text_pixels) : QLabel(parent), ground_(silver)
{
    setObjectName(name);
    setFont(BoldFont(font(), text_pixels));
}

void ShadowLabel::SetGround(const QColor &ground)
{
    ground_ = ground;
    update();
}

void ShadowLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = UnitsBox(painter, this);
    QPainterPath shape;
    shape.addRoundedRect(box, label_radius, label_radius);
    painter.fillPath(shape, ground_);
    if (!CaptionsShown())
        return;
    const QRectF text_box = box.adjusted(label_padding, 0, -label_padding, 0);
    DrawHaloedText(painter, text_box, text(), FittingFont(font(), text(), text_box.size()), light_green, halo_green,
                   scale_, 5, {5, 5});
}

QFont FittingFont(QFont font, const QString &text, QSizeF box)
{
    // The text is laid out in units, the painter's scale aside, so that what fits in units fits at every scale. A
    // little room is kept on either side for the letters' overhang and the shadow.
    const QSizeF room(box.width() - 2 * fitting_room, box.height());
    for (int tries = 0; tries < 8; ++tries) {
        const QSizeF needed = QFontMetricsF(font).boundingRect(QRectF(QPointF(), box), Qt::AlignCenter, text).size();
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
        const qreal shrink = std::min(room.width() / needed.width(), room.height() / needed.height());
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * std::min(shrink, 0.97)))));
    }
    return font;
}

NoteLabel::NoteLabel(QWidget *parent, const QString &name) : QLabel(parent)
{
    setObjectName(name);
    setFont(BoldFont(font(), 14));
    QPalette ink = palette();
    ink.setColor(QPalette::WindowText, ink_brown);
    setPalette(ink);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NoteLabel::SetScale(qreal scale)
{
    Scaled::SetScale(scale);
    setFont(BoldFont(font(), qRound(14 * scale)));
}

CircleImage::CircleImage(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
}

void CircleImage::SetPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

void CircleImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(rect()));
    painter.setClipPath(circle);
    painter.drawPixmap(rect(), picture_);
}
