// SPDX-License-Identifier: GPL-3.0-or-later
// TPuzzleGameForm's handlers and what the window shows of its parts: the keys seen first and handed on, New game,
// the hint, the help, the players' modes, the slideshow's button, the buttons that enable themselves, and the
// marks of keyboard play.
#include "puzzle_game_main_unit.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QWindow>

#include <cmath>

using namespace tessaloop;

// ---- The keys ----

bool TPuzzleGameForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_D) {
        DebugLabel->setVisible(!DebugLabel->isVisible());
        FitDebugLabel();  // its caption is read in full
    }
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    const bool backward = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
    // Keys of the game's own beyond those: never while the name box has the focus, and never with Ctrl or Alt.
    const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    tab_leaves_board_ = tab && plain && BoardHasFocus() && TabLeavesBoard(!backward);  // before the Tab plays
    if (key == Qt::Key_F6 || (tab && (modifiers & Qt::ControlModifier))) {
        SwitchFocusArea(!backward);
    } else if (key == Qt::Key_Escape && Naming()) {
        GiveUpNaming();
    } else if (plain && !NameBoxHasFocus()) {
        if (key == Qt::Key_F1)
            HelpButtonClick();
        else if (key == Qt::Key_H)
            HintButtonClick();
        else if (key == Qt::Key_C && BoardInPlay())
            CollectionButtonClick();
        else if (key == Qt::Key_S && ShowSavedSolutionsButton->isVisible())
            ShowSavedSolutionsButtonClick();
        else if (BoardHasFocus() && !tab_leaves_board_)
            input_->PlayKey(key);  // the board's keys play while no control has the focus
    }
    return slideshow_->Key(key);  // Esc, Space, the arrows and the page keys steer a running slideshow
}

// ---- The focus: the board, then the controls, in one ring ----

// Tab goes from piece to piece, from the last piece on to the controls in the order they read, and from the last
// control back to the first piece; Shift+Tab goes the other way round. The board is a stop of its own while it is
// in play; a control is one while it shows and can do something.
QList<QWidget *> TPuzzleGameForm::FocusRing() const
{
    return {PlayerSelectComboBox, PlayerNameEdit, AddDeletePlayerButton, FlipButton, NewGameButton,
            ShowSavedSolutionsButton, HelpButton, CollectionButton, UndoButton, RedoButton, HintButton,
            const_cast<TPuzzleGameForm *>(this)};
}

bool TPuzzleGameForm::BoardHasFocus() const
{
    const QWidget *focus = focusWidget();
    return !focus || focus == this;
}

// Tab on the last piece, Shift+Tab on the first, goes on to the controls.
bool TPuzzleGameForm::TabLeavesBoard(bool next) const
{
    return BoardInPlay() && !input_->Holding() && board().current_piece == (next ? piece_count : 1);
}

// The stop after `from` in the ring, or before it: a control that shows and can act, or the board in play.
QWidget *TPuzzleGameForm::NextStop(QWidget *from, bool next, bool with_board) const
{
    const QList<QWidget *> ring = FocusRing();
    const qsizetype count = ring.size();
    const qsizetype at = std::max<qsizetype>(0, ring.indexOf(from));
    for (qsizetype step = 1; step < count; ++step) {
        QWidget *stop = ring[((next ? at + step : at - step) % count + count) % count];
        if (stop == this ? with_board && BoardInPlay() : stop && stop->isVisible() && stop->isEnabled())
            return stop;
    }
    return from;
}

// The focus moves round the ring. Arriving at the board by Tab chooses its first piece, by Shift+Tab its last;
// the focus leaving a control that hides or can no longer act (not by a key) goes to the next stop and chooses
// nothing.
bool TPuzzleGameForm::focusNextPrevChild(bool next)
{
    if (!FocusRing().contains(focusWidget()) && !BoardHasFocus())
        return QWidget::focusNextPrevChild(next);
    QWidget *from = BoardHasFocus() ? this : focusWidget();
    if (from == this && !tab_leaves_board_)
        return true;  // the Tab chose a piece on the board (FormKeyDown), or the board is not in play
    QWidget *to = NextStop(from, next, true);
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (to == this && tab_pressed_)
        input_->ChoosePiece(next ? 1 : piece_count);
    return true;
}

// F6 and Ctrl+Tab go from the board to the first control (with Shift, to the last), and from a control back to
// the board as it was left.
void TPuzzleGameForm::SwitchFocusArea(bool forward)
{
    if (BoardHasFocus())
        NextStop(this, forward, false)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

// Key preview: the window sees every key press in it before the control with the focus does, and takes none
// away from that control but the keys that steer a running slideshow. A press from the window system reaches the window itself first, wherever the focus
// is (even on a box that has since been hidden); a press sent straight to a control is seen at the first
// control of this window that gets it. The deliveries that follow, to the focused control and to its parents,
// are the same press and are not looked at again.
bool TPuzzleGameForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove))
        views_->TakePointerOnBodies();
    // A key acts where the pointer last was: a move of it still waiting for its frame is taken first.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        for (int k = 1; k <= piece_count; ++k)
            Piece(k)->TakePendingMove();
    if (event->type() == QEvent::KeyRelease) {
        previewed_key_ = {};
        tab_pressed_ = tab_leaves_board_ = false;
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The same press on its way on; a press that follows a key still held (Ctrl, then Tab) may be made at the
        // same address, and is told apart by its key and its time.
        const PreviewedKey press{event, key->key(), key->modifiers(), key->timestamp()};
        const bool ours = watched == windowHandle()
                          || (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == this);
        if (ours && !(press == previewed_key_)) {
            previewed_key_ = press;
            tab_pressed_ = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            // A key that steered the slideshow presses no control: Space pauses it, whatever has the focus.
            if (FormKeyDown(key->key(), key->modifiers()) && !BoardHasFocus())
                return true;
        }
    }
    return false;
}

// ---- The pointer ----

// The keys whose holding stops a drag, as the pointer's own event says them: a keyboard group switched on or the
// keypad's mark is no key held.
constexpr Qt::KeyboardModifiers modifier_keys =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The pointer over piece k's view, in the game's units from the view's corner: turned into units once, here, so
// that every rule of dragging and turning plays the same at every scale.
Point TPuzzleGameForm::InView(int, QMouseEvent *event) const
{
    return {int(std::floor(event->position().x() / layout_.scale())), int(std::floor(event->position().y() / layout_.scale()))};
}

void TPuzzleGameForm::PieceMouseMove(int k, QMouseEvent *event)
{
    input_->Move(k, InView(k, event), event->buttons() == Qt::LeftButton && !(event->modifiers() & modifier_keys));
}

void TPuzzleGameForm::RedrawCurrentPiece()
{
    if (IsPiece(board().current_piece))
        Piece(board().current_piece)->Redraw();
}

// ---- Buttons ----

void TPuzzleGameForm::NewGameButtonClick()
{
    if (slideshow_->title_showing())
        return;  // nothing is handled while the slideshow's title shows
    input_->BringToRest();  // a glide or turn running is seated first, and is a step of its own
    DebugLabel->clear();
    ErrorCircleImage->hide();
    if (ShowSolutionsTimer->isActive())
        slideshow_->ButtonClick();
    input_->NewGame();
}

void TPuzzleGameForm::NewGameKey()
{
    if (NewGameButton->isVisible())
        NewGameButtonClick();
}

void TPuzzleGameForm::HintButtonClick()
{
    if (!input_->HistoryAllowed() || input_->APieceMoves())
        return;
    if (const std::optional<Move> hint = knowledge_->Hint(board()))
        input_->PlayHint(*hint);
}

// The collection opens in a window of its own, or closes when it is open (C, or its button).
void TPuzzleGameForm::CollectionButtonClick()
{
    if (collection_ && collection_->isVisible()) {
        collection_->close();
        return;
    }
    if (input_->Holding())
        return;  // a window in front would take the release of the press: it waits for the hand to let go
    input_->BringToRest();  // a glide or turn running is seated first
    if (!collection_) {
        collection_ = new CollectionWindow(this);
        connect(collection_, &CollectionWindow::layOut, this, [this](const SavedLine &saved) {
            if (!BoardInPlay())
                return;  // never into the slideshow, nor while a player is being added or deleted
            input_->BringToRest();
            session_->LayOutFound(saved);
        });
    }
    ShowCollectionPlayer();
    collection_->PlaceFor(this, WindowRect(BoardArea()).translated(mapToGlobal(QPoint())));
    collection_->show();
    collection_->raise();
    collection_->activateWindow();
}

void TPuzzleGameForm::ShowCollectionPlayer()
{
    const Storage &chosen = storage();
    collection_->ShowPlayer(PlayerSelectComboBox->currentText(), chosen.solutions_file_path,
                            JournalPath(chosen.data_dir, chosen.solutions_file_name),
                            knowledge_->shared_solved_boards());
}

// The help opens once the key or click that asked for it has been handled, as a message box does.
void TPuzzleGameForm::HelpButtonClick()
{
    if (input_->Holding())
        return;  // the help's box would take the release of the press: it waits for the hand to let go
    input_->BringToRest();  // a glide or turn running is seated first
    if (!Help)
        Help = new HelpBox(this, QDir::toNativeSeparators(storage().data_dir));  // made when first asked for
    if (!Help->isVisible())
        QTimer::singleShot(0, Help, &QDialog::open);
}

void TPuzzleGameForm::ShowSavedSolutionsButtonClick()
{
    if (!slideshow_->title_showing())
        input_->BringToRest();
    slideshow_->ButtonClick();
}

// ---- Players ----

// Filling the selector from code raises no change event: only the player's own choice does.
void TPuzzleGameForm::FillPlayerSelector()
{
    const PlayerSelector selector = players_->Fill();
    const QSignalBlocker quiet(PlayerSelectComboBox);
    PlayerSelectComboBox->clear();
    PlayerSelectComboBox->addItems(selector.entries);
    PlayerSelectComboBox->setCurrentIndex(selector.selected);
    player_entry_ = selector.selected;
}

void TPuzzleGameForm::PlayerSelectComboBoxChange()
{
    input_->BringToRest();  // the player modes leave no piece in hand or in motion
    const int entry = PlayerSelectComboBox->currentIndex();
    if (entry < first_player_entry) {
        ShowPlayerMode(entry);
        return;
    }
    ShowPlayerMode(-1);
    player_entry_ = entry;
    players_->Choose(entry);
}

void TPuzzleGameForm::AddDeletePlayerButtonClick()
{
    const int entry = PlayerSelectComboBox->currentIndex();
    const QString name = PlayerNameEdit ? PlayerNameEdit->text() : QString();
    QString done_message;
    if (entry == 0) {
        if (!players_->Add(name))
            return;
        // The list as the file holds it now (another copy of the game may have added to it), the new player last.
        const QSignalBlocker quiet(PlayerSelectComboBox);
        PlayerSelectComboBox->clear();
        PlayerSelectComboBox->addItems(SelectorEntries(players_lines()));
        PlayerSelectComboBox->setCurrentIndex(PlayerSelectComboBox->count() - 1);
        player_entry_ = PlayerSelectComboBox->currentIndex();
    } else if (entry == 1) {
        keeper_->Settle();  // no board of the player is written after their files are put away
        if (!players_->Delete(name, &done_message))
            return;
        keeper_->ForgetPlayer(SolutionsFileNameFor(name));
        FillPlayerSelector();
    } else {
        return;
    }
    ShowPlayerMode(-1);
    if (!done_message.isEmpty())
        ShowCenteredMessage(done_message, MessageKind::CenteredInformation);
    accessible_->FollowPlayer(PlayerSelectComboBox->currentText());
}

// Adding (entry 0) or deleting (entry 1) a player: the name box and its button take the place of the game's
// buttons, ready for the name. Any other entry: the game's buttons come back.
void TPuzzleGameForm::ShowPlayerMode(int entry)
{
    const bool naming = entry == 0 || entry == 1;
    FlipButton->setVisible(!naming);
    NewGameButton->setVisible(!naming);
    ShowSavedSolutionsButton->setVisible(!naming);
    if (naming) {
        MakeNameBox();
        PlayerNameEdit->clear();
        PlayerNameEdit->show();
        AddDeletePlayerButton->setText(entry == 0 ? tr("Add player") : tr("Delete player"));
        AddDeletePlayerButton->show();
        PlayerNameEdit->setFocus();
    } else {
        HideNameBox();
    }
    UpdateGameButtons();
}

// The name box and its button go; the keys go back to the board rather than to a box no one sees, nor on to
// the next control.
void TPuzzleGameForm::HideNameBox()
{
    const QWidget *focus = focusWidget();
    const bool naming_had_focus = focus && (focus == AddDeletePlayerButton || focus == PlayerNameEdit);
    AddDeletePlayerButton->hide();
    if (PlayerNameEdit)
        PlayerNameEdit->hide();
    if (naming_had_focus)
        setFocus();
}

// Esc while a player is being added or deleted: the player chosen before is chosen again, and the focus goes back
// to the selector the choice was made in.
void TPuzzleGameForm::GiveUpNaming()
{
    const QSignalBlocker quiet(PlayerSelectComboBox);
    PlayerSelectComboBox->setCurrentIndex(player_entry_);
    ShowPlayerMode(-1);
    PlayerSelectComboBox->setFocus(Qt::OtherFocusReason);
}

bool TPuzzleGameForm::Naming() const
{
    return PlayerSelectComboBox->currentIndex() < first_player_entry;
}

bool TPuzzleGameForm::NameBoxHasFocus() const
{
    return PlayerNameEdit && PlayerNameEdit->hasFocus();
}

// ---- What the window shows of its parts ----

// The board is the player's to play: no slideshow runs or shows its title, and no player is being added or deleted.
bool TPuzzleGameForm::BoardInPlay() const
{
    return !slideshow_->running() && !slideshow_->title_showing()
           && PlayerSelectComboBox->currentIndex() >= first_player_entry;
}

void TPuzzleGameForm::UpdateGameButtons()
{
    const bool allowed = BoardInPlay();
    UndoButton->setEnabled(allowed && History->canUndo());
    RedoButton->setEnabled(allowed && History->canRedo());
    HintButton->setEnabled(allowed && !input_->APieceMoves() && knowledge_->Hint(board()));
    CollectionButton->setEnabled(allowed);
    UpdateKeyboardMarks();  // the modes that hide them are the modes that turn these buttons off
}

void TPuzzleGameForm::UpdateStillPossible()
{
    const bool shown = !slideshow_->running() && !slideshow_->title_showing();
    PossibleLabel->setText(shown ? knowledge_->StillPossible(board()) : QString());
}

void TPuzzleGameForm::UpdateProgress()
{
    const QString begin = knowledge_->HowToBegin(board());
    ProgressLabel->setText(knowledge_->ProgressLine() + (begin.isEmpty() ? QString() : u'\n' + begin));
}

// The focus mark around the current piece and the ring around the slot the digits chose, while the keys play the
// board (no control has the focus).
void TPuzzleGameForm::UpdateKeyboardMarks()
{
    const int piece = board().current_piece;
    const int slot = input_->chosen_slot();
    const bool shown = input_->keyboard_mode() && BoardInPlay() && BoardHasFocus();
    FocusMark->setVisible(shown && IsPiece(piece));
    SlotCursor->setVisible(shown && IsSlot(slot));
    accessible_->FollowMarks(shown && IsPiece(piece) ? piece : 0, shown && IsSlot(slot) ? slot : 0);
    if (FocusMark->isVisible()) {
        const Point place = ViewPlace(piece);
        const double margin = (focus_mark_size - piece_view_size) / 2.0;
        layout_.PlaceAt(FocusMark, QPointF(place.x - margin, place.y - margin));
        BringToFront(FocusMark);
    }
    if (SlotCursor->isVisible()) {
        layout_.PlaceAt(SlotCursor, QPointF(slot_centre_x(slot) - slot_cursor_size / 2.0,
                                            slot_centre_y(slot) - slot_cursor_size / 2.0));
        BringToFront(SlotCursor);
    }
}

// The selector, Flip and New game give way to the slideshow, and come back after it.
void TPuzzleGameForm::ShowGameControls(bool shown)
{
    PlayerSelectComboBox->setVisible(shown);
    FlipButton->setVisible(shown);
    NewGameButton->setVisible(shown);
    CollectionButton->setVisible(shown);  // where the slideshow's picture shows
}

// A view brought to the front still lies below the selector and the name box, which stay above all views.
void TPuzzleGameForm::BringToFront(QWidget *view)
{
    if (view)
        view->raise();
    PlayerSelectComboBox->raise();
    if (PlayerNameEdit)
        PlayerNameEdit->raise();
}

QWidget *TPuzzleGameForm::ViewWidget(View view) const
{
    switch (view) {
    case View::ErrorCircleImage: return ErrorCircleImage;
    case View::DebugLabel: return DebugLabel;
    case View::OutputLabel: return OutputLabel;
    case View::DateLabel: return DateLabel;
    case View::OutputImage: return OutputImage;
    }
    return nullptr;
}

// The diagnostics label grows to its caption, so that it is read in full.
void TPuzzleGameForm::FitDebugLabel()
{
    const QSize shown = DebugLabel->sizeHint().expandedTo(DebugLabel->size());
    layout_.SizeInUnits(DebugLabel, QSizeF(shown) / layout_.scale());
}

// The window closes with the board at rest, kept for the next start.
void TPuzzleGameForm::closeEvent(QCloseEvent *event)
{
    input_->BringToRest();
    keeper_->Keep();
    keeper_->Settle();
    QWidget::closeEvent(event);
}
