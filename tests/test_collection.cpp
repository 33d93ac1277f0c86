// SPDX-License-Identifier: GPL-3.0-or-later
// The collection window: opened by its button and by C (never from the name box, never in the slideshow), closed
// by C and Esc, following the chosen player; its count always the progress line's; showing all, the found or those
// still to find, by number or by the date found; a found board laid out as one step that undo takes back, never one
// still to find; its picture copied and saved at the board's size, showing the board's own pieces, as each cell
// does; every cell named for a screen reader, its tooltip telling its own solve, and reached with the arrow keys;
// the board chosen kept chosen when a solve reads the collection again.
#include "board_setup.h"
#include "model/solver.h"
#include "playing_fixture.h"
#include "store/board_file.h"
#include "store/journal.h"
#include "store/solutions.h"
#include "ui/artwork.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QToolTip>

#include <set>

using namespace tessaloop;

namespace {

// The pixels of two pictures of one size that differ by more than `tolerance` in a channel (alpha included).
int Differing(const QImage &a, const QImage &b, int tolerance)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size())
        return x.width() * x.height() + 1;
    int differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            differing += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                   std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))})
                         > tolerance;
        }
    return differing;
}

// A board whose pieces are turned every way a turn can tell apart, one of them mirrored.
bool TurnedEveryWay(const Solution &solution)
{
    std::set<int> sixths;
    int mirrored = 0;
    for (int p = 1; p <= piece_count; ++p) {
        sixths.insert(((solution.piece_angle[p] / 60) % 6 + 6) % 6);
        mirrored += solution.piece_is_flipped[p];
    }
    return mirrored >= 1 && sixths.count(1) && sixths.count(2) && sixths.count(4) && sixths.count(5);
}

} // namespace

class CollectionTest : public PlayingFixture {
    Q_OBJECT

private slots:
    void initTestCase() { all = Solver().AllSolutions(); }
    void init();
    void cleanup()
    {
        form.reset();
        folders.reset();
    }

    void itOpensClosesAndFollowsThePlayer();
    void itShowsAllTheFoundOrThoseStillToFind();
    void aFoundBoardIsLaidOutAsOneStep();
    void aBoardWhoseDateNoFileHoldsIsKeptAllTheSame();
    void aFoundBoardsPictureIsCopiedAndSaved();
    void everyCellIsNamedAndReachedByTheKeys();
    void aCopiedOrSavedPictureShowsThePiecesAsTheBoardLaysThemOut();
    void everyCellShowsTheBoardOfItsOwnSolution();
    void everyCellsTooltipNamesItsOwnSolve();
    void aSolveWhileTheCollectionIsOpenKeepsTheChosenBoard();

private:
    CollectionWindow *Open()
    {
        if (!form->collection() || !form->collection()->isVisible())
            form->CollectionButtonClick();
        return form->collection();
    }
    // The row of solution `number` in the grid as it is now.
    QModelIndex RowOf(int number)
    {
        CollectionModel &model = form->collection()->model();
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.NumberAt(model.index(row)) == number)
                return model.index(row);
        return {};
    }
    // As the window system delivers a double click: a click, then a second press that is the double click.
    static void DoubleClick(QListView *grid, const QModelIndex &index)
    {
        const QPoint at = grid->visualRect(index).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    // Boards of `count` different solutions, spread over the puzzle.
    std::vector<Solution> Spread(int count) const
    {
        std::vector<Solution> boards;
        std::set<int> numbers;
        for (std::size_t i = 5; int(boards.size()) < count && i < all.size(); i += 211)
            if (numbers.insert(NumberOf(all[i])).second)
                boards.push_back(all[i]);
        return boards;
    }
    // A file of saved solutions holding the boards in that order, the k-th stamped Stamp(k).
    static QByteArray SavedFile(const std::vector<Solution> &boards)
    {
        QByteArray file;
        for (std::size_t k = 0; k < boards.size(); ++k)
            file += SolutionRecord(boards[k]).toUtf8() + ";\"" + Stamp(int(k)).toUtf8() + "\"\n";
        return file;
    }
    std::vector<Solution> WriteFound(int count)
    {
        const std::vector<Solution> boards = Spread(count);
        GameFolders::Write(folders->data + "Ann.txt", SavedFile(boards));
        return boards;
    }
    static QString Stamp(int k) { return QString("2026-12-14   10:%1").arg(k, 2, 10, QLatin1Char('0')); }
    // What the cell of a solution shows: its picture, as the grid paints it.
    QImage CellPicture(const QModelIndex &index, QSize size)
    {
        QListView *grid = form->collection()->grid();
        grid->scrollTo(index);
        const QPoint corner = grid->visualRect(index).topLeft()
                              + QPoint(CollectionDelegate::picture_padding, CollectionDelegate::picture_padding);
        return grid->viewport()->grab(QRect(corner, size)).toImage();
    }
    int NumberOf(const Solution &solution) const { return form->solved_boards()->SolutionNumber(KeyOf(solution)); }
    // "Found 2 of 1797 …": the progress line's count.
    QString ProgressCount() const { return form->ProgressLabel->text().section(' ', 1, 3); }

    std::vector<Solution> all;
};

// Ann has found two solutions, the second in two of its looks and twice over; the default player has none.
void CollectionTest::init()
{
    const QByteArray anns = SolutionRecord(all[2000]).toUtf8() + ";\"2026-12-14   10:05\"\n"
                            + SolutionRecord(all[10]).toUtf8() + ";\"2026-12-14   11:00\"\n"
                            + SolutionRecord(all[10]).toUtf8() + "\n" + SolutionRecord(all[11]).toUtf8() + "\n"
                            + "not a board\n";
    Restart({{"puzzle_game_players.txt", "1\nAnn\n"}, {"Ann.txt", anns}});
    QTRY_VERIFY(form->solved_boards());
    QTRY_VERIFY(form->ProgressLabel->text().startsWith("Found"));
}

void CollectionTest::itOpensClosesAndFollowsThePlayer()
{
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Ann"));
    // C while a piece is carried waits for the hand to let go (a window in front would take the release): the
    // piece stays in the hand, which lets it go as one step, and only then does C open the collection.
    Press(ViewPoint(4, {100, 100}));
    MoveTo(ViewPoint(4, {100, 100}) + QPoint(150, -120));
    Key(Qt::Key_C);
    QCOMPARE(form->drag().held_piece, 4);
    QVERIFY(!form->collection() || !form->collection()->isVisible());
    Release(last_pointer);
    FinishAnimations();
    QCOMPARE(form->History->count(), 1);
    Key(Qt::Key_C);
    CollectionWindow *collection = form->collection();
    QVERIFY(collection && collection->isVisible());
    QCOMPARE(collection->windowTitle(), QString("Collection — Ann"));
    QCOMPARE(collection->count_label()->text(), QString("%1 of 1797").arg(ProgressCount().section(' ', 0, 0)));
    QCOMPARE(ProgressCount().section(' ', 0, 0), QString::number(collection->model().collection().found));
    // C and Esc close it wherever its focus is: on the grid as it opens, on a box of choices.
    QVERIFY(QTest::qWaitForWindowActive(collection));
    QCOMPARE(QApplication::focusWidget(), collection->grid());
    QTest::keyClick(collection->windowHandle(), Qt::Key_C);
    QVERIFY(!collection->isVisible());
    form->CollectionButton->click();
    QVERIFY(collection->isVisible());
    collection->show_box()->setFocus();
    QTest::keyClick(collection->show_box(), Qt::Key_C);
    QVERIFY(!collection->isVisible());
    form->CollectionButton->click();
    collection->order_box()->setFocus();
    QTest::keyClick(collection->order_box(), Qt::Key_Escape);
    QVERIFY(!collection->isVisible());
    Key(Qt::Key_C);
    QVERIFY(collection->isVisible());
    Key(Qt::Key_C);  // the main window's C closes it too
    QVERIFY(!collection->isVisible());

    // It follows the player chosen, and a new solve.
    Open();
    form->PlayerSelectComboBox->setCurrentIndex(first_player_entry);
    form->PlayerSelectComboBoxChange();
    QCOMPARE(collection->windowTitle(), QString("Collection — Player"));
    QCOMPARE(collection->count_label()->text(), QString("0 of 1797"));
    PlaySolution(*form, all[77]);
    QCOMPARE(collection->count_label()->text(), QString("1 of 1797"));
    QVERIFY(collection->model().collection().solutions[std::size_t(NumberOf(all[77]) - 1)].found());
    QTRY_COMPARE(ProgressCount(), QString("1 of 1797"));

    // Never from the name box, nor while the slideshow shows.
    collection->close();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->PlayerSelectComboBox->setCurrentIndex(0);
    form->PlayerSelectComboBoxChange();
    QVERIFY(form->PlayerNameEdit->hasFocus());
    Key(Qt::Key_C);
    QVERIFY(!collection->isVisible());
    QCOMPARE(form->PlayerNameEdit->text(), QString("c"));
    form->PlayerSelectComboBox->setCurrentIndex(first_player_entry);
    form->PlayerSelectComboBoxChange();
    form->ShowSavedSolutionsButton->click();
    Key(Qt::Key_C);
    form->SlideshowTitlePauseTimerTimer();
    Key(Qt::Key_C);
    QVERIFY(!collection->isVisible());
    QVERIFY(!form->CollectionButton->isVisible());
}

void CollectionTest::itShowsAllTheFoundOrThoseStillToFind()
{
    CollectionWindow *collection = Open();
    CollectionModel &model = collection->model();
    const int first = NumberOf(all[2000]), second = NumberOf(all[10]);
    QCOMPARE(NumberOf(all[11]), second);  // another look of the same solution
    QCOMPARE(model.rowCount(), 1797);
    QCOMPARE(model.NumberAt(model.index(0)), 1);
    QCOMPARE(model.data(RowOf(first), CollectionModel::FoundRole).toBool(), true);

    collection->show_box()->setCurrentIndex(1);  // Found
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.NumberAt(model.index(0)), std::min(first, second));
    collection->order_box()->setCurrentIndex(1);  // by the date found: Ann's file's order
    QCOMPARE(model.NumberAt(model.index(0)), first);
    QCOMPARE(model.NumberAt(model.index(1)), second);

    collection->show_box()->setCurrentIndex(2);  // still to find
    QCOMPARE(model.rowCount(), 1795);
    QVERIFY(!RowOf(first).isValid() && !RowOf(second).isValid());
    collection->show_box()->setCurrentIndex(0);
    QCOMPARE(model.rowCount(), 1797);
    QCOMPARE(model.NumberAt(model.index(0)), first);  // found first, then the rest by number
    QCOMPARE(model.NumberAt(model.index(1)), second);
    QCOMPARE(model.NumberAt(model.index(2)), first == 1 || second == 1 ? 2 : 1);
}

// A double-click (or Return) on a found board lays it out as the slideshow shows it, as one step: undo takes it
// back. One still to find gives nothing away.
void CollectionTest::aFoundBoardIsLaidOutAsOneStep()
{
    Drag(4, {100, 100}, {slot_left(6), slot_top(6)});
    FinishAnimations();
    const BoardState before = form->board();
    const int steps = form->History->count();
    CollectionWindow *collection = Open();
    QListView *grid = collection->grid();
    const int number = NumberOf(all[2000]);
    grid->scrollTo(RowOf(number));
    QSignalSpy laid(collection, &CollectionWindow::layOut);
    DoubleClick(grid, RowOf(number));
    QCOMPARE(laid.count(), 1);
    for (int p = 1; p <= piece_count; ++p) {
        QCOMPARE(form->board().piece_slot_address[p], all[2000].piece_slot_address[p]);
        QVERIFY(ShowsItsState(p));
    }
    QVERIFY(form->OutputLabel->isVisible());
    QCOMPARE(form->DateLabel->text(), QString("2026-12-14   10:05"));
    QCOMPARE(form->History->count(), steps + 1);
    QCOMPARE(messages.size(), std::size_t(0));  // found already: nothing is saved
    // A board laid out is a fresh start: the board kept with it counts no moves toward the next solve.
    form->keeper().Settle();
    QCOMPARE(GameFolders::Read(BoardFilePath(folders->data, "Ann.txt")).split('\n').value(2),
             QByteArray("played 0 moves 0 ms"));
    form->Undo();
    QVERIFY(SameBoard(form->board(), before));
    QVERIFY(!form->OutputLabel->isVisible());

    const int still = number == 1 ? 2 : 1;
    QVERIFY(!collection->model().data(RowOf(still), CollectionModel::FoundRole).toBool());
    grid->scrollTo(RowOf(still));
    grid->setCurrentIndex(RowOf(still));
    DoubleClick(grid, RowOf(still));
    QTest::keyClick(grid, Qt::Key_Return);
    QVERIFY(SameBoard(form->board(), before));
    QCOMPARE(form->History->count(), steps + 1);
    grid->setCurrentIndex(RowOf(number));
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(form->board().piece_slot_address[1], all[2000].piece_slot_address[1]);
}

// A saved line's date may be any text (a hand-edited file's): the board laid out shows it, and the board in play
// is kept all the same, with the date as the board file can hold it.
void CollectionTest::aBoardWhoseDateNoFileHoldsIsKeptAllTheSame()
{
    GameFolders::Write(folders->data + "Ann.txt", SolutionRecord(all[3000]).toUtf8() + ";\"14. Dezember 2026 um 10:05 Uhr, gefunden in der Straßenbahn\"\n");
    CollectionWindow *collection = Open();
    QCOMPARE(collection->count_label()->text(), QString("1 of 1797"));
    const QModelIndex found = RowOf(NumberOf(all[3000]));
    collection->grid()->setCurrentIndex(found);
    collection->LayOutChosen();
    QCOMPARE(form->DateLabel->text(), QString("14. Dezember 2026 um 10:05 Uhr, gefunden in der Straßenbahn"));
    Drag(1, {100, 100}, {900, 300});  // a move from the laid-out board
    FinishAnimations();
    form->keeper().Settle();  // its board written
    const BoardFileRead read = ReadBoardFile(BoardFilePath(folders->data, "Ann.txt"));
    QCOMPARE(read.outcome, BoardFileRead::Outcome::Read);
    QCOMPARE(int(read.play.boards.size()), 3);
    QCOMPARE(read.play.boards[1].stamp, std::string("14. Dezember 2026 um 10:05 Uhr, gefunden"));
    QVERIFY(messages.empty());
    form->Undo();  // within the game, the board shows its date as the line has it
    QCOMPARE(form->DateLabel->text(), QString("14. Dezember 2026 um 10:05 Uhr, gefunden in der Straßenbahn"));
}

// The picture is the board's, at its size, in the game's artwork: a right press or Ctrl+C copies it, and "Save
// picture…" writes it as a PNG where the player says. None for a board still to find.
void CollectionTest::aFoundBoardsPictureIsCopiedAndSaved()
{
    CollectionWindow *collection = Open();
    QListView *grid = collection->grid();
    const int number = NumberOf(all[10]);
    QApplication::clipboard()->clear();
    grid->scrollTo(RowOf(number));
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->visualRect(RowOf(number)).center());
    const QImage copied = QApplication::clipboard()->image();
    QCOMPARE(copied.size(), BoardArea().size());
    QSet<QRgb> colours;
    for (int y = 0; y < copied.height(); y += 7)
        for (int x = 0; x < copied.width(); x += 7)
            colours.insert(copied.pixel(x, y));
    QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));
    QCOMPARE(collection->status_label()->text(), QString("The picture of solution %1 is copied.").arg(number));

    // The board laid out in the window shows the same pieces where the picture shows them.
    QApplication::clipboard()->clear();
    grid->setCurrentIndex(RowOf(number));
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->image(), copied);

    const QString path = folders->root.filePath("picture.png");
    collection->ask_file_name = [&](const QString &suggested) {
        [&] { QCOMPARE(suggested, QString("Tessaloop solution %1.png").arg(number)); }();
        return path;
    };
    collection->SaveChosen();
    QCOMPARE(collection->status_label()->text(),
             QString("The picture of solution %1 is saved as %2.").arg(number).arg(path));
    QImage saved(path);
    QCOMPARE(saved.convertToFormat(copied.format()), copied);

    const int still = number == 1 ? 2 : 1;
    grid->setCurrentIndex(RowOf(still));
    QApplication::clipboard()->clear();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->image().isNull());
}

void CollectionTest::everyCellIsNamedAndReachedByTheKeys()
{
    CollectionWindow *collection = Open();
    CollectionModel &model = collection->model();
    const int number = NumberOf(all[2000]);
    QCOMPARE(model.data(RowOf(number), Qt::AccessibleTextRole).toString(),
             QString("Solution %1, found 2026-12-14   10:05").arg(number));
    const int still = number == 1 ? 2 : 1;
    QCOMPARE(model.data(RowOf(still), Qt::AccessibleTextRole).toString(),
             QString("Solution %1, still to find").arg(still));
    QCOMPARE(model.data(RowOf(number), Qt::ToolTipRole).toString(),
             QString("Solution %1, found 2026-12-14   10:05").arg(number));

    QListView *grid = collection->grid();
    grid->setFocus();
    grid->setCurrentIndex(model.index(0));
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->currentIndex().row(), 1);
    QTest::keyClick(grid, Qt::Key_Down);
    QVERIFY(grid->currentIndex().row() > 2);
    QTest::keyClick(grid, Qt::Key_End);
    QCOMPARE(grid->currentIndex().row(), 1796);
}

// The picture copied and the picture saved show each piece as the main board shows it once the board is laid out:
// wherever one piece's view is opaque, the picture has that view's pixel, and where no piece lies, the bare board.
// A picture mirrored top to bottom, a piece turned the wrong way or mirrored where it is not, or a piece of another
// board all differ there.
void CollectionTest::aCopiedOrSavedPictureShowsThePiecesAsTheBoardLaysThemOut()
{
    const auto chosen = std::find_if(all.begin(), all.end(), TurnedEveryWay);
    QVERIFY(chosen != all.end());
    const Solution board = *chosen;
    GameFolders::Write(folders->data + "Ann.txt", SolutionRecord(board).toUtf8() + ";\"2026-12-14   10:05\"\n");
    CollectionWindow *collection = Open();
    QListView *grid = collection->grid();
    grid->setCurrentIndex(RowOf(NumberOf(board)));
    QApplication::clipboard()->clear();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QApplication::clipboard()->image();
    const QString path = folders->root.filePath("picture.png");
    collection->ask_file_name = [&](const QString &) { return path; };
    collection->SaveChosen();
    const QImage saved(path);

    collection->LayOutChosen();
    for (int p = 1; p <= piece_count; ++p) {
        QCOMPARE(form->board().piece_slot_address[p], board.piece_slot_address[p]);
        QCOMPARE(PlacedSpikes(form->board(), p), PlacedSpikes(p, board.piece_angle[p], board.piece_is_flipped[p]));
    }
    QCOMPARE(form->board().current_piece, 0);  // no view bears the centre mark

    // The pieces as the window shows them, over the part of the board a picture shows, and how many cover a pixel.
    const QRect area = BoardArea();
    QImage pieces(area.size(), QImage::Format_ARGB32_Premultiplied);
    pieces.fill(Qt::transparent);
    std::vector<int> covering(std::size_t(area.width() * area.height()));
    {
        QPainter painter(&pieces);
        for (int p = 1; p <= piece_count; ++p) {
            const QImage view = form->Piece(p)->Picture().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(view.size(), QSize(piece_view_size, piece_view_size));
            const QPoint at = form->Piece(p)->pos() - area.topLeft();
            painter.drawImage(at, view);
            for (int y = 0; y < view.height(); ++y)
                for (int x = 0; x < view.width(); ++x)
                    if (qAlpha(view.pixel(x, y)) > 0 && area.translated(-area.topLeft()).contains(at + QPoint(x, y)))
                        ++covering[std::size_t((at.y() + y) * area.width() + at.x() + x)];
        }
    }
    // The board's lines where the window's board shows them: opaque, clear, or the edge of a line.
    const QImage lines = form->Board->Picture().copy(area).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(lines.size(), area.size());
    const QImage expected_pieces = pieces.convertToFormat(QImage::Format_ARGB32);
    auto far = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))})
               > 24;
    };
    for (const auto &[name, picture] : {std::pair{"copied", copied}, std::pair{"saved", saved}}) {
        const QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), area.size());
        std::map<QRgb, int> bare;  // the colours where neither a piece nor a line lies: the board's ground
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                if (covering[std::size_t(y * area.width() + x)] == 0 && qAlpha(lines.pixel(x, y)) == 0)
                    ++bare[shown.pixel(x, y)];
        const QRgb ground = std::max_element(bare.begin(), bare.end(),
                                             [](auto a, auto b) { return a.second < b.second; })->first;
        int on_pieces = 0, on_ground = 0, differing = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const int cover = covering[std::size_t(y * area.width() + x)];
                const QRgb piece = expected_pieces.pixel(x, y), got = shown.pixel(x, y);
                if (cover == 1 && qAlpha(piece) == 255) {
                    ++on_pieces;
                    differing += far(got, piece);
                } else if (cover == 0 && qAlpha(lines.pixel(x, y)) == 0) {
                    ++on_ground;
                    differing += got != ground;
                } else if (cover == 0 && qAlpha(lines.pixel(x, y)) == 255) {
                    differing += !far(got, ground);  // a line
                }  // else the edge of a piece or a line, drawn over the ground or each other
            }
        QVERIFY2(on_pieces > 13 * 15000 && on_ground > 50000,
                 qPrintable(QString("%1 on pieces, %2 on the ground").arg(on_pieces).arg(on_ground)));
        QVERIFY2(differing < (on_pieces + on_ground) / 1000,
                 qPrintable(QString("%1: %2 of %3 pixels differ").arg(name).arg(differing).arg(on_pieces + on_ground)));
    }
}

// Each cell shows the board of the solution it names, whatever was drawn and kept before it: shown by number, by
// the date found, after a new solve read the collection again, and for another player who found the same solutions
// in other looks.
void CollectionTest::everyCellShowsTheBoardOfItsOwnSolution()
{
    const std::vector<Solution> anns = Spread(24);
    std::vector<Solution> bobs;  // the same solutions, each in another of its looks
    for (const Solution &board : anns)
        bobs.push_back(*std::find_if(all.begin(), all.end(), [&](const Solution &look) {
            return NumberOf(look) == NumberOf(board) && !(look == board);
        }));
    Restart({{"puzzle_game_players.txt", "1\nAnn\nBob\n"}, {"Ann.txt", SavedFile(anns)}, {"Bob.txt", SavedFile(bobs)}});
    QTRY_VERIFY(form->solved_boards());
    std::map<int, Solution> shown;
    for (const Solution &board : anns)
        shown[NumberOf(board)] = board;
    QCOMPARE(int(shown.size()), 24);
    CollectionWindow *collection = Open();
    CollectionModel &model = collection->model();
    const QSize size = BoardPainter({}, CollectionDelegate::picture_scale).size();
    auto check_every_cell = [&](const char *arranged) {
        QCOMPARE(model.rowCount(), int(shown.size()));
        for (int row = 0; row < model.rowCount(); ++row) {
            const int number = model.NumberAt(model.index(row));
            QVERIFY(shown.count(number));
            // Drawn for this board alone, with nothing drawn before it.
            const QImage expected = BoardPainter(artwork::DecodePieces(1).parts, CollectionDelegate::picture_scale)
                                        .Picture(shown[number]);
            const int differing = Differing(CellPicture(model.index(row), size).convertToFormat(QImage::Format_RGB32),
                                            expected.convertToFormat(QImage::Format_RGB32), 0);
            QVERIFY2(differing == 0, qPrintable(QString("%1, row %2: the cell of solution %3 differs in %4 pixels")
                                                     .arg(arranged).arg(row).arg(number).arg(differing)));
        }
    };
    collection->show_box()->setCurrentIndex(1);  // Found
    check_every_cell("by number");
    collection->order_box()->setCurrentIndex(1);  // by the date found
    check_every_cell("by the date found");
    // A solve while the window is open reads the collection again: the new board gets its own cell.
    const auto another = std::find_if(all.begin(), all.end(),
                                      [&](const Solution &board) { return !shown.count(NumberOf(board)); });
    PlaySolution(*form, *another);
    const QList<QByteArray> lines = GameFolders::Read(folders->data + "Ann.txt").split('\n');
    QCOMPARE(lines.size(), 26);  // and the line feed ending the last
    shown[NumberOf(*another)] = ReadSavedLine(QString::fromUtf8(lines[24])).solution;
    check_every_cell("after a solve");

    form->PlayerSelectComboBox->setCurrentIndex(form->PlayerSelectComboBox->findText("Bob"));
    form->PlayerSelectComboBoxChange();
    QCOMPARE(collection->windowTitle(), QString("Collection — Bob"));
    shown.clear();
    for (const Solution &board : bobs)
        shown[NumberOf(board)] = board;
    check_every_cell("Bob's");
}

// Hovering a found board tells how its own solve went: the journal's solve of its stamp, never another's; a board
// whose solve the journal does not hold tells none.
void CollectionTest::everyCellsTooltipNamesItsOwnSolve()
{
    const std::vector<Solution> found = WriteFound(6);
    // The journal in another order than the file; the last board's solve is not in it, and a solve of no saved
    // board is.
    for (int k : {3, 0, 4, 1, 2})
        QVERIFY(RecordSolve(folders->data, "Ann.txt", {Stamp(k).toStdString(), 21 + k, (k + 1) * 60'000 + 1000}).recorded);
    QVERIFY(RecordSolve(folders->data, "Ann.txt", {"2026-12-14   11:59", 99, 5000}).recorded);
    CollectionWindow *collection = Open();
    QListView *grid = collection->grid();
    collection->show_box()->setCurrentIndex(1);   // Found
    collection->order_box()->setCurrentIndex(0);  // by number: not the order of the file
    for (int k = 0; k < int(found.size()); ++k) {
        const QModelIndex index = RowOf(NumberOf(found[std::size_t(k)]));
        grid->scrollTo(index);
        const QPoint at = grid->visualRect(index).center();
        QHelpEvent hover(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &hover);
        const QString tip = QToolTip::text();
        QToolTip::hideText();
        const QString name = QString("Solution %1, found %2").arg(NumberOf(found[std::size_t(k)])).arg(Stamp(k));
        if (k == 5)
            QCOMPARE(tip, name);
        else
            QCOMPARE(tip, QString("%1\nSolved in %2 min 1 s, %3 moves").arg(name).arg(k + 1).arg(21 + k));
    }
}

// The board chosen in the collection stays chosen when a solve reads the collection again, though the new solve
// moves it to another place in the grid; Ctrl+C still copies it.
void CollectionTest::aSolveWhileTheCollectionIsOpenKeepsTheChosenBoard()
{
    CollectionWindow *collection = Open();
    QListView *grid = collection->grid();
    CollectionModel &model = collection->model();
    collection->show_box()->setCurrentIndex(1);  // Found, by number
    const int first = NumberOf(all[2000]), second = NumberOf(all[10]);
    const int chosen = std::max(first, second);
    grid->setCurrentIndex(RowOf(chosen));
    QCOMPARE(grid->currentIndex().row(), 1);
    QApplication::clipboard()->clear();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QImage picture = QApplication::clipboard()->image();
    QVERIFY(!picture.isNull());

    // A board whose number comes before both: the chosen board moves a place on.
    const auto earlier = std::find_if(all.begin(), all.end(), [&](const Solution &board) {
        return NumberOf(board) < std::min(first, second);
    });
    QVERIFY(earlier != all.end());
    PlaySolution(*form, *earlier);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.NumberAt(grid->currentIndex()), chosen);
    QCOMPARE(grid->currentIndex().row(), 2);
    const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(model.NumberAt(selected[0]), chosen);
    QApplication::clipboard()->clear();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->image(), picture);
    QCOMPARE(collection->status_label()->text(), QString("The picture of solution %1 is copied.").arg(chosen));
}

QTEST_MAIN(CollectionTest)
#include "test_collection.moc"
