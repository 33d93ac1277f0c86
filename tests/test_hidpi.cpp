// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen with two pixels to a point the pieces are drawn from the pictures made at twice the size, so
// they stay crisp, they still agree with the model, they take the pointer to the edges of what they show, and a
// smaller window draws them afresh.
#include "board_setup.h"
#include "game_folders.h"
#include "model/puzzle.h"
#include "ui/puzzle_game_main_unit.h"

#include <QtTest>

#include <cmath>

using namespace tessaloop;

class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void piecesUseTheDoubleSizePictures();
    void piecesAgreeWithTheModel();
    void aPressNearAnyEdgeOfAPieceTakesIt();
    void aSmallerWindowsPiecesAreDrawnAfresh();
};

void HighDensityTest::piecesUseTheDoubleSizePictures()
{
    GameFolders folders;
    TPuzzleGameForm form(StartupEnvironment{folders.executable, folders.home});
    form.show_message = [](MessageKind, const QString &) {};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatioF(), 2.0);
    for (int piece : {1, 6, 12, 13}) {
        const QImage &picture = form.Piece(piece)->Picture();
        QCOMPARE(picture.size(), QSize(400, 400));
        QCOMPARE(picture.devicePixelRatio(), 2.0);
    }
    // Unturned, the view shows the double-size picture pixel for pixel: nothing was enlarged.
    const QImage double_size = QImage(":/PART12@2x").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage &shown = form.Piece(12)->Picture();
    int differing = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            differing += std::abs(qAlpha(shown.pixel(x, y)) - qAlpha(double_size.pixel(x, y))) > 8;
    QVERIFY2(differing < 40, qPrintable(QString::number(differing)));
}

void HighDensityTest::piecesAgreeWithTheModel()
{
    GameFolders folders;
    TPuzzleGameForm form(StartupEnvironment{folders.executable, folders.home});
    form.show_message = [](MessageKind, const QString &) {};
    for (int piece = 1; piece <= 13; ++piece) {
        for (int angle = 0; angle < 360; angle += 60) {
            for (bool flipped : {false, true}) {
                ChangeBoard(form, [&](BoardState &board) {
                    board.piece_angle[piece] = angle;
                    board.piece_is_flipped[piece] = flipped;
                });
                const QImage &picture = form.Piece(piece)->Picture();
                const Corners spikes = PlacedSpikes(form.board(), piece);
                for (int k = 1; k <= 6; ++k) {
                    const int x = int(2 * (100 + 95 * std::cos(corner_angle(k))));
                    const int y = int(2 * (100 + 95 * std::sin(corner_angle(k))));
                    const int alpha = qAlpha(picture.pixel(x, y));
                    QVERIFY2(spikes[k] ? alpha > 200 : alpha < 40,
                             qPrintable(QStringLiteral("piece %1 at %2, corner %3").arg(piece).arg(angle).arg(k)));
                }
            }
        }
    }
}

// The pieces take the pointer where their pictures show them, to the edges: a press just inside the topmost,
// leftmost, bottommost and rightmost of what a piece's picture shows takes that piece, and one on a bare corner of
// its square does not.
void HighDensityTest::aPressNearAnyEdgeOfAPieceTakesIt()
{
    GameFolders folders;
    TPuzzleGameForm form(StartupEnvironment{folders.executable, folders.home});
    form.show_message = [](MessageKind, const QString &) {};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(form.ready());
    QTRY_VERIFY(!form.Board->paint_directly);  // after the first frame: the pieces take the pointer on their bodies
    QCOMPARE(form.scale(), 1.0);
    auto press = [&](int piece, QPoint in_view) {
        const QPoint at = form.Piece(piece)->mapTo(&form, in_view);
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, at);
        const int held = form.drag().held_piece;
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, at);
        while (form.MoveToNearestSlotAnimationTimer->isActive())
            form.MoveToNearestSlotAnimationTimerTimer();
        while (form.RotateToNearest60angleAnimationTimer->isActive())
            form.RotateToNearest60angleAnimationTimerTimer();
        return held;
    };
    for (int piece = 1; piece <= 13; ++piece) {
        const QImage &picture = form.Piece(piece)->Picture();
        QCOMPARE(picture.size(), QSize(400, 400));
        // The points of the view whose two by two screen pixels all show the piece: the body, in whole points.
        auto body = [&](int x, int y) {
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    if (qAlpha(picture.pixel(2 * x + dx, 2 * y + dy)) < 250)
                        return false;
            return true;
        };
        std::vector<QPoint> points;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (body(x, y))
                    points.emplace_back(x, y);
        QVERIFY(!points.empty());
        using Less = bool (*)(QPoint, QPoint);
        const std::pair<const char *, Less> edges[] = {
            {"top", [](QPoint a, QPoint b) { return a.y() < b.y(); }},
            {"left", [](QPoint a, QPoint b) { return a.x() < b.x(); }},
            {"bottom", [](QPoint a, QPoint b) { return a.y() > b.y(); }},
            {"right", [](QPoint a, QPoint b) { return a.x() > b.x(); }},
        };
        for (const auto &[edge, nearer] : edges) {
            const QPoint at = *std::min_element(points.begin(), points.end(), nearer);
            QVERIFY2(press(piece, at) == piece,
                     qPrintable(QStringLiteral("piece %1 pressed at %2,%3, near its %4 edge")
                                    .arg(piece).arg(at.x()).arg(at.y()).arg(edge)));
        }
        QVERIFY(qAlpha(picture.pixel(2, 2)) == 0);
        QCOMPARE(press(piece, QPoint(1, 1)), 0);
    }
}

// Made smaller, the window shows every piece drawn afresh for the screen pixels its view now has.
void HighDensityTest::aSmallerWindowsPiecesAreDrawnAfresh()
{
    GameFolders folders;
    TPuzzleGameForm form(StartupEnvironment{folders.executable, folders.home});
    form.show_message = [](MessageKind, const QString &) {};
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ChangeBoard(form, [](BoardState &board) {
        board.piece_angle[3] = 60;
        board.piece_is_flipped[9] = true;
    });
    for (int k = 1; k <= piece_count; ++k)
        form.Piece(k)->Picture();
    form.resize(1152, 688);
    QCOMPARE(form.scale(), 0.8);
    for (int k = 1; k <= piece_count; ++k) {
        QCOMPARE(form.Piece(k)->Picture().size(), QSize(320, 320));
        QVERIFY2(form.Piece(k)->Picture() == FreshPicture(form, k), qPrintable(QStringLiteral("piece %1").arg(k)));
    }
}

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hidpi.moc"
