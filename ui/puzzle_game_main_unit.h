// TPuzzleGameForm: the game's one window, owning every control, the board in play and the handlers of its events.
#pragma once

#include "drawn_view.h"
#include "messages.h"
#include "model/seating.h"
#include "store/folders.h"
#include "store/players.h"
#include "store/line_list.h"
#include "store/slideshow.h"
#include "styles.h"

#include <QCursor>
#include <QDateTime>
#include <QImage>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <array>
#include <future>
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
    QLineEdit *PlayerNameEdit;
    QTimer *MoveToNearestSlotAnimationTimer;
    QTimer *RotateToNearest60angleAnimationTimer;
    QTimer *ShowSolutionsTimer;
    QTimer *SlideshowTitlePauseTimer;  // the title stays 3000 ms before the slideshow starts

    DrawnView *Piece(int k) const { return piece_views[k - 1]; }

    // The board in play and the state that goes with it.
    tessaloop::Puzzle puzzle;
    tessaloop::BoardState &board() { return puzzle.board; }
    int turn_angle = 0;               // the angle the current piece is shown at
    bool slideshow_running = false;
    int slideshow_index = 0;          // 0-based line shown; -1 before the first step

    // Dragging: one gesture at a time, from a press on a piece to its release.
    struct DragState {
        int grab_offset_x = 0, grab_offset_y = 0;  // pointer minus the view's Left and Top at the press
        int pointer_dx = 0, pointer_dy = 0;        // pointer from the piece's centre; x negated when mirrored
        int pointer_distance = 0;
        bool turning_by_drag = false;              // the press turns the piece rather than moving it
        double pointer_angle = 0;                  // degrees, clockwise on screen
        double grab_angle_offset = 0;              // pointer_angle at the press minus the piece's angle
        double drag_turn_angle = 0;                // where the pointer has turned the piece to
        bool left_button_down = false;             // the last move had exactly the primary button held
    } drag;

    // The glide to a slot and the turn to a multiple of 60.
    struct AnimationState {
        double glide_x = 0, glide_y = 0;            // the gliding view's Left and Top, unrounded
        double glide_step_x = 0, glide_step_y = 0;  // per tick
        double glide_steps = 10.0;
        int turn_target = 0;                        // the multiple of 60 the turn ends on
        int turn_step = 0;                          // +1 or -1 degree per tick
        int turn_step_size = 0;
        int turn_remaining = 0;
        double angle_in_sixties = 0;
    } animation;

    // Players and saved solutions.
    tessaloop::Storage storage;
    tessaloop::LineList players_lines;
    tessaloop::SlideshowFile solutions_lines;  // the player's saved solutions, as the slideshow last read them

    // Seams: every message box goes through show_message; the clock stamps solves.
    MessageSeam show_message;
    std::function<QDateTime()> clock;

    // The window's event handlers.
    void FormCreate();
    void FormShow();
    void NewGameButtonClick();
    void ErrorCircleImageMouseDown();
    void FlipButtonClick();
    void FormKeyDown(int key);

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

    // The animations: enabling a timer runs its start handler at once; ticks run every 30 ms.
    void StartGlide();
    void StartTurn();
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
    void BoardRedraw(QImage &picture) const;
    void PieceRedraw(int piece, QImage &picture) const;
    QImage PieceAtRest(int piece) const;
    void ErrorCircleImageRedraw(QImage &picture) const;
    void RedrawCurrentPiece();
    void RedrawAllPieces();

    // ShowCenteredMessage's box: modal, on top, centred over the window.
    void ShowCenteredMessage(const QString &text, MessageKind kind);
    void FillPlayerSelector();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void CreateControls();
    void StartDecodingPictures();
    bool PiecesIgnoreThePointer() const;
    void ShowGameButtons(bool shown);
    void SwitchSlideshow();
    void ShowSlideshowScreen(int entry, bool with_date);
    bool ReportPlayerEdit(const tessaloop::PlayerEdit &edit);
    bool AnimationRunning() const;
    void MeasurePointer(int k, QPointF position_in_view);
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

    std::array<QImage, 13> piece_pictures_;  // decoded once; piece 13 has its own copy of PART12, shared until written
    // Start-up work done beside the window's own, so that the first frame comes sooner: the pictures
    // decoded and the fonts looked up on other threads.
    struct DecodedPictures {
        std::array<QImage, 12> parts;  // PART01 ... PART12
        QImage slideshow;              // SLIDESHOW_IMAGE
    };
    std::future<DecodedPictures> decoded_pictures_;
    std::future<void> fonts_ready_;
    QCursor open_hand_;                      // cursor 1, HAND_GRABBER
    QCursor closed_hand_;                    // cursor 2, HAND_GRABBER_FIST
    bool shown_before_ = false;
    StartupEnvironment environment_;
    std::vector<std::pair<MessageKind, QString>> start_up_messages_;  // shown once the window is on screen
};
