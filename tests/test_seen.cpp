// SPDX-License-Identifier: GPL-3.0-or-later
// What every player sees: the keyboard's rings apart from the clash ring in every colour vision, no piece at home
// over a text, and the collection's numbers readable at every font size, its window beside the board.
#include "colour_measures.h"
#include "longest_texts.h"
#include "playing_fixture.h"
#include "model/solver.h"
#include "ui/board_picture.h"
#include "ui/collection_window.h"
#include "ui/drawing.h"
#include "ui/languages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListView>
#include <QScopeGuard>
#include <QPainter>
#include <QtTest>

#include <map>

using namespace tessaloop;
using namespace colour_measures;

namespace {

// A ring picture as drawn at one pixel to a unit, over a plain ground.
QImage OnGround(QSize size, void (*draw)(QImage &, qreal), QRgb ground)
{
    QImage ring(size, QImage::Format_ARGB32_Premultiplied);
    draw(ring, 1.0);
    QImage shown(size, QImage::Format_RGB32);
    shown.fill(ground);
    QPainter painter(&shown);
    painter.drawImage(0, 0, ring);
    return shown;
}

// The colours along a ring's middle line, once a degree round.
std::vector<QRgb> MiddleLine(const QImage &shown, QPointF middle, qreal radius)
{
    std::vector<QRgb> line;
    for (int degree = 0; degree < 360; ++degree) {
        const qreal a = qDegreesToRadians(degree + 0.5);
        line.push_back(shown.pixel(QPointF(middle.x() + radius * std::cos(a), middle.y() + radius * std::sin(a))
                                       .toPoint()));
    }
    return line;
}

// The inks of a line: each colour that fills at least a tenth of it (the blends at a dash's ends fill less).
std::vector<QRgb> Inks(const std::vector<QRgb> &line)
{
    std::map<QRgb, int> count;
    for (QRgb pixel : line)
        ++count[pixel];
    std::vector<QRgb> inks;
    for (auto [colour, n] : count)
        if (n * 10 >= int(line.size()))
            inks.push_back(colour);
    return inks;
}

// How often the line passes from one ink to another, round its whole.
int InkChanges(const std::vector<QRgb> &line, const std::vector<QRgb> &inks)
{
    std::vector<QRgb> only;
    for (QRgb pixel : line)
        if (std::find(inks.begin(), inks.end(), pixel) != inks.end())
            only.push_back(pixel);
    int changes = 0;
    for (std::size_t k = 0; k < only.size(); ++k)
        changes += only[k] != only[(k + 1) % only.size()];
    return changes;
}

qint64 Covered(const QRect &window, const QRect &board)
{
    const QRect both = window.intersected(board);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

// The least of the board a window of `size` covers anywhere on the screen, tried every 4 pixels.
qint64 LeastCovered(const QRect &screen, const QRect &board, QSize size)
{
    qint64 least = std::numeric_limits<qint64>::max();
    for (int y = screen.top(); y + size.height() <= screen.bottom() + 1; y += 4)
        for (int x = screen.left(); x + size.width() <= screen.right() + 1; x += 4)
            least = std::min(least, Covered(QRect(QPoint(x, y), size), board));
    return least;
}

// The rule of the collection's place, told by what it gives rather than how: whole on the screen, as large as it
// was asked or no smaller than its least; beside the game's window where either side has room for it whole; else
// covering no more of the board than its size would anywhere on the screen.
QString PlaceFault(const QRect &place, const QRect &screen, const QRect &game, const QRect &board, QSize size,
                   QSize least)
{
    const QSize asked = size.boundedTo(screen.size());
    if (!screen.contains(place))
        return QStringLiteral("off the screen");
    if (place.height() != asked.height() || place.width() > asked.width() || place.width() < least.width())
        return QStringLiteral("made %1 x %2").arg(place.width()).arg(place.height());
    const bool room = game.left() - screen.left() >= asked.width() || screen.right() - game.right() >= asked.width();
    if (room)
        return place.intersects(game) ? QStringLiteral("over the game's window though there is room beside it")
                                      : QString();
    const qint64 covered = Covered(place, board);
    const qint64 least_covered = std::min(LeastCovered(screen, board, place.size()), LeastCovered(screen, board, asked));
    return covered > least_covered ? QStringLiteral("covers %1 pixels of the board, where %2 would do")
                                         .arg(covered)
                                         .arg(least_covered)
                                   : QString();
}

QString Named(QRgb colour)
{
    return QColor(colour).name();
}

} // namespace

class SeenTest : public PlayingFixture {
    Q_OBJECT

private slots:
    void cleanup()
    {
        form.reset();
        language.reset();
    }
    void theKeyboardsRingsStayApartFromTheClashRing_data();
    void theKeyboardsRingsStayApartFromTheClashRing();
    void noPieceAtHomeCoversAText_data();
    void noPieceAtHomeCoversAText();
    void theCollectionsNumbersReadAtEveryFontSize_data();
    void theCollectionsNumbersReadAtEveryFontSize();
    void theCollectionsCellsGrowWithTheSystemFont();
    void theCollectionGoesBesideTheGameOrCoversLeastOfTheBoard_data();
    void theCollectionGoesBesideTheGameOrCoversLeastOfTheBoard();
    void theCollectionOpensBesideTheGameOrCoversLeastOfTheBoard();

private:
    QRectF InUnits(QRectF window) const
    {
        const QPointF origin = form->WindowRect(QRectF()).topLeft();
        return {(window.topLeft() - origin) / form->scale(), window.size() / form->scale()};
    }
    std::unique_ptr<GameLanguage> language;
};

// Every colour vision that lacks one kind of cone, on the two grounds the rings show on: the board and a piece.
void SeenTest::theKeyboardsRingsStayApartFromTheClashRing_data()
{
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<bool>("on_a_piece");
    const std::pair<const char *, Vision> visions[] = {{"protanopia", Vision::Protanopia},
                                                       {"deuteranopia", Vision::Deuteranopia},
                                                       {"tritanopia", Vision::Tritanopia}};
    for (auto [name, vision] : visions) {
        QTest::addRow("%s, on the board", name) << vision << false;
        QTest::addRow("%s, on a piece", name) << vision << true;
    }
}

// The rings as drawn, seen through each simulated vision: each ink of the keyboard's rings lies at least 20 apart
// from the clash ring's red in CIEDE2000. A difference of 1 to 2 is just seen with the two colours side by side; a
// ring is a small mark seen on its own, so the inks must differ as distinct colour names do, by 20 and more (red
// the amber ring that a deuteranope saw as the same olive came 16 apart). Their shapes differ as well: the clash ring is solid, the
// keyboard's are dashed, which any eye tells apart.
void SeenTest::theKeyboardsRingsStayApartFromTheClashRing()
{
    QFETCH(Vision, vision);
    QFETCH(bool, on_a_piece);
    Restart({});
    const QImage piece = form->Piece(1)->Picture();
    const QRgb ground = on_a_piece ? piece.pixel(piece.width() / 2, piece.height() * 7 / 20)  // its body, above the middle
                                   : form->grab(QRect(Shown({700, 340}), QSize(1, 1))).toImage().pixel(0, 0);

    const qreal clash_middle = error_circle_radius + error_circle_half_pen;
    const std::vector<QRgb> clash_line =
        MiddleLine(OnGround({error_circle_view_size, error_circle_view_size}, drawing::CollisionMarker, ground),
                   {clash_middle, clash_middle}, error_circle_radius);
    const std::vector<QRgb> clash_inks = Inks(clash_line);
    QCOMPARE(clash_inks.size(), std::size_t(1));
    QCOMPARE(InkChanges(clash_line, clash_inks), 0);

    const std::pair<int, void (*)(QImage &, qreal)> rings[] = {{focus_mark_size, drawing::FocusRing},
                                                               {slot_cursor_size, drawing::SlotRing}};
    for (auto [size, draw] : rings) {
        const std::vector<QRgb> line =
            MiddleLine(OnGround({size, size}, draw, ground), {size / 2.0, size / 2.0}, size / 2.0 - 6);
        const std::vector<QRgb> inks = Inks(line);
        for (QRgb ink : inks) {
            const double apart = DeltaE2000(Simulated(ink, vision), Simulated(clash_inks[0], vision));
            QVERIFY2(apart >= 20, qPrintable(QStringLiteral("the ring %1 across: %2 seen as %3, the clash ring's %4 "
                                                            "as %5, %6 apart")
                                                 .arg(size)
                                                 .arg(Named(ink), Named(Simulated(ink, vision)),
                                                      Named(clash_inks[0]), Named(Simulated(clash_inks[0], vision)))
                                                 .arg(apart, 0, 'f', 1)));
        }
        QVERIFY2(inks.size() >= 2, qPrintable(QStringLiteral("the ring %1 across is not dashed").arg(size)));
        QVERIFY2(InkChanges(line, inks) >= 16, qPrintable(QStringLiteral("the ring %1 across changes ink %2 times")
                                                              .arg(size)
                                                              .arg(InkChanges(line, inks))));
    }
}

void SeenTest::noPieceAtHomeCoversAText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "en_US";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("French") << "fr_FR";
    QTest::newRow("Spanish") << "es_ES";
}

// Every text beside the board, the notes at their longest in the language, where its label draws it: no opaque
// pixel of a piece at its home place lies on it, whatever the order the views stand in.
void SeenTest::noPieceAtHomeCoversAText()
{
    QFETCH(QString, locale);
    language = std::make_unique<GameLanguage>(QLocale(locale));
    Restart({});
    const QStringList lines = LongestProgressLines();
    const auto longest = [](QStringList texts) {
        return *std::max_element(texts.begin(), texts.end(),
                                 [](const QString &a, const QString &b) { return a.size() < b.size(); });
    };
    form->ProgressLabel->setText(QStringList{lines[0], longest(lines.mid(1, 3)), longest(lines.mid(4))}.join(u'\n'));
    form->PossibleLabel->setText(StillPossibleText(7188));

    std::vector<std::pair<QString, QRectF>> texts;  // in units
    for (QLabel *label : {form->ProgressLabel, form->PossibleLabel}) {
        const QRect drawn = QFontMetrics(label->font()).boundingRect(label->contentsRect(), int(label->alignment()),
                                                                       label->text());
        texts.emplace_back(label->text(), InUnits(drawn.translated(label->pos())));
    }
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
        if (button->isVisible())
            texts.emplace_back(button->text(), InUnits(button->geometry()));
    texts.emplace_back(form->PlayerSelectComboBox->currentText(), InUnits(form->PlayerSelectComboBox->geometry()));

    for (int piece = 1; piece <= piece_count; ++piece) {
        QCOMPARE(form->ViewPlace(piece), home_place(piece));
        const QImage picture = form->Piece(piece)->Picture();
        const qreal unit = qreal(piece_view_size) / picture.width();
        const Point home = home_place(piece);
        for (const auto &[text, rect] : texts) {
            // The picture's pixels that reach into the text's rectangle.
            const QRectF over = rect.translated(-home.x, -home.y);
            const int left = std::max(0, int(std::floor(over.left() / unit)));
            const int right = std::min(picture.width(), int(std::ceil(over.right() / unit)) + 1);
            const int top = std::max(0, int(std::floor(over.top() / unit)));
            const int bottom = std::min(picture.height(), int(std::ceil(over.bottom() / unit)) + 1);
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const QRectF pixel(home.x + x * unit, home.y + y * unit, unit, unit);
                    QVERIFY2(qAlpha(picture.pixel(x, y)) == 0 || !pixel.intersects(rect),
                             qPrintable(QStringLiteral("piece %1 covers \"%2\" at %3, %4")
                                            .arg(piece)
                                            .arg(text)
                                            .arg(pixel.x())
                                            .arg(pixel.y())));
                }
            }
        }
    }
}

// Cells at the system's font sizes, from small to the largest a desktop offers, found or still to find, chosen or
// under the pointer.
void SeenTest::theCollectionsNumbersReadAtEveryFontSize_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("state");
    for (int points : {8, 11, 14, 20, 28, 48, 72}) {
        QTest::addRow("%d points, still to find", points) << points << false << int(QStyle::State_Enabled);
        QTest::addRow("%d points, found", points) << points << true << int(QStyle::State_Enabled);
        QTest::addRow("%d points, still to find, chosen", points)
            << points << false << int(QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_HasFocus);
        QTest::addRow("%d points, found, under the pointer", points)
            << points << true << int(QStyle::State_Enabled | QStyle::State_MouseOver);
    }
}

// A cell drawn as the grid draws it: its number's letters lie whole inside the cell, below the picture, as large
// as the font draws them (or, in a font too large for the cell, as wide as the picture lets four digits be), and
// they read at 4.5:1 or more on the cell's ground.
void SeenTest::theCollectionsNumbersReadAtEveryFontSize()
{
    QFETCH(int, points);
    QFETCH(bool, found);
    QFETCH(int, state);
    static const std::vector<Solution> all = Solver().AllSolutions();
    Collection collection;
    collection.solutions.resize(1797);
    collection.solutions[1796].line = found ? 0 : -1;
    collection.solutions[1796].saved.solution = all[0];
    CollectionModel model;
    model.SetCollection(collection);
    CollectionDelegate delegate;
    const QModelIndex index = model.index(1796);
    QCOMPARE(model.NumberAt(index), 1797);

    QStyleOptionViewItem option;
    option.font = QApplication::font();
    option.font.setPointSize(points);
    option.palette = QApplication::palette();
    option.state = QStyle::State(state);
    const QColor ground = option.state & QStyle::State_Selected    ? option.palette.color(QPalette::Highlight)
                          : option.state & QStyle::State_MouseOver ? option.palette.color(QPalette::Midlight)
                                                                   : option.palette.color(QPalette::Base);
    const int margin = 40;
    option.rect = QRect(QPoint(margin, margin), delegate.sizeHint(option, index));
    QImage shown(option.rect.size() + 2 * QSize(margin, margin), QImage::Format_RGB32);
    shown.fill(option.palette.color(QPalette::Base));
    {
        QPainter painter(&shown);
        painter.setFont(option.font);  // as the grid's own painter starts
        painter.fillRect(option.rect, ground);
        delegate.paint(&painter, option, index);
    }

    // The letters: what differs from the ground below the picture, the focus frame's lines aside.
    const QSize picture = (QSizeF(BoardArea().size()) * CollectionDelegate::picture_scale).toSize();
    const QRect cell = option.rect;
    const QRect below(cell.left() + 1, cell.top() + CollectionDelegate::picture_padding + picture.height(),
                      cell.width() - 2, 0);
    QRect letters;
    double contrast = 0;
    for (int y = below.top(); y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            const bool frame = (option.state & QStyle::State_HasFocus)
                               && (x == cell.left() || x == cell.right() || y == cell.bottom());
            if (frame || pixel == ground.rgb() || pixel == option.palette.color(QPalette::Base).rgb())
                continue;
            letters |= QRect(x, y, 1, 1);
            contrast = std::max(contrast, Contrast(pixel, ground.rgb()));
        }
    }
    QVERIFY(!letters.isEmpty());
    QVERIFY2(cell.adjusted(1, 0, -1, -1).contains(letters),
             qPrintable(QStringLiteral("letters at %1, %2, %3 x %4 run out of the cell, %5 x %6")
                            .arg(letters.x() - cell.x())
                            .arg(letters.y() - cell.y())
                            .arg(letters.width())
                            .arg(letters.height())
                            .arg(cell.width())
                            .arg(cell.height())));
    const QRect whole = QFontMetrics(option.font).tightBoundingRect(QStringLiteral("1797"));
    if (whole.width() <= picture.width()) {
        QVERIFY2(letters.height() >= whole.height() - 1 && letters.width() >= whole.width() - 1,
                 qPrintable(QStringLiteral("letters %1 x %2, the font draws %3 x %4")
                                .arg(letters.width())
                                .arg(letters.height())
                                .arg(whole.width())
                                .arg(whole.height())));
    } else {
        QVERIFY2(letters.width() * 2 >= picture.width(), qPrintable(QString::number(letters.width())));
    }
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("the number reads at %1:1").arg(contrast, 0, 'f', 2)));
}

// The system's font made larger while the collection is open: its cells grow to the number's new room.
void SeenTest::theCollectionsCellsGrowWithTheSystemFont()
{
    Restart({});
    QTRY_VERIFY(form->solved_boards());
    Key(Qt::Key_C);
    QTRY_VERIFY(form->collection() && form->collection()->isVisible());
    QListView *grid = form->collection()->grid();
    QTRY_VERIFY(grid->visualRect(grid->model()->index(0, 0)).isValid());
    const int before = grid->visualRect(grid->model()->index(0, 0)).height();
    const QFont system = QApplication::font();
    QFont larger = system;
    larger.setPointSize(20);
    QApplication::setFont(larger);
    const auto restore = qScopeGuard([&] { QApplication::setFont(system); });
    const int numbers = QFontMetrics(larger).height() - QFontMetrics(system).height();
    QTRY_COMPARE(grid->visualRect(grid->model()->index(0, 0)).height(), before + numbers);
}

// Screens the game meets, with its window where a player may have put it.
void SeenTest::theCollectionGoesBesideTheGameOrCoversLeastOfTheBoard_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("game");
    QTest::addColumn<QRect>("board");
    QTest::addColumn<QRect>("expected");  // where it is beside the game's window
    const QSize size(940, 640), least(560, 300);
    const QRect wide(0, 0, 3840, 2400), desktop(0, 0, 1920, 1200), laptop(0, 0, 1366, 740), small(0, 0, 1280, 692);
    QTest::newRow("a wide screen: right of the game") << wide << QRect(304, 125, 1440, 892) << QRect(314, 167, 770, 396)
                                                      << QRect(QPoint(1744, 125), size);
    QTest::newRow("the game on the right: left of it") << desktop << QRect(1000, 100, 920, 580)
                                                       << QRect(1006, 130, 500, 260) << QRect(QPoint(60, 100), size);
    QTest::newRow("the game low on the right: left of it, up on the screen")
        << desktop << QRect(960, 700, 960, 600) << QRect(966, 730, 520, 270) << QRect(QPoint(20, 560), size);
    QTest::newRow("a desktop: beside the board") << desktop << QRect(304, 125, 1440, 892) << QRect(314, 167, 770, 396)
                                                 << QRect();
    QTest::newRow("a laptop") << laptop << QRect(0, 0, 1366, 740) << QRect(41, 10, 730, 376) << QRect();
    QTest::newRow("the smallest screen") << small << QRect(0, 0, 1280, 692) << QRect(72, 8, 616, 318) << QRect();
    QTest::newRow("a second screen to the right")
        << QRect(1920, 0, 1280, 692) << QRect(1920, 0, 1280, 692) << QRect(1992, 8, 616, 318) << QRect();
    QTest::newRow("a screen smaller than the window") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600)
                                                      << QRect(20, 10, 380, 200) << QRect();
}

void SeenTest::theCollectionGoesBesideTheGameOrCoversLeastOfTheBoard()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, game);
    QFETCH(QRect, board);
    QFETCH(QRect, expected);
    const QSize size(940, 640), least(560, 300);
    const QRect place = CollectionPlace(screen, game, board, size, least);
    if (!expected.isNull())
        QCOMPARE(place, expected);
    const QString fault = PlaceFault(place, screen, game, board, size, least);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The collection opened with its key, on the screen the test runs on (each of tests/screens): where its rule puts
// it, never over the game's window where there is room beside it.
void SeenTest::theCollectionOpensBesideTheGameOrCoversLeastOfTheBoard()
{
    Restart({});
    QTRY_VERIFY(form->solved_boards());
    const QSize asked = CollectionWindow().size();
    Key(Qt::Key_C);
    QTRY_VERIFY(form->collection() && form->collection()->isVisible());
    const QRect screen = form->screen()->availableGeometry();
    const QRect board = form->WindowRect(BoardArea()).translated(form->mapToGlobal(QPoint()));
    const QRect place = form->collection()->frameGeometry();
    qInfo("screen %dx%d, game at %d,%d %dx%d, collection at %d,%d %dx%d", screen.width(), screen.height(),
          form->frameGeometry().x(), form->frameGeometry().y(), form->frameGeometry().width(),
          form->frameGeometry().height(), place.x(), place.y(), place.width(), place.height());
    const QString fault = PlaceFault(place, screen, form->frameGeometry(), board, asked,
                                     form->collection()->minimumSizeHint());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(SeenTest)
#include "test_seen.moc"
