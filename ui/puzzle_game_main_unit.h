// SPDX-License-Identifier: GPL-3.0-or-later
// TPuzzleGameForm: the game's one window. It makes every control under its own name and the four timers,
// starts up before and after its first frame, sees every key first, and connects the parts that play the game:
// the board in play (PlaySession), the motion, the input, the piece views, the slideshow, the players, what the
// game knows, and the messages. Its handlers keep their names and hand each event to its part.
#pragma once

#include "accessible_board.h"
#include "board_keeper.h"
#include "collection_window.h"
#include "drawn_view.h"
#include "help.h"
#include "knowledge.h"
#include "message_queue.h"
#include "piece_motion.h"
#include "piece_views.h"
#include "play_input.h"
#include "play_session.h"
#include "players_panel.h"
#include "slideshow_screen.h"
#include "styles.h"
#include "units_layout.h"

#include <QDateTime>
#include <QFont>
#include <QFuture>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

// What the start-up reads from outside, once: the executable's path (its folder's parent holds Resources/) and
// HOME. Tests pass folders they prepared.
struct StartupEnvironment {
    QString executable_path;
    QString home;
    static StartupEnvironment FromProcess();
};

class TPuzzleGameForm : public QWidget {
    Q_OBJECT

    // The parts the seams below belong to: made first.
    std::unique_ptr<MessageQueue> messages_;
    std::unique_ptr<PlaySession> session_;

public:
    explicit TPuzzleGameForm(const StartupEnvironment &environment = StartupEnvironment::FromProcess(),
                             QWidget *parent = nullptr);
    ~TPuzzleGameForm() override;

    // Seams: every message goes through show_message, which queues it until the handler that raised it is done;
    // the queue shows each in turn through display_message, a modal box. The clock stamps solves; the steady clock
    // times the play toward a solve.
    MessageSeam &show_message;
    MessageSeam &display_message;
    std::function<QDateTime()> &clock;
    std::function<qint64()> &steady_clock;
    void QueueMessage(MessageKind kind, const QString &text) { messages_->Queue(kind, text); }

    // Controls, named as everywhere in the game; all are children of the window.
    DrawnView *Board;
    std::array<DrawnView *, 13> piece_views{};  // Piece01 ... Piece13; use Piece(k)
    CircleImage *OutputImage;
    ShadowLabel *OutputLabel;
    DrawnView *ErrorCircleImage;
    QLabel *DebugLabel;
    ShadowLabel *DateLabel;
    StyledButton *FlipButton;
    StyledButton *NewGameButton;
    StyledButton *ShowSavedSolutionsButton;
    StyledButton *AddDeletePlayerButton;
    StyledComboBox *PlayerSelectComboBox;
    QLineEdit *PlayerNameEdit = nullptr;  // made as the window is first shown
    QTimer *MoveToNearestSlotAnimationTimer;
    QTimer *RotateToNearest60angleAnimationTimer;
    QTimer *ShowSolutionsTimer;
    QTimer *SlideshowTitlePauseTimer;  // the title stays 3000 ms before the slideshow starts
    QUndoStack *History;               // the moves of the game in play, for undo and redo
    StyledButton *UndoButton;
    StyledButton *RedoButton;
    StyledButton *HintButton;
    StyledButton *CollectionButton;  // the player's collection, in a window of its own
    StyledButton *HelpButton;
    HelpBox *Help = nullptr;  // how to play, opened by "?" and F1, made when first asked for
    DrawnView *FocusMark;     // around the piece the keys have chosen
    DrawnView *SlotCursor;    // around the slot the digits have chosen
    QLabel *ProgressLabel;    // how many of the puzzle's solutions the player has found
    QLabel *PossibleLabel;    // how many solved boards the board in play can still become
    AnnouncementView *Announcer;  // shows nothing: what a screen reader is told each step changed

    DrawnView *Piece(int k) const { return piece_views[k - 1]; }

    // What the parts hold, for reading.
    const tessaloop::Puzzle &puzzle() const { return session_->puzzle(); }
    const tessaloop::BoardState &board() const { return session_->board(); }
    int turn_angle() const { return session_->turn_angle(); }
    const PlayInput::DragState &drag() const { return input_->drag(); }
    const PieceMotion::AnimationState &animation() const { return motion_->state(); }
    // Where the desktop asks for less motion, the glides and turns arrive at once.
    void SetInstantMotion(bool instant) { motion_->SetInstant(instant); }
    bool slideshow_running() const { return slideshow_->running(); }
    int slideshow_index() const { return slideshow_->index(); }
    const tessaloop::Storage &storage() const { return players_->storage(); }
    BoardKeeper &keeper() { return *keeper_; }
    const tessaloop::LineList &players_lines() const { return players_->players_lines(); }
    const tessaloop::SolvedBoards *solved_boards() const { return knowledge_->solved_boards(); }
    AccessibleBoard &accessible() const { return *accessible_; }  // what a screen reader is told, and its seams
    bool ready() const { return ready_; }  // the window is complete: its first frame shows it ready to play

    // Play, as the keys and the hint play: a move with its glide or turn, and the history.
    void PlayMove(const tessaloop::Move &move) { input_->PlayMove(move); }
    void ShowBoard(const tessaloop::BoardState &state, const std::string &stamp = {}) { session_->ShowBoard({state, stamp}); }
    void Undo() { input_->Undo(); }
    void Redo() { input_->Redo(); }

    // The window's event handlers, by their names.
    void FormCreate();
    void FormShow();
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers = {});  // true: the key steered the slideshow
    void NewGameButtonClick();
    void FlipButtonClick() { input_->Flip(); }
    void HintButtonClick();
    void CollectionButtonClick();
    CollectionWindow *collection() const { return collection_; }  // null until first opened
    void HelpButtonClick();
    void ErrorCircleImageMouseDown() { ErrorCircleImage->hide(); }
    void PlayerSelectComboBoxChange();
    void AddDeletePlayerButtonClick();
    void FillPlayerSelector();
    void ShowCenteredMessage(const QString &text, MessageKind kind) { messages_->ShowCentered(text, kind); }
    void ShowSavedSolutionsButtonClick();
    void SlideshowTitlePauseTimerTimer() { slideshow_->TitleShown(); }
    void ShowSolutionsTimerTimer() { slideshow_->Step(+1); }
    void StepSlideshow(int direction) { slideshow_->Step(direction); }
    void SlideshowReadAheadTimerTimer() { slideshow_->ReadAhead(); }
    void LayOutSavedSolution(const QString &line) { slideshow_->LayOutSavedSolution(line); }
    void PieceMouseDown(int k, QMouseEvent *event)
    {
        if (BoardInPlay())
            setFocus(Qt::MouseFocusReason);  // the keys play the board the pointer played
        input_->Press(k, InView(k, event));
    }
    void PieceMouseMove(int k, QMouseEvent *event);
    void PieceMouseUp(int k, QMouseEvent *) { input_->Release(k); }
    void Piece10Click() {}
    void Piece11Click() {}  // piece 11 behaves like every other piece
    void StartTurn(int shown_angle, int target) { motion_->StartTurn(shown_angle, target); }
    void MoveToNearestSlotAnimationTimerStartTimer() { motion_->GlideStart(); }
    void MoveToNearestSlotAnimationTimerTimer() { motion_->GlideTick(); }
    void RotateToNearest60angleAnimationTimerStartTimer() { motion_->TurnStart(); }
    void RotateToNearest60angleAnimationTimerTimer() { motion_->TurnTick(); }
    void PutPieceIntoSlot(int piece, int slot) { session_->PutPieceIntoSlot(piece, slot); }
    void MovePieceHome(int piece) { session_->MovePieceHome(piece); }
    void ReturnAllPiecesHome() { session_->ReturnAllPiecesHome(); }
    void RedrawCurrentPiece();
    void RedrawAllPieces() { views_->RefreshAll(); }

    // Drawing, in the game's units: `scale` is the picture's pixels to one unit.
    void BoardRedraw(QImage &picture, qreal scale) const;
    void PieceRedraw(int piece, QImage &picture, qreal scale) const { views_->Draw(piece, picture, scale); }
    QImage PieceAtRest(int piece) const { return views_->AtRest(piece); }
    bool PieceDrawnAhead(int piece) const { return views_->DrawnAhead(piece); }
    void ErrorCircleImageRedraw(QImage &picture, qreal scale) const;

    // The layout is in the game's units (the window's client area of 1440 x 860); the window shows it scaled to
    // fit, keeping its proportions, on the window's own ground.
    double scale() const { return layout_.scale(); }
    QRect WindowRect(QRectF units) const { return layout_.WindowRect(units); }
    tessaloop::Point ViewPlace(int piece) const { return views_->ViewPlace(piece); }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Making the window.
    void CreateControls();
    void MakeParts(std::future<artwork::PiecePictures> decoding);
    void ConnectParts();
    void AfterFirstFrame();
    void TakeBoardPicture();
    void MakeNameBox();
    void ScaleLayout();
    void FitDebugLabel();
    void ShowOutputImage();

    // What the window shows of the parts' state.
    bool BoardInPlay() const;
    bool NameBoxHasFocus() const;
    bool Naming() const;  // a player is being added or deleted
    void GiveUpNaming();
    // The focus: the board and the controls in one ring.
    QList<QWidget *> FocusRing() const;
    bool BoardHasFocus() const;
    bool TabLeavesBoard(bool next) const;
    QWidget *NextStop(QWidget *from, bool next, bool with_board) const;
    void SwitchFocusArea(bool forward);
    void NewGameKey();
    void UpdateGameButtons();
    void UpdateStillPossible();
    void UpdateProgress();
    void UpdateKeyboardMarks();
    void ShowGameControls(bool shown);
    void ShowPlayerMode(int entry);
    void HideNameBox();
    void BringToFront(QWidget *view);
    QWidget *ViewWidget(tessaloop::View view) const;
    tessaloop::Point InView(int k, QMouseEvent *event) const;

    UnitsLayout layout_;
    std::unique_ptr<PieceViews> views_;
    std::unique_ptr<PieceMotion> motion_;
    std::unique_ptr<PlayInput> input_;
    std::unique_ptr<Knowledge> knowledge_;
    std::unique_ptr<PlayersPanel> players_;
    std::unique_ptr<SlideshowScreen> slideshow_;
    std::unique_ptr<BoardKeeper> keeper_;
    std::unique_ptr<AccessibleBoard> accessible_;  // reads the session and the knowledge: goes first
    QPointer<CollectionWindow> collection_;  // a child window of this one
    void ShowCollectionPlayer();

    StartupEnvironment environment_;
    bool first_frame_painted_ = false;
    std::optional<QFuture<QImage>> board_drawing_;  // the board's picture at the size first shown (FormShow)
    bool ready_ = false;                     // the players are read and the captions shown (FormShow)
    struct PreviewedKey {
        const QEvent *event = nullptr;
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        quint64 time = 0;
        bool operator==(const PreviewedKey &) const = default;
    };
    PreviewedKey previewed_key_;  // the key press being delivered, once seen by the key preview
    bool tab_pressed_ = false;               // that press is Tab or Shift+Tab
    bool tab_leaves_board_ = false;          // and it goes from the board on to the controls
    int player_entry_ = tessaloop::first_player_entry;  // the selector's entry of the player chosen
};
