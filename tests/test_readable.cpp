// SPDX-License-Identifier: GPL-3.0-or-later
// The congratulation, the slideshow's texts and the date stay readable on every ground and at every scale: measured
// from the drawn pixels, a dark halo parts the light-green letters from the ground around them.
#include "colour_measures.h"
#include "ui/styles.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

const QColor letters(192, 220, 192);  // the labels' light green
const QColor silver(192, 192, 192);
const QColor slideshow_brown(133, 106, 86);

using colour_measures::Contrast;
using colour_measures::Luminance;

// A pixel of the letters themselves: their light green whole, not its blend with what lies around them.
bool IsLetter(QRgb pixel)
{
    return std::abs(qRed(pixel) - letters.red()) <= 8 && std::abs(qGreen(pixel) - letters.green()) <= 8
        && std::abs(qBlue(pixel) - letters.blue()) <= 8;
}

// The weakest edge of the letters. Along each row and each column, at every end of a run of letter pixels, the
// halo is the darkest pixel within `reach` of it, whichever way: an edge met at a slant, a row running along a
// stroke's side or the narrow corner of a letter's hole still finds the halo beside it. Its contrast with the
// letters and with the ground are the edge's.
struct Edges {
    int count = 0;
    double letters_halo = std::numeric_limits<double>::infinity();
    double halo_ground = std::numeric_limits<double>::infinity();
    QPoint weakest_letters_halo, weakest_halo_ground;  // the letter pixel of each weakest edge
};

Edges MeasureEdges(const QImage &shot, QRgb ground, int reach)
{
    Edges edges;
    const auto edge = [&](QPoint from) {
        QPoint darkest(-1, -1);
        double least = 2;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint at = from + QPoint(dx, dy);
                if (!shot.rect().contains(at) || IsLetter(shot.pixel(at)))
                    continue;
                const double luminance = Luminance(shot.pixel(at));
                if (luminance < least) {
                    least = luminance;
                    darkest = at;
                }
            }
        }
        if (darkest.x() < 0)
            return;
        ++edges.count;
        const double inner = Contrast(shot.pixel(from), shot.pixel(darkest));
        const double outer = Contrast(shot.pixel(darkest), ground);
        if (inner < edges.letters_halo) {
            edges.letters_halo = inner;
            edges.weakest_letters_halo = from;
        }
        if (outer < edges.halo_ground) {
            edges.halo_ground = outer;
            edges.weakest_halo_ground = from;
        }
    };
    // Each run's two ends, across the rows and down the columns.
    for (QPoint along : {QPoint(1, 0), QPoint(0, 1)}) {
        const QPoint across(along.y(), along.x());
        const int lines = along.x() ? shot.height() : shot.width();
        const int length = along.x() ? shot.width() : shot.height();
        for (int line = 0; line < lines; ++line) {
            const QPoint start = across * line;
            for (int i = 0; i < length; ++i) {
                const QPoint at = start + along * i;
                if (!IsLetter(shot.pixel(at)))
                    continue;
                if (i == 0 || i + 1 == length || !IsLetter(shot.pixel(at - along))
                    || !IsLetter(shot.pixel(at + along)))
                    edge(at);
            }
        }
    }
    return edges;
}

} // namespace

class ReadableTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Scaled::ShowCaptions(); }
    void lettersStandApartFromTheGround_data();
    void lettersStandApartFromTheGround();
    void aChangedTextLooksAsIfDrawnAfresh_data();
    void aChangedTextLooksAsIfDrawnAfresh();
};

void ReadableTest::lettersStandApartFromTheGround_data()
{
    QTest::addColumn<int>("text_pixels");  // the label's letters at scale 1, as the window makes it
    QTest::addColumn<QSizeF>("units");     // the label's size in units, as the window places it
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QColor>("ground");
    // The least contrast between the halo and the ground. Against silver the letters' own light green is nearly
    // lost (1.23:1), so the halo alone parts them from it. The slideshow's brown is dark itself: even black
    // reaches only 4.19:1 with it, while the light green already stands at 3.4:1 on it; there the halo stands out
    // from the brown as large text must (3:1), and parts the letters from it.
    QTest::addColumn<double>("halo_ground");

    const QSizeF output(1424, 94), date(424, 64);
    const QString congratulation = QStringLiteral("Congratulations. You have solved the puzzle.");
    const QString stamp = QStringLiteral("2026-12-14   10:05");
    const QString counter = QStringLiteral("17 from 1641 (total 1641 variants of solution exists)");
    QTest::newRow("congratulation, scale 1") << 50 << output << congratulation << 1.0 << silver << 4.5;
    QTest::newRow("congratulation, scale 2") << 50 << output << congratulation << 2.0 << silver << 4.5;
    QTest::newRow("congratulation, laptop") << 50 << output << congratulation << 0.86 << silver << 4.5;
    QTest::newRow("date, scale 1") << 30 << date << stamp << 1.0 << silver << 4.5;
    QTest::newRow("date, scale 2") << 30 << date << stamp << 2.0 << silver << 4.5;
    QTest::newRow("date, laptop") << 30 << date << stamp << 0.86 << silver << 4.5;
    QTest::newRow("date, smallest window") << 30 << date << stamp << 0.5 << silver << 4.5;
    QTest::newRow("slideshow counter, scale 1") << 50 << output << counter << 1.0 << slideshow_brown << 3.0;
    QTest::newRow("slideshow date, scale 2") << 30 << date << stamp << 2.0 << slideshow_brown << 3.0;
}

void ReadableTest::lettersStandApartFromTheGround()
{
    QFETCH(int, text_pixels);
    QFETCH(QSizeF, units);
    QFETCH(QString, text);
    QFETCH(double, scale);
    QFETCH(QColor, ground);
    QFETCH(double, halo_ground);

    ShadowLabel label(nullptr, QStringLiteral("Label"), text_pixels);
    label.SetGround(ground);
    label.SetScale(scale);
    label.resize(qRound(units.width() * scale), qRound(units.height() * scale));
    label.setText(text);
    const QImage shot = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^a-z0-9]+"), "-");
    shot.save(QCoreApplication::applicationDirPath() + "/readable-" + name + ".png");

    // The ground as drawn, at the label's left, well clear of its text and its rounded corners.
    const QRgb drawn_ground = shot.pixel(qRound(4 * scale), shot.height() / 2);
    QCOMPARE(QColor(drawn_ground), ground);
    // The halo is looked for within a few pixels of the letters, more as they grow.
    const int reach = std::max(3, int(std::ceil(0.12 * text_pixels * scale)));
    const Edges edges = MeasureEdges(shot, drawn_ground, reach);
    qInfo("%s: letters-halo %.2f:1 at %d,%d; halo-ground %.2f:1 at %d,%d; over %d edges", QTest::currentDataTag(),
          edges.letters_halo, edges.weakest_letters_halo.x(), edges.weakest_letters_halo.y(), edges.halo_ground,
          edges.weakest_halo_ground.x(), edges.weakest_halo_ground.y(), edges.count);
    // The letters were found: edges enough for every one of them.
    QVERIFY2(edges.count >= 20 * text.size(), qPrintable(QString::number(edges.count)));
    QVERIFY2(edges.letters_halo >= 4.5, qPrintable(QString::number(edges.letters_halo, 'f', 2)));
    QVERIFY2(edges.halo_ground >= halo_ground, qPrintable(QString::number(edges.halo_ground, 'f', 2)));
}

// A label draws the halo and the shadow again only around the letters that changed since its last text: what it
// shows is, pixel for pixel, what a label showing the new text from the start shows.
void ReadableTest::aChangedTextLooksAsIfDrawnAfresh_data()
{
    QTest::addColumn<int>("text_pixels");
    QTest::addColumn<QSizeF>("units");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("ahead");  // a text drawn ahead while `before` shows, if any

    const QSizeF output(1424, 94), date(424, 64);
    const QString counter = QStringLiteral("%1 from 11188 (total 1641 variants of solution exists)");
    const QString none;
    QTest::newRow("counter's next number") << 50 << output << 1.0 << counter.arg(17) << counter.arg(18) << none;
    QTest::newRow("counter's next number, scale 2")
        << 50 << output << 2.0 << counter.arg(17) << counter.arg(18) << none;
    QTest::newRow("counter's next number, laptop")
        << 50 << output << 0.86 << counter.arg(1234) << counter.arg(1235) << none;
    QTest::newRow("counter gains a digit") << 50 << output << 1.0 << counter.arg(9) << counter.arg(10) << none;
    QTest::newRow("counter going back") << 50 << output << 1.0 << counter.arg(388) << counter.arg(387) << none;
    QTest::newRow("letters apart changed")
        << 50 << output << 1.0 << counter.arg(17) << counter.arg(47).replace("1641", "1644") << none;
    QTest::newRow("last letter") << 50 << output << 1.0 << counter.arg(5) << counter.arg(5).replace(")", "!") << none;
    QTest::newRow("same text") << 50 << output << 1.0 << counter.arg(17) << counter.arg(17) << none;
    QTest::newRow("date's next minute") << 30 << date << 1.0 << QStringLiteral("2026-12-14   10:05")
                                        << QStringLiteral("2026-12-14   10:06") << none;
    QTest::newRow("date, smallest window") << 30 << date << 0.5 << QStringLiteral("2026-12-14   10:05")
                                           << QStringLiteral("2027-01-01   00:00") << none;
    // Texts too long for the label are made smaller: one shrunk as much as the other, and one shrunk less.
    const QString long_text =
        QStringLiteral("%1 from 11188 (total 1641 variants of solution exists, and more besides)");
    QTest::newRow("shrunk to fit") << 50 << output << 1.0 << long_text.arg(17) << long_text.arg(18) << none;
    QTest::newRow("shrunk, then not") << 50 << output << 1.0 << long_text.arg(17) << counter.arg(17) << none;
    // The slideshow draws its next counter and date ahead while a board rests; the player may step elsewhere.
    QTest::newRow("next number drawn ahead") << 50 << output << 1.0 << counter.arg(17) << counter.arg(18)
                                             << counter.arg(18);
    QTest::newRow("next number drawn ahead, scale 2") << 50 << output << 2.0 << counter.arg(17) << counter.arg(18)
                                                      << counter.arg(18);
    QTest::newRow("another number drawn ahead") << 50 << output << 1.0 << counter.arg(17) << counter.arg(16)
                                                << counter.arg(18);
    QTest::newRow("next date drawn ahead") << 30 << date << 0.86 << QStringLiteral("2026-12-14   10:05")
                                           << QStringLiteral("2027-01-01   00:00")
                                           << QStringLiteral("2027-01-01   00:00");
}

void ReadableTest::aChangedTextLooksAsIfDrawnAfresh()
{
    QFETCH(int, text_pixels);
    QFETCH(QSizeF, units);
    QFETCH(double, scale);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, ahead);

    const auto make = [&] {
        auto label = std::make_unique<ShadowLabel>(nullptr, QStringLiteral("Label"), text_pixels);
        label->SetGround(slideshow_brown);
        label->SetScale(scale);
        label->resize(qRound(units.width() * scale), qRound(units.height() * scale));
        return label;
    };
    const auto changed = make();
    changed->setText(before);
    const QImage first = changed->grab().toImage();
    if (!ahead.isEmpty()) {
        changed->DrawAhead(ahead);
        QVERIFY(changed->DrawnAhead(ahead));
        QCOMPARE(changed->grab().toImage(), first);  // nothing drawn ahead shows before its text
    }
    changed->setText(after);
    const QImage shown = changed->grab().toImage();
    const auto fresh = make();
    fresh->setText(after);
    const QImage expected = fresh->grab().toImage();

    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown, expected);
    // The label did draw its first text, and a different text shows differently.
    QVERIFY(first != fresh->grab().toImage() || before == after);
}

QTEST_MAIN(ReadableTest)
#include "test_readable.moc"
