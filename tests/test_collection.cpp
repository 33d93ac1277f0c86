// SPDX-License-Identifier: GPL-3.0-or-later
// The collection window: opened by its button and by C (never from the name box, never in the slideshow), closed
// by C and Esc, following the chosen player; its count always the progress line's; showing all, the found or those
// still to find, by number or by the date found; a found board laid out as one step that undo takes back, never one
// still to find; its picture copied and saved at the board's size; every cell named for a screen reader and reached
// with the arrow keys.
#include "board_setup.h"
#include "model/solver.h"
#include "playing_fixture.h"
#include "store/board_file.h"
#include "store/solutions.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListView>

using namespace tessaloop;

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
    // Opened while a piece is carried: the piece goes back as it lay, and the board's history takes no step.
    Press(ViewPoint(4, {100, 100}));
    MoveTo(ViewPoint(4, {100, 100}) + QPoint(150, -120));
    Key(Qt::Key_C);
    CollectionWindow *collection = form->collection();
    QCOMPARE(form->drag().held_piece, 0);
    QCOMPARE(QPoint(form->ViewPlace(4).x, form->ViewPlace(4).y), QPoint(home_place(4).x, home_place(4).y));
    Release(last_pointer);
    QCOMPARE(form->History->count(), 0);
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

QTEST_MAIN(CollectionTest)
#include "test_collection.moc"
