// SPDX-License-Identifier: GPL-3.0-or-later
// TPuzzleGameForm: the game's one window, owning every control, the board in play and the handlers of its events.
#pragma once

#include "drawn_view.h"
#include "help.h"
#include "messages.h"
#include "model/moves.h"
#include "model/solved_boards.h"
#include "store/folders.h"
#include "store/players.h"
#include "store/line_list.h"
#include "store/progress.h"
#include "store/slideshow.h"
#include "styles.h"

#include <QCursor>
#include <QPainter>
#include <QHash>
#include <QDateTime>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>

#include <array>
#include <deque>
#include <map>
#include <future>
#include <memory>
#include <optional>
#include <vector>

// What the start-up reads from outside, once: the executable's path (its folder's parent holds Resources/) and
// HOME. Tests pass folders they prepared.
struct StartupEnvironment {
    QString executable_path;
    QString home;
    static StartupEnvironment FromProcess();
};

class TPuzzleGameForm : public QWidget, private tessaloop::Indicators {
    Q_OBJECT

public:
    explicit TPuzzleGameForm(const StartupEnvironment &environment = StartupEnvironment::FromProcess(),
                             QWidget *parent = nullptr);
    ~TPuzzleGameForm() override;

    // Controls, named as everywhere in the game; all are children of the window, so their Left and Top are
    // board coordinates.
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
    QLineEdit *PlayerNameEdit = nullptr;  // made right after the first frame
    QTimer *MoveToNearestSlotAnimationTimer;
    QTimer *RotateToNearest60angleAnimationTimer;
    QTimer *ShowSolutionsTimer;
    QTimer *SlideshowTitlePauseTimer;  // the title stays 3000 ms before the slideshow starts

    QUndoStack *History;                  // the moves of the game in play, for undo and redo
    StyledButton *UndoButton;
    StyledButton *RedoButton;
    StyledButton *HintButton;
    StyledButton *HelpButton;
    HelpBox *Help = nullptr;              // how to play, opened by "?" and F1, made when first asked for
    DrawnView *FocusMark;                 // around the piece the keys have chosen
    DrawnView *SlotCursor;                // around the slot the digits have chosen
    QLabel *ProgressLabel;                // how many of the puzzle's solutions the player has found
    QLabel *PossibleLabel;                // how many solved boards the board in play can still become

    DrawnView *Piece(int k) const { return piece_views[k - 1]; }

    // Dragging: one gesture at a time, from a press on a piece to its release.
    struct DragState {
        int held_piece = 0;                        // the piece in the pointer's hand, from its press to its
                                                   // release; 0 when the hand holds none
        int grab_offset_x = 0, grab_offset_y = 0;  // pointer minus the view's Left and Top at the press
        int pointer_dx = 0, pointer_dy = 0;        // pointer from the piece's centre; x negated when mirrored
        int pointer_distance = 0;
        bool turning_by_drag = false;              // the press turns the piece rather than moving it
        double pointer_angle = 0;                  // degrees, clockwise on screen
        double grab_angle_offset = 0;              // pointer_angle at the press minus the piece's angle
        double drag_turn_angle = 0;                // where the pointer has turned the piece to
        bool left_button_down = false;             // the last move had exactly the primary button held
    };

    // The glide to a slot and the turn to a multiple of 60.
    struct AnimationState {
        double glide_x = 0, glide_y = 0;            // the gliding view's Left and Top, unrounded
        double glide_step_x = 0, glide_step_y = 0;  // per tick
        double glide_steps = 10.0;
        tessaloop::Point glide_target;              // where the glide ends: a slot's place, or inside the window
        int turn_target = 0;                        // the multiple of 60 the turn ends on
        int turn_step = 0;                          // +1 or -1 degree per tick
        int turn_step_size = 0;
        int turn_remaining = 0;
        double angle_in_sixties = 0;
    };

    // What the window holds, for reading: the board in play and the state of the gestures, the animations, the
    // slideshow and the players.
    const tessaloop::Puzzle &puzzle() const { return puzzle_; }
    const tessaloop::BoardState &board() const { return puzzle_.board; }
    int turn_angle() const { return turn_angle_; }  // the angle the current piece is shown at
    const DragState &drag() const { return drag_; }
    const AnimationState &animation() const { return animation_; }
    bool slideshow_running() const { return slideshow_running_; }
    int slideshow_index() const { return slideshow_index_; }  // 0-based line shown; -1 before the first step
    const tessaloop::Storage &storage() const { return storage_; }
    const tessaloop::LineList &players_lines() const { return players_lines_; }
    bool ready() const { return ready_; }  // the window's start-up is done, the part after its first frame too

    // Seams: every message goes through show_message, which queues it until the handler that raised it is done;
    // the queue shows each in turn through display_message, a modal box. The clock stamps solves.
    MessageSeam show_message;
    MessageSeam display_message;
    void QueueMessage(MessageKind kind, const QString &text);
    std::function<QDateTime()> clock;

    // The board as the player saw it: its state, and the stamp shown with its congratulation ("" when unsolved).
    struct ShownBoard {
        tessaloop::BoardState board;
        std::string stamp;
    };

    // A move played as a player plays it, with its glide or turn; its seating and its place in the history
    // follow when the piece comes to rest. The keys and the hint play their moves so.
    void PlayMove(const tessaloop::Move &move);
    // Puts the board in play back to `state` and lays every view out from it, judging the board as seating
    // would, without saving anything: what undo and redo do. A solved board shows `stamp`, the stamp it was
    // shown with, or a new one when that is empty.
    void ShowBoard(const tessaloop::BoardState &state, const std::string &stamp = {});
    void Undo();
    void Redo();

    // What the game knows of its puzzle: every solved board, found once after the window is first shown (null
    // until then), a hint toward the nearest, and the player's progress.
    const tessaloop::SolvedBoards *solved_boards() const { return solved_boards_.get(); }
    void HintButtonClick();

    // The window's event handlers.
    void FormCreate();
    void FormShow();
    void NewGameButtonClick();
    void ErrorCircleImageMouseDown();
    void FlipButtonClick();
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers = {});
    void HelpButtonClick();

    // Playing with the keys: choosing a piece, a slot for it, turning, flipping, sending it home.
    void PlayKey(int key);
    void ChoosePiece(int piece);

    // Players.
    void PlayerSelectComboBoxChange();
    void AddDeletePlayerButtonClick();

    // The slideshow of saved solutions.
    void ShowSavedSolutionsButtonClick();
    void SlideshowTitlePauseTimerTimer();
    void ShowSolutionsTimerTimer();
    void StepSlideshow(int direction);
    void LayOutSavedSolution(const QString &line);

    // The pointer handlers of Piece01 ... Piece13, one behaviour for piece k.
    void PieceMouseDown(int k, QMouseEvent *event);
    void PieceMouseMove(int k, QMouseEvent *event);
    void PieceMouseUp(int k, QMouseEvent *event);
    void Piece10Click();
    void Piece11Click();

    // The animations: enabling a timer runs its start handler at once; ticks run every 30 ms. The glide takes
    // the current piece's view to `target`; the turn shows the current piece from `shown_angle` to `target`.
    void StartGlide(tessaloop::Point target);
    void StartTurn(int shown_angle, int target);
    void FinishMotion();
    // Before anything else changes the board or its history, the board comes to rest: a piece in the pointer's
    // hand goes back as it lay when it was picked up (CallOffHold), and a glide or turn runs to its end.
    void BringToRest();
    void CallOffHold();
    void MoveToNearestSlotAnimationTimerStartTimer();
    void MoveToNearestSlotAnimationTimerTimer();
    void RotateToNearest60angleAnimationTimerStartTimer();
    void RotateToNearest60angleAnimationTimerTimer();

    // The model's seating, reporting to this window.
    void PutPieceIntoSlot(int piece, int slot);

    // The tray.
    void MovePieceHome(int piece);
    void ReturnAllPiecesHome();

    // Drawing.
    // The draw handlers paint in the game's units; `scale` is the picture's pixels to one unit.
    void BoardRedraw(QImage &picture, qreal scale) const;
    void PaintBoard(QPainter &painter) const;
    void PieceRedraw(int piece, QImage &picture, qreal scale) const;
    qint64 PieceLook(int piece) const;
    QImage PieceAtRest(int piece) const;
    void ErrorCircleImageRedraw(QImage &picture, qreal scale) const;
    void FocusMarkRedraw(QImage &picture, qreal scale) const;
    void SlotCursorRedraw(QImage &picture, qreal scale) const;
    void RedrawCurrentPiece();
    void RefreshAllPieces();  // every piece's picture that no longer shows its piece is rebuilt
    // Every piece view from the board state: its place, its place in the pile, its picture.
    void LayOutPieces(int moving_piece = 0);
    tessaloop::Point ViewPlace(int piece) const;        // where the piece's view stands, on the board
    void PutView(int piece, tessaloop::Point place);   // stands the piece's view at a place on the board

    // The layout is in the game's units (the window's client area of 1440 x 860); the window shows it scaled to
    // fit, keeping its proportions, on the window's own ground. `scale` is window pixels to one unit.
    double scale() const { return scale_; }
    QRect WindowRect(QRectF units) const;
    QPointF UnitsAt(QPointF window_point) const;

    // ShowCenteredMessage's box: modal, on top, centred over the window.
    void ShowCenteredMessage(const QString &text, MessageKind kind);
    void FillPlayerSelector();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void CreateControls();
    void StartDecodingPictures();
    bool PiecesIgnoreThePointer() const;
    void ShowGameButtons(bool shown);
    void HideNameBox();
    void SwitchSlideshow();
    void ShowSlideshowScreen(int entry, bool with_date);
    bool ReportPlayerEdit(const tessaloop::PlayerEdit &edit);
    bool AnimationRunning() const;
    tessaloop::Point PointerOver(int k, QMouseEvent *event) const;
    void MeasurePointer(int k, tessaloop::Point pointer);
    void GlideArrives();
    void TurnEnds();
    bool HoldHasMoved() const;
    void FlipInHand();
    void TurnInHand(int direction);

    // Gestures and the history: a gesture begins with the board as it is, and becomes one step of the history
    // when its piece has come to rest, if it changed the board.
    void BeginGesture();
    void CommitGesture();
    bool BoardInPlay() const;
    bool HistoryAllowed() const;
    bool APieceMoves() const;
    void UpdateGameButtons();
    void StartFindingSolvedBoards();
    void RecountProgress();
    void ShowProgress();
    void ForgetProgressNews();
    void UpdateStillPossible();
    void RestackPieces();
    void UpdateKeyboardMarks();
    void FollowWithFocusMark(int piece);
    void Place(QWidget *control, QRectF units);
    void PlaceAt(QWidget *control, QPointF top_left);
    void SizeInUnits(QWidget *control, QSizeF units);
    void ScaleLayout();
    void FitDebugLabel();
    void ShowQueuedMessages();
    void AfterFirstFrame();
    void StartStorageAndPlayers();
    void ShowCaptions();
    void MakeNameBox();
    bool NameBoxHasFocus() const;
    void TakePointerOnPieceBodies();
    void ShowDefaultMessage(MessageKind kind, const QString &text);
    void BringToFront(QWidget *view);
    QWidget *ViewWidget(tessaloop::View view) const;

    // Indicators: how the model reaches the window.
    void SetVisible(tessaloop::View view, bool visible) override;
    void SetText(tessaloop::View view, const std::string &text) override;
    void MoveTo(tessaloop::View view, int left, int top) override;
    void BringToFront(tessaloop::View view) override;
    void StopTimer(tessaloop::AnimationTimer timer) override;
    void ShowErrorMessage(const std::string &text) override;
    void SaveSolution() override;
    tessaloop::LocalDateTime Now() override;

    QHash<QWidget *, QRectF> units_of_;  // every control's place and size in the game's units
    double scale_ = 1.0;
    QPointF origin_;                     // where the layout's top-left corner lies in the window
    QFont debug_font_, name_font_;       // the plain controls' fonts at scale 1

    tessaloop::Puzzle puzzle_;
    int turn_angle_ = 0;
    bool slideshow_running_ = false;
    int slideshow_index_ = 0;
    DragState drag_;
    AnimationState animation_;
    tessaloop::Storage storage_;
    tessaloop::LineList players_lines_;
    tessaloop::SlideshowFile solutions_lines_;  // the player's saved solutions, as the slideshow last read them
    // While set, the views' visibility is noted here instead of changed, and changed once when it is let go.
    std::optional<std::map<tessaloop::View, bool>> held_visibility_;
    std::shared_ptr<const tessaloop::SolvedBoards> solved_boards_;
    std::optional<tessaloop::Progress> progress_;  // the current player's, once counted
    QString progress_news_;                        // what the last save added to it
    int progress_count_ = 0;                       // the latest count asked for; older answers are dropped
    std::optional<ShownBoard> gesture_start_;  // the board when the gesture in progress began
    bool saved_in_gesture_ = false;            // the gesture in progress solved the board and saved it
    bool keyboard_mode_ = false;       // the keys play: their marks show, until a piece is next pressed
    int cursor_slot_ = 0;              // the slot the digits have chosen, 0 for none yet
    bool slot_key_after_one_ = false;  // the last key was the 1 that chose slot 1 (1 then 1..3 is 11..13)

    // What each piece view's picture was last built for, so that laying out rebuilds only what changed.
    struct DrawnLook {
        int angle = 0;
        bool flipped = false;
        bool marked = false;  // carries the centre mark
        bool operator==(const DrawnLook &) const = default;
    };
    std::array<std::optional<DrawnLook>, 13> drawn_looks_;
    std::optional<std::pair<tessaloop::Stacking, int>> laid_stacking_;  // the pile as the views lie

    std::deque<std::pair<MessageKind, QString>> queued_messages_;  // shown once the handler that raised them is done
    bool showing_messages_ = false;

    std::array<QImage, 13> piece_pictures_;  // decoded once; piece 13 has its own copy of PART12, shared until written
    // Start-up work done beside the window's own, so that the first frame comes sooner: the pictures
    // decoded and the fonts looked up on other threads.
    struct DecodedPictures {
        std::array<QImage, 12> parts;  // PART01 ... PART12
        int resolution = 1;            // pixels to a unit
    };
    void ShowOutputImage();
    static int ArtworkResolutionFor(double pixels_per_unit);
    static DecodedPictures DecodeArtwork(int resolution);
    void TakeArtwork(const DecodedPictures &pictures);
    int artwork_resolution_ = 1;
    std::future<DecodedPictures> decoded_pictures_;
    QCursor open_hand_;                      // cursor 1, HAND_GRABBER
    QCursor closed_hand_;                    // cursor 2, HAND_GRABBER_FIST
    bool shown_before_ = false;
    bool first_frame_painted_ = false;
    bool ready_ = false;  // what waits for the first frame is done
    bool bodies_taken_ = false;  // the pieces take the pointer only where they are drawn
    const QEvent *previewed_key_ = nullptr;  // the key press being delivered, once seen by the key preview
    StartupEnvironment environment_;
    std::vector<std::pair<MessageKind, QString>> start_up_messages_;  // shown once the window is on screen
};
