// SPDX-License-Identifier: GPL-3.0-or-later
// The styled controls' painting: rounded shapes and gradients by state, text with a soft shadow, and haloed text.
#include "styles.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionComboBox>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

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

// The mark of the control the keys use: a white rounded frame just inside its edge, a shape and a lightness
// that no colour vision confuses with the red ring of two spikes that meet.
void DrawFocusFrame(QPainter &painter, const QRectF &box)
{
    constexpr qreal inset = 4, width = 3;
    painter.save();
    painter.setPen(QPen(Qt::white, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), control_radius - inset, control_radius - inset);
    painter.restore();
}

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

// A grey picture's pixels spread by each of `radii` pixels in every direction, as a round pen would spread them:
// each pixel takes the largest value within the disc around it. A fraction of a pixel in a radius blends the discs
// of the whole pixels either side, so that the rim stays soft.
std::vector<std::vector<uchar>> Spread(const std::vector<uchar> &alpha, int width, int height,
                                       std::initializer_list<qreal> radii)
{
    int reach = 0;
    for (qreal radius : radii)
        reach = std::max(reach, int(std::ceil(radius)));
    // Along the rows first: `along[w]` holds each pixel's largest value within w pixels to either side.
    std::vector<std::vector<uchar>> along(reach + 1);
    along[0] = alpha;
    for (int w = 1; w <= reach; ++w) {
        const std::vector<uchar> &narrower = along[w - 1];
        along[w].resize(alpha.size());
        for (int y = 0; y < height; ++y) {
            const uchar *__restrict from = narrower.data() + std::size_t(y) * width;
            uchar *__restrict to = along[w].data() + std::size_t(y) * width;
            if (width < 2) {
                std::copy_n(from, width, to);
                continue;
            }
            to[0] = std::max(from[0], from[1]);
            for (int x = 1; x < width - 1; ++x)
                to[x] = std::max(std::max(from[x - 1], from[x]), from[x + 1]);
            to[width - 1] = std::max(from[width - 2], from[width - 1]);
        }
    }
    // Then down the columns: the disc of radius r is, at each row dy away, a row reaching sqrt(r² - dy²).
    const auto disc = [&](int r) {
        std::vector<uchar> out(alpha.size(), 0);
        for (int dy = -r; dy <= r; ++dy) {
            const std::vector<uchar> &row_max = along[int(std::floor(std::sqrt(double(r * r - dy * dy)) + 0.25))];
            const int first = std::max(0, -dy), last = std::min(height, height - dy);
            if (first >= last)
                continue;
            const uchar *__restrict from = row_max.data() + std::size_t(first + dy) * width;
            uchar *__restrict to = out.data() + std::size_t(first) * width;
            const std::size_t count = std::size_t(last - first) * width;
            for (std::size_t i = 0; i < count; ++i)
                to[i] = std::max(to[i], from[i]);
        }
        return out;
    };
    std::vector<std::vector<uchar>> spread;
    for (qreal radius : radii) {
        const int whole = int(std::floor(radius));
        const int part = int((radius - whole) * 256);
        std::vector<uchar> inner = disc(whole);
        if (part > 0) {
            const std::vector<uchar> outer = disc(whole + 1);
            for (std::size_t i = 0; i < inner.size(); ++i)
                inner[i] = uchar(inner[i] + ((outer[i] - inner[i]) * part >> 8));
        }
        spread.push_back(std::move(inner));
    }
    return spread;
}

// Light text that must stay readable on a ground as light as itself: the soft shadow, then a dark halo around each
// letter, soft at its rim and solid next to the letter, then the letters. The halo grows with the letters and is
// never thinner than a pixel and a half on the screen beside them, so that it parts them from any ground. The
// letters are drawn once, as a grey picture of where they cover, which the shadow and the halo are then made from.

// How the halo and the shadow lie around letters of one font, in the picture's pixels.
struct HaloShape {
    qreal solid_radius = 0, soft_radius = 0;  // the solid halo and its soft rim, around each pixel of a letter
    std::array<QPoint, 9> shadow_at{};        // where the letters lie for the shadow: eight faintly, the last darker
    QMargins around;                          // how far past the letters' box the halo and the shadow reach
    int reach = 0;  // how far across from a letter's pixel the halo or the shadow may show it
};

HaloShape ShapeOf(const QFont &font, qreal pixels_per_unit, qreal shadow_radius, QPointF shadow_offset)
{
    const qreal em = font.pixelSize();
    const qreal solid = std::max(0.09 * em, 3 / pixels_per_unit);  // a pen's width: half of it lies outside
    const qreal soft = solid + std::max(0.07 * em, 2 / pixels_per_unit);
    HaloShape shape;
    shape.solid_radius = solid / 2 * pixels_per_unit;
    shape.soft_radius = soft / 2 * pixels_per_unit;
    const QPoint centre = (shadow_offset * pixels_per_unit).toPoint();
    for (int i = 0; i < 8; ++i) {
        const qreal a = 2 * M_PI * i / 8;
        shape.shadow_at[i] =
            centre + (QPointF(std::cos(a), std::sin(a)) * shadow_radius * 0.5 * pixels_per_unit).toPoint();
    }
    shape.shadow_at[8] = centre;
    const int spread = int(std::ceil(shadow_radius * 0.5 * pixels_per_unit));
    const int margin = int(std::ceil(shape.soft_radius)) + 2 + spread;
    shape.around = QMargins(margin - std::min(0, centre.x()), margin - std::min(0, centre.y()),
                            margin + std::max(0, centre.x()), margin + std::max(0, centre.y()));
    shape.reach = int(std::ceil(shape.soft_radius));
    for (QPoint at : shape.shadow_at)
        shape.reach = std::max(shape.reach, std::abs(at.x()));
    return shape;
}

// The part of a picture of `pixels` that letters taking `letters_box` (in units, `pixels_per_unit` pixels to one)
// cover with their halo and their shadow: only that part is drawn.
QRect LettersArea(QSize pixels, qreal pixels_per_unit, const QRectF &letters_box, const HaloShape &shape)
{
    return QRectF(letters_box.topLeft() * pixels_per_unit, letters_box.size() * pixels_per_unit)
               .toAlignedRect()
               .marginsAdded(shape.around)
           & QRect(QPoint(0, 0), pixels);
}

// The letters alone over `area`: a grey picture of how much of each pixel they cover.
QImage Cover(const QRect &area, qreal pixels_per_unit, const QRectF &box, const QString &text, const QFont &font)
{
    QImage letters(area.size(), QImage::Format_Alpha8);
    letters.fill(0);
    QPainter painter(&letters);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    painter.scale(pixels_per_unit, pixels_per_unit);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
    return letters;
}

// The columns [first, last) in which two grey pictures of one size differ; none where first >= last.
std::pair<int, int> ChangedColumns(const QImage &before, const QImage &after)
{
    const int width = after.width();
    int first = width, last = 0;
    for (int y = 0; y < after.height(); ++y) {
        const uchar *was = before.constScanLine(y), *is = after.constScanLine(y);
        if (std::memcmp(was, is, std::size_t(width)) == 0)
            continue;
        for (int x = 0; x < first; ++x)
            if (was[x] != is[x]) {
                first = x;
                break;
            }
        for (int x = width - 1; x >= last; --x)
            if (was[x] != is[x]) {
                last = x + 1;
                break;
            }
    }
    return {first, last};
}

// The columns [from, to) of `picture` made from `cover`, the letters' grey picture of the same size: the soft
// shadow, the halo's soft rim, the solid halo and the letters, laid over one another. A column shows only the
// letters within the shape's reach across, so only those are read.
void LayHaloedLetters(const QImage &cover, const HaloShape &shape, const QColor &colour, const QColor &halo,
                      QImage &picture, int from, int to)
{
    const int first = std::max(0, from - shape.reach), last = std::min(cover.width(), to + shape.reach);
    const int width = last - first, height = cover.height();
    std::vector<uchar> letters(std::size_t(width) * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(cover.constScanLine(y) + first, width, letters.begin() + std::size_t(y) * width);
    const std::vector<std::vector<uchar>> halos =
        Spread(letters, width, height, {shape.solid_radius, shape.soft_radius});
    const std::vector<uchar> &solid_halo = halos[0], &soft_halo = halos[1];

    // The shadow: the letters faintly at eight points around its offset, then darker at the offset itself, each
    // laid over the ones before.
    std::vector<float> shadow(letters.size(), 0), covered(letters.size());  // opacities, 0..1
    for (std::size_t i = 0; i < letters.size(); ++i)
        covered[i] = letters[i] / 255.0f;
    const auto lay = [&](QPoint by, int opacity) {
        const float share = opacity / 255.0f;
        const int left = std::max(0, by.x()), right = std::min(width, width + by.x());
        for (int y = std::max(0, by.y()); y < std::min(height, height + by.y()); ++y) {
            const float *__restrict from_row = covered.data() + std::size_t(y - by.y()) * width - by.x();
            float *__restrict to_row = shadow.data() + std::size_t(y) * width;
            for (int x = left; x < right; ++x)
                to_row[x] += (1 - to_row[x]) * (from_row[x] * share);
        }
    };
    for (int i = 0; i < 8; ++i)
        lay(shape.shadow_at[i], 28);
    lay(shape.shadow_at[8], 110);

    // Laid over one another, premultiplied: the shadow, the halo's soft rim, the solid halo, the letters.
    struct Paint {
        int red, green, blue;
    };
    const Paint halo_paint{halo.red(), halo.green(), halo.blue()};
    const Paint letter_paint{colour.red(), colour.green(), colour.blue()};
    const auto over = [](int &r, int &g, int &b, int &alpha, Paint paint, int opacity) {
        r = (paint.red * opacity + r * (255 - opacity)) / 255;
        g = (paint.green * opacity + g * (255 - opacity)) / 255;
        b = (paint.blue * opacity + b * (255 - opacity)) / 255;
        alpha = (255 * opacity + alpha * (255 - opacity)) / 255;
    };
    for (int y = 0; y < height; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(picture.scanLine(y)) + first;
        for (int x = from - first; x < to - first; ++x) {
            const std::size_t i = std::size_t(y) * width + x;
            int r = 0, g = 0, b = 0, alpha = int(shadow[i] * 255 + 0.5f);
            if (soft_halo[i]) {
                over(r, g, b, alpha, halo_paint, soft_halo[i] * 110 / 255);
                over(r, g, b, alpha, halo_paint, solid_halo[i]);
                if (letters[i])
                    over(r, g, b, alpha, letter_paint, letters[i]);
            }
            row[x] = qRgba(r, g, b, alpha);
        }
    }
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
    setFocusPolicy(Qt::TabFocus);  // reached by the keys; a click leaves the focus where it was
    setAutoDefault(true);          // Return and Enter press it, as Space does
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
    if (hasFocus())
        DrawFocusFrame(painter, box);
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
    setFocusPolicy(Qt::TabFocus);
    setFont(BoldFont(font(), 18));
}

// Space, Return and Enter open the list, the arrows and the page keys choose in it; a letter chooses no player
// whose name begins with it, and keeps the game's meaning.
void StyledComboBox::keyPressEvent(QKeyEvent *event)
{
    const bool letter = !event->text().isEmpty() && event->text().at(0).isPrint() && event->key() != Qt::Key_Space
                        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (letter) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        showPopup();
        return;
    }
    QComboBox::keyPressEvent(event);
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
    if (hasFocus() && !open)
        DrawFocusFrame(painter, box);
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
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (!letters_.Show(text(), scale_, pixels, ratio)) {
        if (ahead_.Show(text(), scale_, pixels, ratio))
            std::swap(letters_, ahead_);  // the letters shown before are where the next are drawn ahead
        else
            DrawLetters(letters_, text(), pixels, ratio);
    }
    painter.resetTransform();
    painter.drawImage(QPointF(letters_.at) / ratio, letters_.picture);
}

void ShadowLabel::DrawAhead(const QString &text)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (!CaptionsShown() || letters_.Show(text, scale_, pixels, ratio) || ahead_.Show(text, scale_, pixels, ratio))
        return;
    DrawLetters(ahead_, text, pixels, ratio);
}

// The letters, their halo and their shadow are drawn once for each text and size. A text in the same font over the
// same part of the label as the one `letters` held before, as a counter's next number, has its halo and its shadow
// made again only around the letters that changed.
void ShadowLabel::DrawLetters(Letters &letters, const QString &text, QSize pixels, qreal ratio) const
{
    const qreal pixels_per_unit = scale_ * ratio;
    const QRectF box(0, 0, width() / scale_, height() / scale_);
    const QRectF text_box = box.adjusted(label_padding, 0, -label_padding, 0);
    QRectF letters_box;
    const QFont letters_font = FittingFont(font(), text, text_box.size(), &letters_box);
    const HaloShape shape = ShapeOf(letters_font, pixels_per_unit, 5, {5, 5});
    const QRect area = LettersArea(pixels, pixels_per_unit, letters_box.translated(text_box.topLeft()), shape);
    QImage cover = area.isEmpty() ? QImage() : Cover(area, pixels_per_unit, text_box, text, letters_font);
    const bool same_ground = !letters.picture.isNull() && letters.scale == scale_ && letters.pixels == pixels
                             && letters.picture.devicePixelRatio() == ratio && letters.font == letters_font
                             && QRect(letters.at, letters.picture.size()) == area;
    if (same_ground) {
        const auto [first, last] = ChangedColumns(letters.cover, cover);
        if (first < last)
            LayHaloedLetters(cover, shape, light_green, halo_green, letters.picture, std::max(0, first - shape.reach),
                             std::min(area.width(), last + shape.reach));
    } else {
        letters.picture = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        if (!area.isEmpty())
            LayHaloedLetters(cover, shape, light_green, halo_green, letters.picture, 0, area.width());
        letters.picture.setDevicePixelRatio(ratio);
    }
    letters.cover = std::move(cover);
    letters.at = area.topLeft();
    letters.text = text;
    letters.font = letters_font;
    letters.scale = scale_;
    letters.pixels = pixels;
}

QFont FittingFont(QFont font, const QString &text, QSizeF box, QRectF *taken)
{
    // The text is laid out in units, the painter's scale aside, so that what fits in units fits at every scale. A
    // little room is kept on either side for the letters' overhang and the shadow.
    const QSizeF room(box.width() - 2 * fitting_room, box.height());
    for (int shrunk = 0;; ++shrunk) {
        const QRectF needed = QFontMetricsF(font).boundingRect(QRectF(QPointF(), box), Qt::AlignCenter, text);
        if (shrunk == 8 || (needed.width() <= room.width() && needed.height() <= room.height())) {
            if (taken)
                *taken = needed;
            return font;
        }
        const qreal shrink = std::min(room.width() / needed.width(), room.height() / needed.height());
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * std::min(shrink, 0.97)))));
    }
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
