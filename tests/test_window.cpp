// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: controls after start-up and in its first frame, the artwork against the model, the drawn views, the
// tray, the icon, the pictures and the name box's text at every scale.
#include "board_setup.h"
#include "game_folders.h"
#include "model/puzzle.h"
#include "model/solver.h"
#include "playing_fixture.h"
#include "store/board_file.h"
#include "ui/about.h"
#include "ui/artwork.h"
#include "ui/help.h"
#include "ui/puzzle_game_main_unit.h"

#include <QAbstractItemView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QtTest>

#include <cmath>

using namespace tessaloop;

namespace {

bool Opaque(const QImage &picture, double x, double y)
{
    return qAlpha(picture.pixel(int(std::floor(x)), int(std::floor(y)))) > 200;
}

bool Transparent(const QImage &picture, double x, double y)
{
    return qAlpha(picture.pixel(int(std::floor(x)), int(std::floor(y)))) < 40;
}

// The controls beside the board, its pieces and the players' controls, all in free space and shown from the start.
const QStringList added_controls{"UndoButton", "RedoButton", "HintButton", "HelpButton", "CollectionButton", "ProgressLabel",
                                 "PossibleLabel"};

} // namespace

class WindowTest : public PlayingFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startUpShowsExactlyTheListedControls();
    void theFirstFrameShowsTheWindowReadyToPlay();
    void theIconComesInTheSizesWindowManagersShow();
    void controlsStandWhereTheLayoutSays_data();
    void controlsStandWhereTheLayoutSays();
    void piecePicturesAgreeWithTheModel();
    void pieceThirteenLooksLikePieceTwelve();
    void restingPieceShowsItsArtworkAsBuilt();
    void currentPieceCarriesTheCentreMark();
    void boardIsTransparentAwayFromItsLines();
    void theBoardsPictureDrawnBesideTheFirstFrameIsItsOwn();
    void markerIsARing();
    void newGameSendsEveryPieceHome();
    void movePieceHomeKeepsTheTurn();
    void handCursors_data();
    void handCursors();
    void aboutBoxFromTheHelp();
    void stackingOrder();
    void writesAScreenshot();
    void missingPlayerFileIsReportedOnceShown();
    void solveSavesForThePlayer();
    void rimArcsRunWhereTheTableSays();
    void windowIsCentredWhenFirstShown();
    void theOpenPlayerListReads();
    void theDiagnosticsCaptionShowsInFull();
    void theWindowNeverHidesAControl();
    void everythingScalesWithTheWindow();
    void aResizedWindowsPiecesAreDrawnAfreshAtTheirNewSize();
    void theNameBoxsTextFollowsTheScale();
    void messagesWaitTheirTurn();
    void aCentredMessageStandsOverTheMiddleOfTheWindow();

private:
    template <typename Edit>
    void Change(Edit edit) { ChangeBoard(*form, edit); }

};

void WindowTest::init()
{
    Restart({});
}

void WindowTest::cleanup()
{
    form.reset();
    folders.reset();
}

void WindowTest::startUpShowsExactlyTheListedControls()
{
    QStringList visible;
    for (QWidget *child : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            visible << child->objectName();
    visible.sort();
    QStringList expected{"Board", "FlipButton", "NewGameButton", "ShowSavedSolutionsButton", "PlayerSelectComboBox"};
    for (int k = 1; k <= 13; ++k)
        expected << QStringLiteral("Piece%1").arg(k, 2, 10, QLatin1Char('0'));
    expected << added_controls;  // and what the game adds in the window's free space
    expected.sort();
    QCOMPARE(visible, expected);
    QCOMPARE(form->windowTitle(), QStringLiteral("Tessaloop"));
    QCOMPARE(form->size(), QSize(1440, 860));
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QStringLiteral("Player"));
    QCOMPARE(form->PlayerSelectComboBox->currentIndex(), 2);
    QVERIFY(!form->MoveToNearestSlotAnimationTimer->isActive());
    QCOMPARE(form->MoveToNearestSlotAnimationTimer->interval(), 30);
    QCOMPARE(form->RotateToNearest60angleAnimationTimer->interval(), 30);
    QCOMPARE(form->ShowSolutionsTimer->interval(), 1000);
    QVERIFY(messages.empty());
}

void WindowTest::controlsStandWhereTheLayoutSays_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Board") << "Board" << QRect(0, 0, 1000, 1000) << "";
    QTest::newRow("FlipButton") << "FlipButton" << QRect(768, 224, 132, 44) << "Flip";
    QTest::newRow("NewGameButton") << "NewGameButton" << QRect(928, 224, 132, 44) << "New game";
    QTest::newRow("ShowSavedSolutionsButton") << "ShowSavedSolutionsButton" << QRect(1096, 224, 224, 44)
                                              << "Show saved solutions";
    QTest::newRow("PlayerSelectComboBox") << "PlayerSelectComboBox" << QRect(704, 8, 720, 49) << "";
    QTest::newRow("AddDeletePlayerButton") << "AddDeletePlayerButton" << QRect(1292, 70, 132, 44) << "Add player";
    QTest::newRow("PlayerNameEdit") << "PlayerNameEdit" << QRect(704, 80, 584, 23) << "";
    QTest::newRow("OutputLabel") << "OutputLabel" << QRect(8, 504, 1424, 94) << "";
    QTest::newRow("DateLabel") << "DateLabel" << QRect(8, 616, 424, 64) << "";
    QTest::newRow("OutputImage") << "OutputImage" << QRect(776, 96, 300, 300) << "";
    QTest::newRow("ErrorCircleImage") << "ErrorCircleImage" << QRect(56, 392, 34, 34) << "";
    QTest::newRow("DebugLabel") << "DebugLabel" << QRect(16, 8, 63, 15) << "DebugLabel";
    QTest::newRow("Piece01 at home") << "Piece01" << QRect(0, 460, 200, 200) << "";
    QTest::newRow("Piece07 at home") << "Piece07" << QRect(1200, 460, 200, 200) << "";
    QTest::newRow("Piece13 at home") << "Piece13" << QRect(1000, 660, 200, 200) << "";
}

void WindowTest::controlsStandWhereTheLayoutSays()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    auto *control = form->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), caption);
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
}

// For every piece, turn and mirror, the drawn view is opaque about 95 px out wherever the model puts a spike,
// and transparent there where it puts none.
void WindowTest::piecePicturesAgreeWithTheModel()
{
    for (int piece = 1; piece <= 13; ++piece) {
        for (int angle = 0; angle < 360; angle += 60) {
            for (bool flipped : {false, true}) {
                Change([&](BoardState &board) {
                    board.piece_angle[piece] = angle;
                    board.piece_is_flipped[piece] = flipped;
                });
                const QImage &picture = form->Piece(piece)->Picture();
                const Corners spikes = PlacedSpikes(form->board(), piece);
                for (int k = 1; k <= 6; ++k) {
                    const double x = 100 + 95 * std::cos(corner_angle(k));
                    const double y = 100 + 95 * std::sin(corner_angle(k));
                    const QString where = QStringLiteral("piece %1 at %2%3, corner %4")
                                              .arg(piece).arg(angle).arg(flipped ? " mirrored" : "").arg(k);
                    if (spikes[k])
                        QVERIFY2(Opaque(picture, x, y), qPrintable(where + " should show a spike"));
                    else
                        QVERIFY2(Transparent(picture, x, y), qPrintable(where + " should be blunt"));
                }
            }
        }
        Change([&](BoardState &board) {
            board.piece_angle[piece] = 0;
            board.piece_is_flipped[piece] = false;
        });
    }
}

void WindowTest::pieceThirteenLooksLikePieceTwelve()
{
    for (int angle : {0, 120, -60}) {
        Change([&](BoardState &board) { board.piece_angle[12] = board.piece_angle[13] = angle; });
        QCOMPARE(form->Piece(13)->Picture(), form->Piece(12)->Picture());
    }
}

// An unturned, unmirrored piece shows its decoded artwork as it is; that must be, pixel for pixel, the picture the
// draw handler builds (piece 6 turns about a point of its own, which must not shift it).
void WindowTest::restingPieceShowsItsArtworkAsBuilt()
{
    for (int piece = 1; piece <= 13; ++piece) {
        DrawnView *view = form->Piece(piece);
        view->Redraw();
        const QImage shown = view->Picture();
        auto finished = std::exchange(view->finished_picture, nullptr);
        view->Redraw();
        QCOMPARE(shown, view->Picture());
        view->finished_picture = finished;
    }
    // A turned, a mirrored and a handled piece are built.
    Change([](BoardState &board) {
        board.piece_angle[3] = 60;
        board.piece_is_flipped[4] = true;
        board.current_piece = 5;
    });
    for (int piece : {3, 4, 5})
        QVERIFY(form->PieceAtRest(piece).isNull());
}

void WindowTest::currentPieceCarriesTheCentreMark()
{
    form->Piece(4)->Redraw();
    QCOMPARE(QColor(form->Piece(4)->Picture().pixel(100, 100)), QColor(0, 0, 255));
    // Pressed on its rim and turned by about 30 degrees: the current piece is shown at turn_angle, not at its
    // piece_angle.
    const QPoint centre = form->Piece(4)->pos() + QPoint(measure_centre, measure_centre);
    const double grip_angle = std::atan2(rim_grip.y(), rim_grip.x()) + M_PI / 6;
    const double radius = std::hypot(rim_grip.x(), rim_grip.y());
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, centre + rim_grip);
    QTest::mouseMove(form->windowHandle(),
                     centre + QPoint(qRound(radius * std::cos(grip_angle)), qRound(radius * std::sin(grip_angle))));
    QCOMPARE(form->board().current_piece, 4);
    QCOMPARE(form->board().piece_angle[4], 0);
    QVERIFY(std::abs(form->turn_angle() - 30) <= 1);
    const QImage &picture = form->Piece(4)->Picture();
    QCOMPARE(QColor(picture.pixel(100, 100)), QColor(Qt::white));
    QCOMPARE(QColor(picture.pixel(88, 100)), QColor(Qt::black));
    // Turned by 30 degrees, corner 2's spike of piece 4 now points along corner 2 + 30 degrees.
    const double a = corner_angle(2) + qDegreesToRadians(double(form->turn_angle()));
    QVERIFY(Opaque(picture, 100 + 95 * std::cos(a), 100 + 95 * std::sin(a)));
}

void WindowTest::boardIsTransparentAwayFromItsLines()
{
    const QImage &picture = form->Board->Picture();
    for (QPoint away : {QPoint(188, 130), QPoint(256, 210), QPoint(900, 900), QPoint(999, 0), QPoint(392, 250)})
        QCOMPARE(qAlpha(picture.pixel(away)), 0);
    QVERIFY(qAlpha(picture.pixel(188 + 50, 130)) > 0);    // slot 1's circle
    QCOMPARE(QColor(picture.pixel(392, 10 + 64)).rgb(), QColor(133, 106, 86).rgb());  // the rim below centre 3
    QVERIFY(qAlpha(picture.pixel(-16 + 64, 250)) > 200);   // arc 6, around a centre left of the view
}

// The board's picture drawn on another thread while the first frame was made is the very picture its view draws
// for itself.
void WindowTest::theBoardsPictureDrawnBesideTheFirstFrameIsItsOwn()
{
    QTRY_VERIFY(!form->Board->paint_directly);  // the picture was taken
    const QImage taken = form->Board->Picture();
    form->Board->Invalidate();
    const QImage &drawn = form->Board->Picture();
    QVERIFY(taken.cacheKey() != drawn.cacheKey());
    QCOMPARE(taken.size(), drawn.size());
    QCOMPARE(taken.devicePixelRatio(), drawn.devicePixelRatio());
    QCOMPARE(taken, drawn);
}

void WindowTest::markerIsARing()
{
    const QImage &picture = form->ErrorCircleImage->Picture();
    QCOMPARE(picture.size(), QSize(34, 34));
    QCOMPARE(qAlpha(picture.pixel(17, 17)), 0);
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(QColor(picture.pixel(17, 5)), QColor(255, 0, 0));
    QCOMPARE(QColor(picture.pixel(29, 17)), QColor(255, 0, 0));
}

void WindowTest::newGameSendsEveryPieceHome()
{
    Change([](BoardState &board) {
        for (int p = 1; p <= 13; ++p) {
            board.piece_angle[p] = 60 * p;
            board.piece_is_flipped[p] = p % 2;
            Seat(board, p, p);
        }
        board.current_piece = 3;
        board.current_slot = 3;
    });
    const BoardState &board = form->board();
    form->DebugLabel->setText("collision at slot 1 spike 2(111111) and slot 2 spike 6(111011)");
    form->ErrorCircleImage->show();
    form->NewGameButton->click();
    for (int p = 1; p <= 13; ++p) {
        QCOMPARE(form->Piece(p)->pos(), QPoint(home_place(p).x, home_place(p).y));
        QCOMPARE(board.piece_angle[p], 0);
        QVERIFY(!board.piece_is_flipped[p]);
        QCOMPARE(board.piece_slot_address[p], 0);
        QCOMPARE(board.slot_content[p], 0);
    }
    QCOMPARE(board.slot_spikes, SpikeTable{});
    QCOMPARE(board.current_piece, 0);
    QCOMPARE(board.current_slot, 3);  // a new game leaves it
    QVERIFY(form->DebugLabel->text().isEmpty());
    QVERIFY(!form->ErrorCircleImage->isVisible());
}

void WindowTest::movePieceHomeKeepsTheTurn()
{
    Change([](BoardState &board) {
        board.piece_angle[3] = 120;
        board.piece_is_flipped[3] = true;
        Seat(board, 3, 6);
    });
    const BoardState &board = form->board();
    form->MovePieceHome(3);
    QCOMPARE(form->Piece(3)->pos(), QPoint(400, 460));
    QCOMPARE(board.piece_angle[3], 120);
    QVERIFY(!board.piece_is_flipped[3]);
    QCOMPARE(board.piece_slot_address[3], 0);
    QCOMPARE(board.slot_content[6], 3);  // the caller empties or refills the slot

    const BoardState before = board;
    form->MovePieceHome(0);
    form->MovePieceHome(14);
    QCOMPARE(board.piece_slot_address, before.piece_slot_address);
}

// The hands are pictures with alpha, which every windowing system shows (Wayland's cannot show a one-bit cursor):
// the piece's cursor is the open hand's picture, its hot spot in the middle; on a screen of two device pixels to a
// pixel the hand is drawn at twice the size, with the same hot spot.
void WindowTest::handCursors_data()
{
    QTest::addColumn<QString>("hand");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("picture");
    QTest::newRow("open") << ":/HAND_GRABBER" << 1.0 << ":/HAND_GRABBER";
    QTest::newRow("closed") << ":/HAND_GRABBER_FIST" << 1.0 << ":/HAND_GRABBER_FIST";
    QTest::newRow("open, twice") << ":/HAND_GRABBER" << 2.0 << ":/HAND_GRABBER@2x";
    QTest::newRow("closed, twice") << ":/HAND_GRABBER_FIST" << 2.0 << ":/HAND_GRABBER_FIST@2x";
    QTest::newRow("closed, one and a half") << ":/HAND_GRABBER_FIST" << 1.5 << ":/HAND_GRABBER_FIST@2x";
}

void WindowTest::handCursors()
{
    QFETCH(QString, hand);
    QFETCH(qreal, ratio);
    QFETCH(QString, picture);
    const QCursor cursor = artwork::Cursor(hand, ratio);
    const QImage expected = QImage(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(16, 16));
    QCOMPARE(cursor.pixmap().size(), expected.size());
    QCOMPARE(cursor.pixmap().devicePixelRatio(), expected.width() / 32.0);
    QCOMPARE(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    if (ratio == 1.0 && hand == ":/HAND_GRABBER")
        QCOMPARE(form->Piece(1)->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 expected);
}

// The help's About button opens the About box over it: the project's version, the licence by name and its whole
// text, the authors, and the version of Qt the game runs on.
void WindowTest::aboutBoxFromTheHelp()
{
    form->HelpButtonClick();
    QTRY_VERIFY(form->Help && form->Help->isVisible());
    auto *button = form->Help->findChild<QPushButton *>("AboutButton");
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    AboutBox *about = form->Help->about();
    QVERIFY(about && about->isVisible());
    const QString text = about->findChild<QLabel *>()->text();
    QVERIFY2(text.contains("Tessaloop " TESSALOOP_VERSION), qPrintable(text));
    QVERIFY(text.contains("GPL-3.0-or-later"));
    QVERIFY(text.contains("Tessaloop developers"));
    QVERIFY(text.contains(QString("Qt %1").arg(qVersion())));
    QFile licence(TESSALOOP_LICENCE);
    QVERIFY(licence.open(QIODevice::ReadOnly));
    QCOMPARE(about->findChild<QPlainTextEdit *>("Licence")->toPlainText(), QString::fromUtf8(licence.readAll()));
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(!about->isVisible());
    QVERIFY(form->Help->isVisible());
    form->Help->reject();
}

void WindowTest::stackingOrder()
{
    const QObjectList children = form->children();
    auto index = [&](const char *name) { return children.indexOf(form->findChild<QWidget *>(name)); };
    const char *order[] = {"Board", "Piece01", "Piece13", "OutputImage", "OutputLabel", "ErrorCircleImage",
                           "DebugLabel", "DateLabel", "FlipButton", "NewGameButton", "ShowSavedSolutionsButton",
                           "AddDeletePlayerButton", "PlayerSelectComboBox", "PlayerNameEdit"};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QVERIFY2(index(order[i - 1]) < index(order[i]), order[i]);
}

// A picture of the whole window as a player sees it, for a look by eye: tessaloop-window.png in the build.
void WindowTest::writesAScreenshot()
{
    Change([](BoardState &board) {
        const int pieces[] = {5, 9, 2};
        for (int i = 0; i < 3; ++i) {
            Seat(board, pieces[i], i + 5);
            board.piece_angle[pieces[i]] = 60 * i;
        }
        board.current_piece = 9;
    });
    form->OutputLabel->setText(QString::fromStdString(congratulation_text));
    form->OutputLabel->show();
    form->DateLabel->setText("2024-03-07   09:05");
    form->DateLabel->show();
    form->ErrorCircleImage->move(ErrorCirclePlace(6, 2).x, ErrorCirclePlace(6, 2).y);
    form->ErrorCircleImage->show();
    form->ErrorCircleImage->raise();
    const QString path = QCoreApplication::applicationDirPath() + "/tessaloop-window.png";
    const QImage shot = form->grab().toImage();
    QVERIFY(shot.save(path));
    qInfo("window picture: %s", qPrintable(path));
    // What the picture must show: the marker's ring, the pieces' blue bodies, the current piece's mark, the
    // congratulation's silver ground and the buttons' dark top.
    const QPoint marker = form->ErrorCircleImage->geometry().center();
    QCOMPARE(QColor(shot.pixel(marker + QPoint(0, -12))), QColor(255, 0, 0));
    QCOMPARE(QColor(shot.pixel(slot_centre_x(5) + 30, slot_centre_y(5))), QColor(0, 0, 255));
    QCOMPARE(QColor(shot.pixel(slot_centre_x(6), slot_centre_y(6))), QColor(Qt::white));  // piece 9's mark
    QCOMPARE(QColor(shot.pixel(20, 550)), QColor(192, 192, 192));
    QVERIFY(qGray(shot.pixel(form->FlipButton->geometry().center().x(), form->FlipButton->y() + 3)) < 100);
}

void WindowTest::missingPlayerFileIsReportedOnceShown()
{
    cleanup();
    folders = std::make_unique<GameFolders>();
    GameFolders::Write(folders->data + "puzzle_game_players.txt", "2\nAnn\nBob\n");
    GameFolders::Write(folders->data + "Ann.txt", "");
    form = std::make_unique<TPuzzleGameForm>(StartupEnvironment{folders->executable, folders->home});
    form->show_message = [this](MessageKind kind, const QString &text) { messages.emplace_back(kind, text); };
    QVERIFY(messages.empty());  // not before the window is on screen
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTRY_COMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].first, MessageKind::CenteredError);
    QCOMPARE(messages[0].second, "Error: file not found:\n" + folders->data + "Bob.txt");
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Bob"));
    QCOMPARE(form->PlayerSelectComboBox->count(), 5);
}

// A solve hands the board to saving: the canonical form puts piece 12 in the lower slot, views included.
void WindowTest::solveSavesForThePlayer()
{
    Solution solution = *Solver().FirstCompletion(Solution{});
    std::swap(solution.piece_slot_address[12], solution.piece_slot_address[13]);
    std::swap(solution.piece_angle[12], solution.piece_angle[13]);
    form->clock = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5)); };
    PlaySolution(*form, solution);
    const BoardState &board = form->board();
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0], std::make_pair(MessageKind::Plain, QString("Solution saved.")));
    QVERIFY(form->OutputLabel->isVisible());
    QCOMPARE(form->OutputLabel->text(), QString("Congratulations. You have solved the puzzle."));
    QVERIFY(board.piece_slot_address[12] < board.piece_slot_address[13]);
    for (int p : {12, 13}) {
        const int slot = board.piece_slot_address[p];
        QCOMPARE(board.slot_content[slot], p);
        QCOMPARE(form->Piece(p)->pos(), QPoint(slot_left(slot), slot_top(slot)));
    }
    const QByteArray saved = GameFolders::Read(folders->data + "Player.txt");
    QCOMPARE(saved.count('\n'), 1);
    QVERIFY(saved.endsWith(";\"2024-03-07   09:05\"\n"));
}

// Each of the 19 rim arcs is drawn from its start angle to its end angle, counter-clockwise on screen, and no
// farther: points on its circle just past either end stay clear unless another arc or a slot circle passes there.
void WindowTest::rimArcsRunWhereTheTableSays()
{
    struct Arc { int centre; double start, end; };  // angles in multiples of pi
    const Arc arcs[] = {
        {1, -0.68, 0},   {2, -1, 0},      {3, -1, 0},       {4, -1, 0},       {5, -1, -0.35},   {6, -0.35, 0.35},
        {7, 0.68, 1},    {7, -1, -0.68},  {8, -0.68, 0.35}, {9, -0.35, 0.68}, {10, 0.68, 1},    {10, -1, -0.35},
        {11, 0.35, 1},   {11, -1, -0.68}, {12, 0, 0.68},    {13, 0, 1},       {14, 0, 1},       {15, 0, 1},
        {16, 0.35, 1},
    };
    auto point_at = [](const Arc &arc, double a) {
        const Point c = rim_centre(arc.centre);
        return QPointF(c.x + 64 * std::cos(a * M_PI), c.y - 64 * std::sin(a * M_PI));  // counter-clockwise on screen
    };
    auto covered = [&](QPointF q) {
        for (const Arc &arc : arcs) {
            const Point c = rim_centre(arc.centre);
            const double dx = q.x() - c.x, dy = -(q.y() - c.y);
            const double angle = std::atan2(dy, dx) / M_PI;
            if (std::abs(std::hypot(dx, dy) - 64) < 8 && angle >= arc.start - 0.01 && angle <= arc.end + 0.01)
                return true;
        }
        for (int s = 1; s <= 13; ++s)
            if (std::abs(std::hypot(q.x() - slot_centre_x(s), q.y() - slot_centre_y(s)) - 50) < 3)
                return true;
        return false;
    };
    const QImage &picture = form->Board->Picture();
    auto alpha = [&](QPointF q) {
        const QPoint p = q.toPoint();
        return QRect(0, 0, 1000, 1000).contains(p) ? qAlpha(picture.pixel(p)) : 0;
    };
    for (const Arc &arc : arcs) {
        const QString name = QStringLiteral("arc around rim centre %1 from %2 to %3").arg(arc.centre).arg(arc.start).arg(arc.end);
        for (double a : {arc.start + 0.025, (arc.start + arc.end) / 2, arc.end - 0.025})
            QVERIFY2(alpha(point_at(arc, a)) > 200, qPrintable(name + " is missing"));
        for (double beyond : {arc.start - 0.03, arc.end + 0.03}) {
            const QPointF q = point_at(arc, beyond);
            if (!covered(q))
                QVERIFY2(alpha(q) < 40, qPrintable(name + " runs too far"));
        }
    }
}

// The first frame the window paints is the whole window, ready to play: the chosen player in the selector, their
// kept board back, the name box made.
void WindowTest::theFirstFrameShowsTheWindowReadyToPlay()
{
    cleanup();
    folders = std::make_unique<GameFolders>();
    GameFolders::Write(folders->data + "puzzle_game_players.txt", "1\nAnn\n");
    GameFolders::Write(folders->data + "Ann.txt", "");
    KeptPlay kept = FreshPlay();
    Seat(kept.boards[0].board, 3, 2);
    QString error;
    QVERIFY2(WriteBoardFile(BoardFilePath(folders->data, "Ann.txt"), kept, &error), qPrintable(error));
    form = std::make_unique<TPuzzleGameForm>(StartupEnvironment{folders->executable, folders->home});
    form->show_message = [this](MessageKind kind, const QString &text) { messages.emplace_back(kind, text); };

    struct FirstFrame : QObject {
        const TPuzzleGameForm *window = nullptr;
        bool painted = false, ready = false, name_box = false;
        QString player;
        int slot_of_3 = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && !std::exchange(painted, true)) {
                ready = window->ready();
                player = window->PlayerSelectComboBox->currentText();
                slot_of_3 = window->board().piece_slot_address[3];
                name_box = window->PlayerNameEdit != nullptr;
            }
            return false;
        }
    } first;
    first.window = form.get();
    form->installEventFilter(&first);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTRY_VERIFY(first.painted);
    form->removeEventFilter(&first);
    QVERIFY(first.ready);
    QCOMPARE(first.player, QString("Ann"));
    QCOMPARE(first.slot_of_3, 2);
    QVERIFY(first.name_box);
    QVERIFY(messages.empty());
}

// The window shows the icon in the size a title bar or a task bar shows from the start, and in the sizes a task
// switcher shows once it is complete.
void WindowTest::theIconComesInTheSizesWindowManagersShow()
{
    QCOMPARE(artwork::SmallWindowIcon().availableSizes(), QList<QSize>{QSize(48, 48)});
    QTRY_COMPARE(QApplication::windowIcon().availableSizes(),
                 (QList<QSize>{QSize(48, 48), QSize(128, 128), QSize(256, 256)}));
    QVERIFY(artwork::SmallWindowIcon().pixmap(48).toImage().pixelColor(24, 24).alpha() > 0);  // the icon, not a void
}

// Centred in the screen's free area, with room above for the title bar a window system adds, and at the
// full size where it fits.
void WindowTest::windowIsCentredWhenFirstShown()
{
    const QRect area = form->screen()->availableGeometry();
    QCOMPARE(form->size(), QSize(1440, 860));
    QCOMPARE(form->frameGeometry().topLeft(),
             area.topLeft() + QPoint((area.width() - form->width()) / 2,
                                     (area.height() - title_bar_allowance - form->height()) / 2));
}

namespace {

double Luminance(QColor colour)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The open list of players keeps the selector's pale lavender text on a ground it can be read on.
void WindowTest::theOpenPlayerListReads()
{
    form->PlayerSelectComboBox->showPopup();
    QAbstractItemView *list = form->PlayerSelectComboBox->view();
    QTRY_VERIFY(list->isVisible());
    const QImage shown = list->window()->grab().toImage();
    // The ground is the colour most of the list shows behind an entry that is not highlighted.
    const QRect entry = list->visualRect(list->model()->index(0, 0)).translated(list->mapTo(list->window(), QPoint()));
    std::map<QRgb, int> colours;
    for (int y = entry.top(); y <= entry.bottom(); ++y)
        for (int x = entry.left(); x <= entry.right(); ++x)
            ++colours[shown.pixel(x, y)];
    const QRgb ground = std::max_element(colours.begin(), colours.end(),
                                         [](auto a, auto b) { return a.second < b.second; })->first;
    QCOMPARE(list->palette().color(QPalette::Text), QColor(230, 230, 255));
    QVERIFY2(Contrast(QColor(230, 230, 255), QColor(ground)) >= 4.5,
             qPrintable(QStringLiteral("the list's ground is %1").arg(QColor(ground).name())));
    form->PlayerSelectComboBox->hidePopup();
}

void WindowTest::theDiagnosticsCaptionShowsInFull()
{
    QTest::keyClick(form->windowHandle(), Qt::Key_D);
    QVERIFY(form->DebugLabel->isVisible());
    QCOMPARE(form->DebugLabel->text(), QString("DebugLabel"));
    QVERIFY(form->DebugLabel->width() >= form->DebugLabel->sizeHint().width());
}

// However small the player makes the window, every control stays in it (the board's view is larger than the
// window on purpose, and draws nothing below the slots).
void WindowTest::theWindowNeverHidesAControl()
{
    form->resize(640, 400);
    QCoreApplication::processEvents();
    for (QWidget *control : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (control->isVisible() && control != form->Board)
            QVERIFY2(form->rect().contains(control->geometry()), qPrintable(control->objectName()));
}

// Resized, the window shows the whole layout at the largest scale that fits, centred on its own ground; the
// board's state and the pieces' places in it do not change.
void WindowTest::everythingScalesWithTheWindow()
{
    Change([](BoardState &board) {
        Seat(board, 5, 7);
        board.piece_angle[5] = 120;
    });
    form->resize(1152, 688);
    QCOMPARE(form->scale(), 0.8);
    QCOMPARE(form->FlipButton->geometry(), QRect(614, 179, 106, 35));
    QCOMPARE(form->Piece(5)->geometry(), QRect(qRound(slot_left(7) * 0.8), qRound(slot_top(7) * 0.8), 160, 160));
    QCOMPARE(form->Piece(5)->Picture().size(), QSize(160, 160));  // drawn for the pixels shown
    QCOMPARE(form->Board->Picture().size(), QSize(800, 800));
    // Still the same piece: its spike at corner 1 turned by 120 degrees shows at corner 3.
    const Corners spikes = PlacedSpikes(form->board(), 5);
    const double a = corner_angle(3);
    QCOMPARE(qAlpha(form->Piece(5)->Picture().pixel(int(80 + 76 * std::cos(a)), int(80 + 76 * std::sin(a)))) > 200,
             bool(spikes[3]));

    form->resize(2000, 860);  // wider than the layout: the same scale, with ground on either side
    QCOMPARE(form->scale(), 1.0);
    QCOMPARE(form->FlipButton->geometry(), QRect(768 + 280, 224, 132, 44));
    QCOMPARE(form->Piece(5)->pos(), QPoint(slot_left(7) + 280, slot_top(7)));
    QCOMPARE(form->board().piece_place[5], (Point{slot_left(7), slot_top(7)}));
}

// Made smaller, and large again, the window shows every piece drawn for the size its view now has: its picture is
// the very picture a fresh draw at that size makes, a piece at rest, turned, mirrored or current alike.
void WindowTest::aResizedWindowsPiecesAreDrawnAfreshAtTheirNewSize()
{
    Change([](BoardState &board) {
        Seat(board, 5, 7);
        board.piece_angle[5] = 120;
        board.piece_angle[3] = 60;
        board.piece_is_flipped[9] = true;
        board.current_piece = 11;
    });
    for (int k = 1; k <= piece_count; ++k)
        form->Piece(k)->Picture();  // every picture built at the size first shown
    for (QSize window : {QSize(1152, 688), QSize(864, 516), QSize(1296, 774), QSize(1440, 860)}) {
        form->resize(window);
        QCoreApplication::processEvents();
        const double scale = form->scale();
        QCOMPARE(scale, window.width() / double(client_width));
        for (int k = 1; k <= piece_count; ++k) {
            DrawnView *view = form->Piece(k);
            const QString which = QStringLiteral("piece %1 at scale %2").arg(k).arg(scale);
            QVERIFY2(view->size() == form->WindowRect(QRectF(0, 0, piece_view_size, piece_view_size)).size(),
                     qPrintable(which));
            const QImage shown = view->Picture();
            const QImage fresh = FreshPicture(*form, k);
            QVERIFY2(shown.size() == fresh.size(), qPrintable(which));
            QVERIFY2(shown == fresh, qPrintable(which));
        }
    }
}

// The name box's text grows and shrinks with the window, as the buttons' captions do, and always fits the box.
void WindowTest::theNameBoxsTextFollowsTheScale()
{
    QVERIFY(form->PlayerNameEdit);
    const qreal at_one = form->PlayerNameEdit->font().pointSizeF();
    QCOMPARE(at_one, QApplication::font(form->PlayerNameEdit).pointSizeF());
    for (QSize window : {QSize(1152, 688), QSize(720, 430), QSize(1440, 860)}) {
        form->resize(window);
        const double scale = form->scale();
        const QFont font = form->PlayerNameEdit->font();
        QVERIFY2(qFuzzyCompare(font.pointSizeF(), at_one * scale),
                 qPrintable(QStringLiteral("%1 pt at scale %2").arg(font.pointSizeF()).arg(scale)));
        QVERIFY(QFontMetrics(font).height() <= form->PlayerNameEdit->height());
    }
}

// Messages raised by one handler are shown once it is done, each in turn, every one of them: also one raised while
// another is on the screen.
void WindowTest::messagesWaitTheirTurn()
{
    std::vector<QString> shown;
    form->show_message = [this](MessageKind kind, const QString &text) { form->QueueMessage(kind, text); };
    form->display_message = [&](MessageKind, const QString &text) {
        shown.push_back(text);
        if (text == "two")
            form->show_message(MessageKind::Plain, "three, raised while two was shown");
    };
    form->show_message(MessageKind::Plain, "one");
    form->show_message(MessageKind::GeneralError, "two");
    QVERIFY(shown.empty());  // not inside the handler that raised them
    QTRY_COMPARE(shown.size(), std::size_t(3));
    QCOMPARE(shown, (std::vector<QString>{"one", "two", "three, raised while two was shown"}));
}

// The players' messages stand centred over the window, as they are finally shown: a long text included.
void WindowTest::aCentredMessageStandsOverTheMiddleOfTheWindow()
{
    QRect shown;
    QTimer::singleShot(50, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->frameGeometry();
            box->accept();
        }
    });
    form->display_message(MessageKind::CenteredInformation,
                          "Player Ann deleted.\nThe player's saved solutions are kept in " + folders->data
                              + "Ann.txt.deleted-20261215-164327");
    QVERIFY(shown.isValid());
    const QPoint middle(form->x() + form->width() / 2, form->y() + form->height() / 2);
    QVERIFY2(std::abs(shown.center().x() - middle.x()) <= 2 && std::abs(shown.center().y() - middle.y()) <= 2,
             qPrintable(QStringLiteral("the box's middle %1,%2, the window's %3,%4")
                            .arg(shown.center().x()).arg(shown.center().y()).arg(middle.x()).arg(middle.y())));
}

QTEST_MAIN(WindowTest)
#include "test_window.moc"
