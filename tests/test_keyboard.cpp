// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without a mouse, the help, and every key of the game keeping its meaning beside the others.
#include "board_setup.h"
#include "model/solver.h"
#include "playing_fixture.h"
#include "store/solutions.h"

#include <QAbstractItemView>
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
    void theControlsFollowTheBoardInOneRing();
    void f6AndCtrlTabGoBetweenBoardAndControls();
    void aFocusedControlIsPressed_data();
    void aFocusedControlIsPressed();
    void theSelectorOpensByKey();
    void lettersOnTheSelectorKeepTheGamesMeaning();
    void ctrlNStartsANewGame();
    void sStartsAndStopsTheSlideshow();
    void theSlideshowKeysSteerItWhereverTheFocus();
    void escInTheNameBoxGoesBackToThePlayer_data();
    void escInTheNameBoxGoesBackToThePlayer();
    void tabLeavesTheNameBox();
    void aFocusedControlShowsAFrame();
    void aPressOnAPieceGivesTheKeysToTheBoard();
    void dWithAModifierHeld_data();
    void dWithAModifierHeld();

private:
    void ChooseSlot(int slot);
    QWidget *Focused() const { return QApplication::focusWidget(); }
    void StartSlideshow(int solutions);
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

// Tab and Shift+Tab go round the pieces (and the controls), with a mark around the one chosen; the digits ring a slot; Home sends
// the piece back; a press with the pointer takes the marks away.
void KeyboardTest::theKeysChooseAndMark()
{
    Key(Qt::Key_Tab);
    QCOMPARE(form->board().current_piece, 1);
    QVERIFY(form->FocusMark->isVisible());
    QVERIFY(form->FocusMark->geometry().contains(form->Piece(1)->geometry()));
    Key(Qt::Key_Backtab);  // from the first piece Shift+Tab goes back through the controls to the last piece
    for (int controls = 0; controls < 12 && Focused() && Focused() != form.get(); ++controls)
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

void KeyboardTest::StartSlideshow(int solutions)
{
    const std::vector<Solution> all = Solver().AllSolutions();
    QByteArray lines;
    for (int i = 0; i < solutions; ++i)
        lines += SolutionRecord(all[i]).toUtf8() + "\n";
    GameFolders::Write(folders->data + "Player.txt", lines);
    form->ShowSavedSolutionsButton->click();
    form->SlideshowTitlePauseTimerTimer();
    QVERIFY(form->slideshow_running());
}

// From the last piece Tab goes on to the controls, in the order they read on the screen, skipping those that can
// do nothing now, and from the last control back to the board, where it chooses the next piece; Shift+Tab goes
// the other way round.
void KeyboardTest::theControlsFollowTheBoardInOneRing()
{
    QTRY_VERIFY(form->HintButton->isEnabled());  // once the game knows the solved boards
    QList<QWidget *> controls;
    for (QWidget *control : std::initializer_list<QWidget *>{
             form->PlayerSelectComboBox, form->FlipButton, form->NewGameButton, form->ShowSavedSolutionsButton,
             form->HelpButton, form->CollectionButton, form->UndoButton, form->RedoButton, form->HintButton})
        if (control->isEnabled())
            controls << control;
    QVERIFY(controls.size() >= 7);
    for (int p = 1; p <= 13; ++p) {
        Key(Qt::Key_Tab);
        QCOMPARE(form->board().current_piece, p);
        QVERIFY(form->FocusMark->isVisible());
    }
    for (QWidget *control : controls) {
        Key(Qt::Key_Tab);
        QCOMPARE(Focused(), control);
        QVERIFY(!form->FocusMark->isVisible());  // the keys play a control now, not the piece
    }
    Key(Qt::Key_Tab);
    QVERIFY(Focused() == nullptr || Focused() == form.get());
    QCOMPARE(form->board().current_piece, 1);
    QVERIFY(form->FocusMark->isVisible());

    Key(Qt::Key_Backtab);
    QCOMPARE(Focused(), controls.last());
    for (qsizetype i = controls.size() - 2; i >= 0; --i) {
        Key(Qt::Key_Backtab);
        QCOMPARE(Focused(), controls[i]);
    }
    Key(Qt::Key_Backtab);
    QCOMPARE(form->board().current_piece, 13);
    QVERIFY(form->FocusMark->isVisible());
}

// F6 and Ctrl+Tab go from the board to the first control and back, Shift with them to the last control.
void KeyboardTest::f6AndCtrlTabGoBetweenBoardAndControls()
{
    QTRY_VERIFY(form->HintButton->isEnabled());
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    for (auto [key, modifiers] : {std::pair{Qt::Key_F6, Qt::KeyboardModifiers{}}, {Qt::Key_Tab, Qt::ControlModifier}}) {
        Key(key, modifiers);
        QCOMPARE(Focused(), form->PlayerSelectComboBox);
        Key(key, modifiers);
        QVERIFY(Focused() == nullptr || Focused() == form.get());
        QCOMPARE(form->board().current_piece, 2);  // the board as it was left
        QVERIFY(form->FocusMark->isVisible());
    }
    Key(Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(Focused(), form->HintButton);
}

void KeyboardTest::aFocusedControlIsPressed_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

// Space and Return press the control that has the focus, and play no piece while they do.
void KeyboardTest::aFocusedControlIsPressed()
{
    QFETCH(int, key);
    Key(Qt::Key_Tab);
    ChooseSlot(5);
    Key(Qt::Key_Return);
    FinishAnimations();
    QCOMPARE(form->board().slot_content[5], 1);
    ChooseSlot(6);  // a slot chosen, that a Return on the board would put the piece in
    form->NewGameButton->setFocus(Qt::TabFocusReason);
    Key(Qt::Key(key));
    FinishAnimations();
    QCOMPARE(form->board().slot_content[5], 0);
    QCOMPARE(form->board().slot_content[6], 0);
    QCOMPARE(form->board().piece_slot_address[1], 0);

    form->CollectionButton->setFocus(Qt::TabFocusReason);
    Key(Qt::Key(key));
    QVERIFY(form->collection() && form->collection()->isVisible());
    form->collection()->close();
}

// Space or Return opens the player list on the selector that has the focus.
void KeyboardTest::theSelectorOpensByKey()
{
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->PlayerSelectComboBox->setFocus(Qt::TabFocusReason);
        Key(key);
        QVERIFY(form->PlayerSelectComboBox->view()->isVisible());
        form->PlayerSelectComboBox->hidePopup();
    }
}

// The game's letters keep their meaning while the selector has the focus: C opens the collection, H hints, and
// neither chooses a player whose name begins with it.
void KeyboardTest::lettersOnTheSelectorKeepTheGamesMeaning()
{
    Restart({{"puzzle_game_players.txt", "1\nCora\nCleo\nHal\n"}, {"Cora.txt", ""}, {"Cleo.txt", ""}, {"Hal.txt", ""}});
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Cora"));
    form->PlayerSelectComboBox->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_C);
    QVERIFY(form->collection() && form->collection()->isVisible());
    form->collection()->close();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    Key(Qt::Key_H);
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Cora"));
}

// Ctrl+N is New game wherever its button shows, and nothing while a player is being added.
void KeyboardTest::ctrlNStartsANewGame()
{
    Key(Qt::Key_Tab);
    ChooseSlot(5);
    Key(Qt::Key_Return);
    FinishAnimations();
    QCOMPARE(form->board().slot_content[5], 1);
    Key(Qt::Key_N, Qt::ControlModifier);
    FinishAnimations();
    QCOMPARE(form->board().slot_content[5], 0);

    Key(Qt::Key_Tab);
    ChooseSlot(5);
    Key(Qt::Key_Return);
    FinishAnimations();
    form->PlayerSelectComboBox->setCurrentIndex(0);
    form->PlayerSelectComboBoxChange();
    Key(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(form->board().slot_content[5], 1);
}

// S starts the slideshow and ends it, as its button does; in the name box it is a letter of the name.
void KeyboardTest::sStartsAndStopsTheSlideshow()
{
    const std::vector<Solution> all = Solver().AllSolutions();
    GameFolders::Write(folders->data + "Player.txt", SolutionRecord(all[0]).toUtf8() + "\n");
    Key(Qt::Key_S);
    QVERIFY(form->SlideshowTitlePauseTimer->isActive());
    form->SlideshowTitlePauseTimerTimer();
    QVERIFY(form->slideshow_running());
    Key(Qt::Key_S);
    QVERIFY(!form->slideshow_running());
    QCOMPARE(form->ShowSavedSolutionsButton->text(), QString("Show saved solutions"));

    form->PlayerSelectComboBox->setCurrentIndex(0);
    form->PlayerSelectComboBoxChange();
    Key(Qt::Key_S);
    QCOMPARE(form->PlayerNameEdit->text(), QString("s"));
    QVERIFY(!form->SlideshowTitlePauseTimer->isActive() && !form->slideshow_running());
}

// While the slideshow runs, Space pauses and goes on, Esc pauses and the arrows and page keys step it, even
// with the focus on its button: Space does not press the button then.
void KeyboardTest::theSlideshowKeysSteerItWhereverTheFocus()
{
    StartSlideshow(3);
    form->ShowSavedSolutionsButton->setFocus(Qt::TabFocusReason);
    QCOMPARE(Focused(), form->ShowSavedSolutionsButton);
    QVERIFY(form->ShowSolutionsTimer->isActive());
    Key(Qt::Key_Space);
    QVERIFY(form->slideshow_running());
    QVERIFY(!form->ShowSolutionsTimer->isActive());
    Key(Qt::Key_Space);
    QVERIFY(form->ShowSolutionsTimer->isActive());
    Key(Qt::Key_Escape);
    QVERIFY(!form->ShowSolutionsTimer->isActive());
    Key(Qt::Key_Right);
    const int at = form->slideshow_index();
    QVERIFY(at >= 0);
    Key(Qt::Key_Right);
    QCOMPARE(form->slideshow_index(), (at + 1) % 3);
    Key(Qt::Key_PageDown);
    QCOMPARE(form->slideshow_index(), (at + 2) % 3);
    Key(Qt::Key_Left);
    Key(Qt::Key_PageUp);
    QCOMPARE(form->slideshow_index(), at);
    QCOMPARE(Focused(), form->ShowSavedSolutionsButton);
    Key(Qt::Key_Return);  // Return presses it: the slideshow ends
    QVERIFY(!form->slideshow_running());
}

void KeyboardTest::escInTheNameBoxGoesBackToThePlayer_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("adding") << 0;
    QTest::newRow("deleting") << 1;
}

// Esc gives up adding or deleting: the player chosen before is chosen again, the game's buttons come back, and
// the focus is on the selector the choice was made in.
void KeyboardTest::escInTheNameBoxGoesBackToThePlayer()
{
    QFETCH(int, entry);
    Restart({{"puzzle_game_players.txt", "2\nAnn\nBob\n"}, {"Ann.txt", ""}, {"Bob.txt", "kept\n"}});
    const int before = form->PlayerSelectComboBox->currentIndex();
    const QString player = form->PlayerSelectComboBox->currentText();
    QCOMPARE(player, QString("Bob"));
    const QByteArray list = GameFolders::Read(folders->data + "puzzle_game_players.txt");
    form->PlayerSelectComboBox->setCurrentIndex(entry);
    form->PlayerSelectComboBoxChange();
    QCOMPARE(Focused(), form->PlayerNameEdit);
    QTest::keyClicks(Focused(), "Bob");
    Key(Qt::Key_Escape);
    QCOMPARE(form->PlayerSelectComboBox->currentIndex(), before);
    QCOMPARE(form->PlayerSelectComboBox->currentText(), player);
    QVERIFY(!form->PlayerNameEdit->isVisible() && !form->AddDeletePlayerButton->isVisible());
    QVERIFY(form->FlipButton->isVisible() && form->NewGameButton->isVisible());
    QCOMPARE(Focused(), form->PlayerSelectComboBox);
    QCOMPARE(GameFolders::Read(folders->data + "puzzle_game_players.txt"), list);
    QCOMPARE(GameFolders::Read(folders->data + "Bob.txt"), QByteArray("kept\n"));
    QVERIFY(messages.empty());
    // The board is the player's again: the keys play it.
    form->setFocus();
    Key(Qt::Key_Tab);
    QCOMPARE(form->board().current_piece, 1);
}

// Tab leaves the name box for its button, and Shift+Tab for the selector; Return on the button adds the player.
void KeyboardTest::tabLeavesTheNameBox()
{
    form->PlayerSelectComboBox->setCurrentIndex(0);
    form->PlayerSelectComboBoxChange();
    QTest::keyClicks(Focused(), "Zoe");
    Key(Qt::Key_Tab);
    QCOMPARE(Focused(), form->AddDeletePlayerButton);
    QCOMPARE(form->PlayerNameEdit->text(), QString("Zoe"));
    Key(Qt::Key_Backtab);
    QCOMPARE(Focused(), form->PlayerNameEdit);
    Key(Qt::Key_Backtab);
    QCOMPARE(Focused(), form->PlayerSelectComboBox);
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    QCOMPARE(Focused(), form->AddDeletePlayerButton);
    Key(Qt::Key_Return);
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Zoe"));
    QVERIFY(Focused() == nullptr || Focused() == form.get());  // the board is the new player's to play

    // Return in the name box adds the player too, and leaves the keys to the board.
    form->PlayerSelectComboBox->setCurrentIndex(0);
    form->PlayerSelectComboBoxChange();
    QTest::keyClicks(Focused(), "Yan");
    Key(Qt::Key_Return);
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Yan"));
    QVERIFY(Focused() == nullptr || Focused() == form.get());
    Key(Qt::Key_Tab);
    QCOMPARE(form->board().current_piece, 1);
}

// The control with the focus shows a frame: its picture differs from the one without it, by light pixels.
void KeyboardTest::aFocusedControlShowsAFrame()
{
    for (QWidget *control : std::initializer_list<QWidget *>{form->NewGameButton, form->PlayerSelectComboBox}) {
        form->setFocus();
        const QImage plain = control->grab().toImage();
        control->setFocus(Qt::TabFocusReason);
        const QImage framed = control->grab().toImage();
        QCOMPARE(framed.size(), plain.size());
        int lighter = 0;
        for (int y = 0; y < framed.height(); ++y)
            for (int x = 0; x < framed.width(); ++x)
                if (qGray(framed.pixel(x, y)) > qGray(plain.pixel(x, y)) + 80)
                    ++lighter;
        QVERIFY2(lighter > framed.width(), qPrintable(control->objectName()));
    }
}

// The pointer that plays a piece takes the focus from a control: the board's keys play that piece next.
void KeyboardTest::aPressOnAPieceGivesTheKeysToTheBoard()
{
    form->NewGameButton->setFocus(Qt::TabFocusReason);
    Press(ViewPoint(3, {100, 100}));
    Release(last_pointer);
    QVERIFY(Focused() == nullptr || Focused() == form.get());
    Key(Qt::Key_R);
    FinishAnimations();
    QCOMPARE(form->board().piece_angle[3], 60);
}

void KeyboardTest::dWithAModifierHeld_data()
{
    QTest::addColumn<int>("modifier");
    QTest::newRow("Shift") << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << int(Qt::ControlModifier);
    QTest::newRow("Alt") << int(Qt::AltModifier);
}

// D shows or hides the diagnostics whatever modifier is held: the press that follows the modifier's own, while
// it is down, is a press of its own to the key preview.
void KeyboardTest::dWithAModifierHeld()
{
    QFETCH(int, modifier);
    QVERIFY(!form->DebugLabel->isVisible());
    Key(Qt::Key_D, Qt::KeyboardModifiers(modifier));
    QVERIFY(form->DebugLabel->isVisible());
    Key(Qt::Key_D, Qt::KeyboardModifiers(modifier));
    QVERIFY(!form->DebugLabel->isVisible());
}

QTEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
