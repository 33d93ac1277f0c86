// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen with two pixels to a point the pieces are drawn from the pictures made at twice the size, so
// they stay crisp, and they still agree with the model.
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

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hidpi.moc"
