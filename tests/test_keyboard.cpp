// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without a mouse, the help, and every key of the game keeping its meaning beside the others.
#include "board_setup.h"
#include "model/solver.h"
#include "playing_fixture.h"
#include "store/solutions.h"

#include <QtTest>

using namespace tessaloop;

class KeyboardTest : public PlayingFixture {
    Q_OBJECT

private slots:
    void init() { Restart({}); }
    void cleanup() { form.reset(); }
    void aWholeSolutionByKeysAlone();
    void theKeysChooseAndMark();
    void everyKeyKeepsItsMeaning();
    void theSlotRingGoesWithTheMoveItServed();
    void rAndLTurnAsThePieceLooks_data();
    void rAndLTurnAsThePieceLooks();
    void helpOpensAndCloses();

private:
    void ChooseSlot(int slot);
};

// The digits of a slot: 1 to 9, 0 for 10, and 1 then 1, 2 or 3 for 11 to 13.
void KeyboardTest::ChooseSlot(int slot)
{
    if (slot <= 9) {
        Key(Qt::Key(Qt::Key_0 + slot));
    } else if (slot == 10) {
        Key(Qt::Key_0);
    } else {
        Key(Qt::Key_1);
        Key(Qt::Key(Qt::Key_0 + slot - 10));
    }
}

// Tab to each piece, its slot's digits and Return, R or L to turn it, F to flip it: the board is solved and saved
// as the same gestures with the pointer would have it.
void KeyboardTest::aWholeSolutionByKeysAlone()
{
    const Solution target = FindSolution([](const Solution &s) { return s.piece_is_flipped[8]; });
    for (int p = 1; p <= 13; ++p) {
        while (form->board().current_piece != p)
            Key(Qt::Key_Tab);
        ChooseSlot(target.piece_slot_address[p]);
        Key(Qt::Key_Return);
        FinishAnimations();
        QCOMPARE(form->board().piece_slot_address[p], target.piece_slot_address[p]);
        const int sixths = target.piece_angle[p] / 60;
        for (int i = 0; i < (sixths <= 3 ? sixths : 6 - sixths); ++i) {
            Key(sixths <= 3 ? Qt::Key_R : Qt::Key_L);
            FinishAnimations();
        }
        if (target.piece_is_flipped[p])
            Key(Qt::Key_F);
        QCOMPARE(PlacedSpikes(form->board(), p), PlacedSpikes(p, target.piece_angle[p], target.piece_is_flipped[p]));
    }
    QVERIFY(form->OutputLabel->isVisible());
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].second, QString("Solution saved."));
    Solution canonical = target;
    NormalizeSolution(canonical);
    QCOMPARE(GameFolders::Read(folders->data + "Player.txt"), SolutionRecord(canonical).toUtf8() + ";\"2024-03-07   09:05\"\n");
    // Every key's move is a step of the history.
    QVERIFY(form->History->count() >= 13);
}

// Tab and Shift+Tab go round the pieces, with a mark around the one chosen; the digits ring a slot; Home sends
// the piece back; a press with the pointer takes the marks away.
void KeyboardTest::theKeysChooseAndMark()
{
    Key(Qt::Key_Tab);
    QCOMPARE(form->board().current_piece, 1);
    QVERIFY(form->FocusMark->isVisible());
    QVERIFY(form->FocusMark->geometry().contains(form->Piece(1)->geometry()));
    Key(Qt::Key_Backtab);
    QCOMPARE(form->board().current_piece, 13);
    Key(Qt::Key_Backtab);
    QCOMPARE(form->board().current_piece, 12);
    QVERIFY(form->FocusMark->geometry().contains(form->Piece(12)->geometry()));

    ChooseSlot(12);
    QVERIFY(form->SlotCursor->isVisible());
    QCOMPARE(form->SlotCursor->pos(), Shown(QPointF(slot_centre_x(12) - slot_cursor_size / 2, slot_centre_y(12) - slot_cursor_size / 2)));
    Key(Qt::Key_Enter);
    FinishAnimations();
    QCOMPARE(form->board().slot_content[12], 12);
    QVERIFY(form->FocusMark->geometry().contains(form->Piece(12)->geometry()));  // it followed the glide
    Key(Qt::Key_Home);
    FinishAnimations();
    QCOMPARE(form->board().slot_content[12], 0);
    QCOMPARE(form->Piece(12)->pos(), QPoint(home_place(12).x, home_place(12).y));

    Press(ViewPoint(3, {100, 100}));
    QVERIFY(!form->FocusMark->isVisible() && !form->SlotCursor->isVisible());
    Release(last_pointer);
}

// Esc, Space, the arrows and the page keys do nothing outside the slideshow, with the keys playing or not, and in
// it they steer it; the playing keys do nothing in it, nor while the name box has the focus.
void KeyboardTest::everyKeyKeepsItsMeaning()
{
    Key(Qt::Key_Tab);
    ChooseSlot(5);
    const BoardState before = form->board();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown})
        Key(key);
    QVERIFY(SameBoard(form->board(), before));
    QCOMPARE(form->History->count(), 0);

    const std::vector<Solution> all = Solver().AllSolutions();
    GameFolders::Write(folders->data + "Player.txt",
                       SolutionRecord(all[5]).toUtf8() + "\n" + SolutionRecord(all[6]).toUtf8() + "\n");
    form->ShowSavedSolutionsButton->click();
    form->SlideshowTitlePauseTimerTimer();
    QVERIFY(!form->FocusMark->isVisible());
    Key(Qt::Key_Right);
    QCOMPARE(form->slideshow_index(), 0);
    Key(Qt::Key_PageDown);
    QCOMPARE(form->slideshow_index(), 1);
    Key(Qt::Key_Left);
    QCOMPARE(form->slideshow_index(), 0);
    Key(Qt::Key_Space);
    QVERIFY(!form->ShowSolutionsTimer->isActive());
    Key(Qt::Key_Escape);
    QVERIFY(!form->ShowSolutionsTimer->isActive());
    const BoardState shown = form->board();
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_3, Qt::Key_Return, Qt::Key_R, Qt::Key_F, Qt::Key_Home, Qt::Key_H})
        Key(key);
    QVERIFY(SameBoard(form->board(), shown));
    form->ShowSavedSolutionsButton->click();

    form->PlayerSelectComboBox->setCurrentIndex(0);
    form->PlayerSelectComboBoxChange();
    for (Qt::Key key : {Qt::Key_R, Qt::Key_F})
        Key(key);
    QCOMPARE(form->PlayerNameEdit->text(), QString("rf"));
    QVERIFY(SameBoard(form->board(), shown));
}

// The green ring marks the slot Return will put the piece into: it goes once that move is played, with New game,
// and when the board is solved.
void KeyboardTest::theSlotRingGoesWithTheMoveItServed()
{
    Key(Qt::Key_Tab);
    ChooseSlot(5);
    QVERIFY(form->SlotCursor->isVisible());
    Key(Qt::Key_Return);
    FinishAnimations();
    QCOMPARE(form->board().slot_content[5], 1);
    QVERIFY(!form->SlotCursor->isVisible());

    ChooseSlot(6);
    QVERIFY(form->SlotCursor->isVisible());
    form->NewGameButton->click();
    QVERIFY(!form->SlotCursor->isVisible());
    Key(Qt::Key_Tab);
    QVERIFY(!form->SlotCursor->isVisible());

    const Solution solution = FindSolution([](const Solution &) { return true; });
    ChangeBoard(*form, [&](BoardState &board) { SeatSolution(board, solution, 4); });
    while (form->board().current_piece != 4)
        Key(Qt::Key_Tab);
    ChooseSlot(solution.piece_slot_address[4] == 9 ? 8 : 9);  // a slot chosen, then the solve made otherwise
    QVERIFY(form->SlotCursor->isVisible());
    form->PlayMove(Place{4, solution.piece_slot_address[4], solution.piece_angle[4], solution.piece_is_flipped[4]});
    FinishAnimations();
    QVERIFY(form->OutputLabel->isVisible());
    QVERIFY(!form->SlotCursor->isVisible());
}

void KeyboardTest::rAndLTurnAsThePieceLooks_data()
{
    QTest::addColumn<bool>("mirrored");
    QTest::newRow("a plain piece") << false;
    QTest::newRow("a mirrored piece") << true;
}

// R turns the chosen piece a sixth to the right as it looks on the screen, L to the left: the picture it shows
// after R is its old picture turned 60 degrees clockwise, mirrored or not.
void KeyboardTest::rAndLTurnAsThePieceLooks()
{
    QFETCH(bool, mirrored);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);  // piece 3
    if (mirrored)
        Key(Qt::Key_F);
    const Corners before = PlacedSpikes(form->board(), 3);
    Key(Qt::Key_R);
    FinishAnimations();
    const Corners after = PlacedSpikes(form->board(), 3);
    for (int k = 1; k <= 6; ++k)
        QCOMPARE(after[k % 6 + 1], before[k]);  // every corner's spike one corner further clockwise
    Key(Qt::Key_L);
    FinishAnimations();
    QCOMPARE(PlacedSpikes(form->board(), 3), before);
}

void KeyboardTest::helpOpensAndCloses()
{
    Key(Qt::Key_F1);
    QTRY_VERIFY(form->Help->isVisible());
    QTest::keyClick(form->Help, Qt::Key_Escape);
    QVERIFY(!form->Help->isVisible());

    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, form->HelpButton->geometry().center());
    QTRY_VERIFY(form->Help->isVisible());
    QVERIFY(form->Help->findChild<QLabel *>()->text().contains(folders->data.toHtmlEscaped()));
    QTest::mouseClick(form->Help, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!form->Help->isVisible());

    // Every button says what it does.
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>())
        QVERIFY2(!button->toolTip().isEmpty() || button->window() != form.get(), qPrintable(button->objectName()));
}

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
