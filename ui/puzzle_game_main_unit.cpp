// SPDX-License-Identifier: GPL-3.0-or-later
// TPuzzleGameForm: its controls and its parts, how they are connected, and the start-up before and after the
// first frame (FormCreate, FormShow, AfterFirstFrame).
#include "puzzle_game_main_unit.h"

#include "drawing.h"

#include <QApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QToolTip>
#include <QWindow>
#include <QtConcurrentRun>

#include <cstdlib>

#ifdef Q_OS_MACOS
#include <QMenuBar>
#endif

using namespace tessaloop;

namespace {

const QColor half_white(255, 255, 255, 128);

// The board's lines, `scale` logical pixels to a unit, onto a transparent picture. Reads nothing of the window, so
// that it can be drawn on another thread.
void DrawBoardLines(QImage &picture, qreal scale)
{
    QPainter painter(&picture);
    painter.scale(scale, scale);
    drawing::Board(painter);
}

// The board's picture as its view shows it, its lines on a transparent ground, in memory the system hands over
// already zeroed: the lines reach only the upper half of the view, and the pages of the rest are never written.
QImage BoardPicture(QSize pixels, qreal ratio, qreal scale)
{
    const qsizetype line = qsizetype(pixels.width()) * 4;
    void *zeroed = std::calloc(std::size_t(line * pixels.height()), 1);
    if (!zeroed)
        return {};
    QImage picture(static_cast<uchar *>(zeroed), pixels.width(), pixels.height(), line,
                   QImage::Format_ARGB32_Premultiplied, [](void *memory) { std::free(memory); }, zeroed);
    picture.setDevicePixelRatio(ratio);
    DrawBoardLines(picture, scale);
    return picture;
}

} // namespace

StartupEnvironment StartupEnvironment::FromProcess()
{
    return {QCoreApplication::applicationFilePath(), qEnvironmentVariable("HOME")};
}

TPuzzleGameForm::TPuzzleGameForm(const StartupEnvironment &environment, QWidget *parent)
    : QWidget(parent), messages_(std::make_unique<MessageQueue>(this)), session_(std::make_unique<PlaySession>()),
      show_message(messages_->show), display_message(messages_->display), clock(session_->clock),
      steady_clock(session_->steady_clock),
      environment_(environment)
{
    AccessibleBoard::InstallFactory();  // the window and its views are accessible objects of the game's own
    setObjectName(QStringLiteral("PuzzleGameForm"));
    setWindowTitle(QStringLiteral("Tessaloop"));
    setAttribute(Qt::WA_OpaquePaintEvent);  // its ground covers every pixel: nothing is filled in before it
    resize(client_width, client_height);
    move(304, 125);
    session_->SetWindowActive(false);  // until the window is shown and active
    // The pieces' pictures at the size the window will first show them, decoded while the controls are made.
    const QRect area = screen()->availableGeometry();
    auto decoding = artwork::DecodePiecesSoon(devicePixelRatioF()
                                              * FittingScale(area.width(), area.height() - title_bar_allowance));
    CreateControls();
    MakeParts(std::move(decoding));
    ConnectParts();
    FormCreate();
}

// The parts go before the controls they show in, the slideshow first and the board in play last. The controls
// going take their focus with them, which the window no longer follows.
TPuzzleGameForm::~TPuzzleGameForm()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// ---- The controls ----

// The controls where the layout puts them, created bottom to top in their stacking order.
void TPuzzleGameForm::CreateControls()
{
    Board = new DrawnView(this, QStringLiteral("Board"), {board_size, board_size}, half_white,
                          [this](QImage &p, qreal scale) { BoardRedraw(p, scale); });
    layout_.Place(Board, {0, 0, board_size, board_size});
    Board->paint_directly = [](QPainter &painter) { drawing::Board(painter); };
    for (int k = 1; k <= piece_count; ++k) {
        piece_views[k - 1] = new DrawnView(this, QStringLiteral("Piece%1").arg(k, 2, 10, QLatin1Char('0')),
                                           {piece_view_size, piece_view_size}, Qt::transparent,
                                           [this, k](QImage &p, qreal scale) { PieceRedraw(k, p, scale); });
        layout_.Place(Piece(k), {0, 0, piece_view_size, piece_view_size});
    }
    OutputImage = new CircleImage(this, QStringLiteral("OutputImage"));
    layout_.Place(OutputImage, {776, 96, 300, 300});
    OutputLabel = new ShadowLabel(this, QStringLiteral("OutputLabel"), 50);
    layout_.Place(OutputLabel, {8, 504, 1424, 94});
    ErrorCircleImage = new DrawnView(this, QStringLiteral("ErrorCircleImage"),
                                     {error_circle_view_size, error_circle_view_size}, half_white,
                                     [this](QImage &p, qreal scale) { ErrorCircleImageRedraw(p, scale); });
    layout_.Place(ErrorCircleImage, {56, 392, error_circle_view_size, error_circle_view_size});
    DebugLabel = new QLabel(QStringLiteral("DebugLabel"), this);
    DebugLabel->setObjectName(QStringLiteral("DebugLabel"));
    layout_.Place(DebugLabel, {16, 8, 63, 15});
    DebugLabel->setAutoFillBackground(true);
    QPalette plain = DebugLabel->palette();
    plain.setColor(QPalette::Window, Qt::white);
    plain.setColor(QPalette::WindowText, Qt::black);
    DebugLabel->setPalette(plain);
    layout_.ScaleFont(DebugLabel);
    DateLabel = new ShadowLabel(this, QStringLiteral("DateLabel"), 30);
    layout_.Place(DateLabel, {8, 616, 424, 64});
    FlipButton = new StyledButton(this, QStringLiteral("FlipButton"), tr("Flip"));
    layout_.Place(FlipButton, {768, 224, 132, 44});
    NewGameButton = new StyledButton(this, QStringLiteral("NewGameButton"), tr("New game"));
    layout_.Place(NewGameButton, {928, 224, 132, 44});
    ShowSavedSolutionsButton =
        new StyledButton(this, QStringLiteral("ShowSavedSolutionsButton"), tr("Show saved solutions"));
    layout_.Place(ShowSavedSolutionsButton, {1096, 224, 224, 44});
    AddDeletePlayerButton = new StyledButton(this, QStringLiteral("AddDeletePlayerButton"), tr("Add player"));
    layout_.Place(AddDeletePlayerButton, {1292, 70, 132, 44});
    PlayerSelectComboBox = new StyledComboBox(this, QStringLiteral("PlayerSelectComboBox"));
    layout_.Place(PlayerSelectComboBox, {704, 8, 720, 49});

    // Undo and redo, under Show saved solutions.
    History = session_->history();
    UndoButton = new StyledButton(this, QStringLiteral("UndoButton"), tr("Undo"));
    layout_.Place(UndoButton, {1096, 284, 104, 44});  // Redo is the wider: its caption is the longer in German
    UndoButton->setToolTip(tr("Take back the last move (%1)").arg(KeyName(Qt::CTRL | Qt::Key_Z)));
    RedoButton = new StyledButton(this, QStringLiteral("RedoButton"), tr("Redo"));
    layout_.Place(RedoButton, {1208, 284, 112, 44});
    RedoButton->setToolTip(tr("Make the move taken back again (%1 or %2)")
                              .arg(KeyName(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), KeyName(Qt::CTRL | Qt::Key_Y)));

    // Help beside the game's buttons; a hint, and what the game knows of the board and of the player's progress,
    // below them.
    HelpButton = new StyledButton(this, QStringLiteral("HelpButton"), QStringLiteral("?"));
    layout_.Place(HelpButton, {1336, 224, 88, 44});
    HelpButton->setToolTip(tr("How to play (%1)").arg(KeyName(Qt::Key_F1)));
    HintButton = new StyledButton(this, QStringLiteral("HintButton"), tr("Hint"));
    layout_.Place(HintButton, {1336, 284, 88, 44});
    HintButton->setToolTip(tr("Take one step toward the solved board nearest to yours (H)"));
    CollectionButton = new StyledButton(this, QStringLiteral("CollectionButton"), tr("Collection"));
    layout_.Place(CollectionButton, {768, 284, 292, 44});
    CollectionButton->setToolTip(tr("Every solution of the puzzle: those you have found, as pictures (C)"));
    // The notes stand clear of the top spikes of the pieces at home in the tray, which reach up to `tray_top`.
    ProgressLabel = new NoteLabel(this, QStringLiteral("ProgressLabel"));
    layout_.Place(ProgressLabel, {768, 344, 656, 60});  // the progress, how the last solve went, what it added
    ProgressLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ProgressLabel->setToolTip(tr("A board, its two mirror images and its half turn count as one "
                                 "solution; every distinct board counts once among the boards."));
    PossibleLabel = new NoteLabel(this, QStringLiteral("PossibleLabel"));
    layout_.Place(PossibleLabel, {768, 408, 656, 20});

    // The marks of playing with the keys.
    FocusMark = new DrawnView(this, QStringLiteral("FocusMark"), {focus_mark_size, focus_mark_size}, Qt::transparent,
                              drawing::FocusRing);
    layout_.Place(FocusMark, {0, 0, focus_mark_size, focus_mark_size});
    SlotCursor = new DrawnView(this, QStringLiteral("SlotCursor"), {slot_cursor_size, slot_cursor_size}, Qt::transparent,
                               drawing::SlotRing);
    layout_.Place(SlotCursor, {0, 0, slot_cursor_size, slot_cursor_size});

    // Tooltips say what each button does, and its key.
    FlipButton->setToolTip(tr("Mirror the piece you touched last (F)"));
    NewGameButton->setToolTip(tr("Send every piece back to the tray (%1)").arg(KeyName(QKeySequence::New)));
    ShowSavedSolutionsButton->setToolTip(tr("Replay your saved solutions, one a second; press again to stop (S)"));
    AddDeletePlayerButton->setToolTip(tr("Add or delete the player named in the box (%1)").arg(KeyName(Qt::Key_Return)));
    PlayerSelectComboBox->setToolTip(tr("Choose the player whose solutions are saved, or add or delete one"));

    // The labels, the slideshow's picture and the marks only show: a press on them goes to whatever lies below.
    for (QWidget *shown_only : std::initializer_list<QWidget *>{OutputImage, OutputLabel, DebugLabel, DateLabel,
                                                                 FocusMark, SlotCursor})
        shown_only->setAttribute(Qt::WA_TransparentForMouseEvents);
    // However small the window, the whole layout shows in it; half its size is the least a player can read.
    setMinimumSize(client_width / 2, client_height / 2);

    auto make_timer = [this](const QString &name, int interval) {
        auto *timer = new QTimer(this);
        timer->setObjectName(name);
        timer->setInterval(interval);
        return timer;
    };
    MoveToNearestSlotAnimationTimer = make_timer(QStringLiteral("MoveToNearestSlotAnimationTimer"), 30);
    RotateToNearest60angleAnimationTimer = make_timer(QStringLiteral("RotateToNearest60angleAnimationTimer"), 30);
    ShowSolutionsTimer = make_timer(QStringLiteral("ShowSolutionsTimer"), 1000);
    SlideshowTitlePauseTimer = make_timer(QStringLiteral("SlideshowTitlePauseTimer"), 3000);
    SlideshowTitlePauseTimer->setSingleShot(true);

    // What a screen reader reads where a caption or a text does not say it; the buttons and the selector are
    // described by their tooltips, the pieces and the board by what they show (AccessibleBoard).
    Announcer = new AnnouncementView(this, QStringLiteral("Announcer"));
    HelpButton->setAccessibleName(tr("Help"));
    PlayerSelectComboBox->setAccessibleName(tr("Player"));
    PossibleLabel->setAccessibleDescription(tr("How many solved boards the board in play can still become"));
    OutputLabel->setAccessibleDescription(tr("The congratulation on a solved board, and the slideshow's titles"));
    DateLabel->setAccessibleDescription(tr("When the board shown was solved"));
}

// ---- The parts ----

void TPuzzleGameForm::MakeParts(std::future<artwork::PiecePictures> decoding)
{
    views_ = std::make_unique<PieceViews>(*session_, layout_, piece_views, OutputImage,
                                          [this] { BringToFront(nullptr); }, std::move(decoding));
    motion_ = std::make_unique<PieceMotion>(*session_, *views_, MoveToNearestSlotAnimationTimer,
                                            RotateToNearest60angleAnimationTimer);
    input_ = std::make_unique<PlayInput>(*session_, *motion_, *views_);
    input_->board_in_play = [this] { return BoardInPlay(); };
    input_->slideshow_running = [this] { return slideshow_->running(); };
    input_->name_box_has_focus = [this] { return NameBoxHasFocus(); };
    knowledge_ = std::make_unique<Knowledge>();
    players_ = std::make_unique<PlayersPanel>();
    slideshow_ = std::make_unique<SlideshowScreen>(
        *session_, *players_, *messages_,
        SlideshowScreen::Controls{OutputLabel, DateLabel, OutputImage, ShowSavedSolutionsButton, DebugLabel,
                                  ErrorCircleImage},
        ShowSolutionsTimer, SlideshowTitlePauseTimer);
    slideshow_->chosen_entry = [this] { return PlayerSelectComboBox->currentIndex(); };
    slideshow_->show_picture = [this] { ShowOutputImage(); };
    slideshow_->bring_to_front = [this](QWidget *control) { BringToFront(control); };
    keeper_ = std::make_unique<BoardKeeper>(*session_);
    keeper_->keeping = [this] { return !slideshow_->running() && !slideshow_->title_showing(); };
    accessible_ = std::make_unique<AccessibleBoard>(
        *session_, *knowledge_, AccessibleBoard::Views{Board, piece_views, ErrorCircleImage, Announcer});
    accessible_->in_play = [this] { return BoardInPlay(); };
}

// Every connection is direct: what the model reports reaches the window in the order it reports it.
void TPuzzleGameForm::ConnectParts()
{
    PlaySession *session = session_.get();
    // The diagnostics are read in full: their label grows to its caption whenever it shows (measuring a caption
    // no one sees would look up its font for nothing).
    connect(session, &PlaySession::viewShown, this, [this](View view, bool shown) {
        ViewWidget(view)->setVisible(shown);
        if (view == View::DebugLabel && shown)
            FitDebugLabel();
    });
    connect(session, &PlaySession::viewText, this, [this](View view, const QString &text) {
        if (auto *label = qobject_cast<QLabel *>(ViewWidget(view))) {
            label->setText(text);
            if (label == DebugLabel && !DebugLabel->isHidden())
                FitDebugLabel();
        }
    });
    connect(session, &PlaySession::viewMoved, this,
            [this](View view, int left, int top) { layout_.PlaceAt(ViewWidget(view), QPointF(left, top)); });
    connect(session, &PlaySession::viewRaised, this, [this](View view) { BringToFront(ViewWidget(view)); });
    connect(session, &PlaySession::message, this, [this](MessageKind kind, const QString &text) { show_message(kind, text); });
    connect(session, &PlaySession::boardShown, views_.get(), &PieceViews::LayOut);
    connect(session, &PlaySession::pieceLookChanged, views_.get(), &PieceViews::Refresh);
    connect(session, &PlaySession::restChanged, this, [this] {
        UpdateStillPossible();
        UpdateProgress();
        UpdateGameButtons();
    });
    connect(session, &PlaySession::solutionSaved, knowledge_.get(), &Knowledge::SolutionSaved);
    connect(session, &PlaySession::boardShown, accessible_.get(), &AccessibleBoard::Follow);
    connect(session, &PlaySession::restChanged, accessible_.get(), &AccessibleBoard::Follow);
    connect(session, &PlaySession::newsExpired, knowledge_.get(), &Knowledge::ForgetNews);
    connect(keeper_.get(), &BoardKeeper::solveRecorded, knowledge_.get(), &Knowledge::SolveTimed);
    connect(keeper_.get(), &BoardKeeper::solveRecorded, this, [this] {
        if (collection_ && collection_->isVisible())
            collection_->Reload();  // the solve is in the player's files now
    });
    connect(qApp, &QApplication::focusChanged, this, &TPuzzleGameForm::UpdateKeyboardMarks);  // shown on the board's focus
    connect(History, &QUndoStack::canUndoChanged, this, &TPuzzleGameForm::UpdateGameButtons);
    connect(History, &QUndoStack::canRedoChanged, this, &TPuzzleGameForm::UpdateGameButtons);

    connect(views_.get(), &PieceViews::viewMoved, this, [this](int piece) {
        if (FocusMark->isVisible() && piece == board().current_piece)
            UpdateKeyboardMarks();  // the mark follows its piece
    });
    connect(views_.get(), &PieceViews::message, this,
            [this](MessageKind kind, const QString &text) { ShowCenteredMessage(text, kind); });
    connect(input_.get(), &PlayInput::marksChanged, this, &TPuzzleGameForm::UpdateKeyboardMarks);
    connect(knowledge_.get(), &Knowledge::found, this, [this] {
        UpdateStillPossible();
        UpdateGameButtons();
        if (collection_ && collection_->isVisible())
            ShowCollectionPlayer();  // the solutions are known now
    });
    connect(knowledge_.get(), &Knowledge::progressChanged, this,
            &TPuzzleGameForm::UpdateProgress);
    connect(knowledge_.get(), &Knowledge::message, this,
            [this](const QString &text) { show_message(MessageKind::GeneralError, text); });
    connect(players_.get(), &PlayersPanel::message, this, [this](MessageKind kind, const QString &text) { show_message(kind, text); });
    connect(players_.get(), &PlayersPanel::centredMessage, this, &TPuzzleGameForm::ShowCenteredMessage);
    connect(players_.get(), &PlayersPanel::playerChanged, this, [this](const QString &path) {
        input_->BringToRest();  // the board of the player before comes to rest, and is theirs
        session_->SetSolutionsFile(path);
        knowledge_->Recount(path);
        keeper_->FollowPlayer(players_->storage());
        if (collection_ && collection_->isVisible())
            ShowCollectionPlayer();
    });
    connect(keeper_.get(), &BoardKeeper::message, this, [this](const QString &text) { show_message(MessageKind::Plain, text); });
    connect(slideshow_.get(), &SlideshowScreen::gameControlsShown, this, &TPuzzleGameForm::ShowGameControls);
    connect(slideshow_.get(), &SlideshowScreen::upcoming, views_.get(), &PieceViews::DrawAhead);
    connect(slideshow_.get(), &SlideshowScreen::modeChanged, this, [this] {
        if (!slideshow_->running())
            views_->ForgetAhead();
        keeper_->Rest();
        UpdateStillPossible();
        UpdateProgress();
        UpdateGameButtons();
    });

    // The controls' events.
    connect(NewGameButton, &QPushButton::clicked, this, &TPuzzleGameForm::NewGameButtonClick);
    connect(FlipButton, &QPushButton::clicked, this, &TPuzzleGameForm::FlipButtonClick);
    connect(ShowSavedSolutionsButton, &QPushButton::clicked, this, &TPuzzleGameForm::ShowSavedSolutionsButtonClick);
    connect(AddDeletePlayerButton, &QPushButton::clicked, this, &TPuzzleGameForm::AddDeletePlayerButtonClick);
    connect(PlayerSelectComboBox, &QComboBox::activated, this, &TPuzzleGameForm::PlayerSelectComboBoxChange);
    connect(ShowSolutionsTimer, &QTimer::timeout, this, &TPuzzleGameForm::ShowSolutionsTimerTimer);
    connect(SlideshowTitlePauseTimer, &QTimer::timeout, this, &TPuzzleGameForm::SlideshowTitlePauseTimerTimer);
    connect(MoveToNearestSlotAnimationTimer, &QTimer::timeout, this, &TPuzzleGameForm::MoveToNearestSlotAnimationTimerTimer);
    connect(RotateToNearest60angleAnimationTimer, &QTimer::timeout, this,
            &TPuzzleGameForm::RotateToNearest60angleAnimationTimerTimer);
    for (int k = 1; k <= piece_count; ++k) {
        DrawnView *view = Piece(k);
        view->mouse_down = [this, k](QMouseEvent *event) { PieceMouseDown(k, event); };
        view->mouse_move = [this, k](QMouseEvent *event) { PieceMouseMove(k, event); };
        view->mouse_up = [this, k](QMouseEvent *event) { PieceMouseUp(k, event); };
    }
    ErrorCircleImage->mouse_down = [this](QMouseEvent *) { ErrorCircleImageMouseDown(); };
    connect(CollectionButton, &QPushButton::clicked, this, &TPuzzleGameForm::CollectionButtonClick);
    connect(HintButton, &QPushButton::clicked, this, &TPuzzleGameForm::HintButtonClick);
    connect(HelpButton, &QPushButton::clicked, this, &TPuzzleGameForm::HelpButtonClick);
    connect(UndoButton, &QPushButton::clicked, this, &TPuzzleGameForm::Undo);
    connect(RedoButton, &QPushButton::clicked, this, &TPuzzleGameForm::Redo);
    // The desktop's keys for undo and redo: Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y, the latter also where the
    // platform's own list for redo lacks it (X11 without a desktop that adds it). While the name box has the
    // focus they are its own.
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, &TPuzzleGameForm::Undo);
    QList<QKeySequence> redo_keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence &key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redo_keys.contains(key))
            redo_keys << key;
    auto *redo = new QShortcut(this);
    redo->setKeys(redo_keys);
    connect(redo, &QShortcut::activated, this, &TPuzzleGameForm::Redo);
    // The desktop's key for a new game (Ctrl+N): New game wherever its button shows.
    connect(new QShortcut(QKeySequence::New, this), &QShortcut::activated, this, &TPuzzleGameForm::NewGameKey);
    // The desktop's usual key for quitting (Ctrl+Q, Cmd+Q on macOS) closes the window.
    connect(new QShortcut(QKeySequence::Quit, this), &QShortcut::activated, this, &QWidget::close);
}

// ---- Start-up ----

void TPuzzleGameForm::FormCreate()
{
#ifdef Q_OS_MACOS
    // The application menu: a menu bar with one entry, which macOS shows as the application's own menu.
    auto *menu_bar = new QMenuBar(nullptr);
    menu_bar->addMenu(QString(QChar(0xF8FF)));
#endif
    // The name box is made, empty and hidden, as the window is first shown (MakeNameBox).
    AddDeletePlayerButton->hide();
    FocusMark->hide();
    SlotCursor->hide();
    DebugLabel->hide();
    OutputImage->hide();
    OutputLabel->hide();
    DateLabel->hide();
    ErrorCircleImage->hide();

    // The storage start-up and the filling of the selector wait until the window is first shown (FormShow).

    qApp->installEventFilter(this);  // key preview
    ReturnAllPiecesHome();
    layout_.SizeInUnits(Board, {board_size, board_size});
    UpdateGameButtons();
    views_->TakeDecoded();
}

// The window first shows at the largest scale at which the whole layout fits the screen's free area (but never
// above its own size), with room for the title bar the window system adds, and centred in that area. Its first
// frame is the whole window, ready to play: the players are read, the selector is filled with the chosen player's
// board back, the name box is made and the captions are shown before it.
void TPuzzleGameForm::FormShow()
{
    const QRect area = screen()->availableGeometry();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const int bar = frame.top() > 0 ? frame.top() : title_bar_allowance;  // until the window system tells
    const int sides = frame.left() + frame.right(), below = frame.bottom();
    const double scale = FittingScale(area.width() - sides, area.height() - bar - below);
    resize(qRound(client_width * scale), qRound(client_height * scale));
    move(area.x() + (area.width() - sides - width()) / 2, area.y() + (area.height() - bar - below - height()) / 2);

    // The board's picture at the size the window shows it now, drawn on another thread meanwhile and taken once
    // the first frame is painted (AfterFirstFrame).
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qRound(Board->width() * ratio), qRound(Board->height() * ratio));
    const qreal units_scale = qreal(Board->width()) / board_size;
    board_drawing_ = QtConcurrent::run([pixels, ratio, units_scale] {
        return BoardPicture(pixels, ratio, units_scale);
    });

    players_->Start(environment_.executable_path, environment_.home);
    FillPlayerSelector();
    knowledge_->StartFinding();
    knowledge_->TakeCountNow();  // the first frame shows the player's progress
    UpdateGameButtons();
    Scaled::ShowCaptions();
    MakeNameBox();
    setFocus(Qt::OtherFocusReason);  // the keys play the board first; Tab reaches the controls from its last piece
    QApplication::setWindowIcon(artwork::SmallWindowIcon());
    ready_ = true;
}

void TPuzzleGameForm::showEvent(QShowEvent *event)
{
    if (!messages_->window_shown()) {
        FormShow();
        messages_->WindowShown();  // messages raised meanwhile are shown now, centred over the window
    }
    QWidget::showEvent(event);
}

// What the window needs only once it is on the screen follows its first frame: the board's picture, drawn on
// another thread meanwhile; the pieces' outlines for the pointer; the icon's larger sizes.
void TPuzzleGameForm::AfterFirstFrame()
{
    // From now on the board shows its picture: a piece moving over it has the board repainted under it at every
    // step, and compositing a picture costs far less than drawing its arcs again.
    Board->paint_directly = nullptr;
    TakeBoardPicture();
    views_->TakePointerOnBodies();
    // The window shows the icon's size for title bars from its first frame; the sizes a task switcher shows are
    // decoded from their pictures only now, once the window is complete.
    QApplication::setWindowIcon(artwork::WindowIcon());
}

// The board shows the picture drawn while the first frame was made: it looks just as the lines the first frame
// drew, so nothing is drawn again. A window shown at another size meanwhile has its view draw its own.
void TPuzzleGameForm::TakeBoardPicture()
{
    if (!board_drawing_)
        return;  // never shown
    Board->finished_picture = [picture = board_drawing_->result()]() mutable {
        return std::exchange(picture, QImage());  // once: the view keeps it, and draws its own after a resize
    };
    board_drawing_.reset();
}

// The name box, empty and hidden, over every other control, made as the window is first shown (or when first
// needed, if sooner).
void TPuzzleGameForm::MakeNameBox()
{
    if (PlayerNameEdit)
        return;
    PlayerNameEdit = new QLineEdit(this);
    PlayerNameEdit->setObjectName(QStringLiteral("PlayerNameEdit"));
    PlayerNameEdit->setAccessibleName(tr("Player name"));
    PlayerNameEdit->setAccessibleDescription(tr("The name of the player to add or delete (%1)").arg(KeyName(Qt::Key_Return)));
    layout_.Place(PlayerNameEdit, {704, 80, 584, 23});
    layout_.ScaleFont(PlayerNameEdit);
    PlayerNameEdit->clear();
    PlayerNameEdit->hide();
    connect(PlayerNameEdit, &QLineEdit::returnPressed, AddDeletePlayerButton, &QPushButton::click);
}

// ---- The window's own events ----

// Everything scales with the window, keeping its proportions.
void TPuzzleGameForm::resizeEvent(QResizeEvent *event)
{
    ScaleLayout();
    QWidget::resizeEvent(event);
}

// The layout's scale follows the window's size: every control, its text and every picture follow it.
void TPuzzleGameForm::ScaleLayout()
{
    layout_.Fit(size());
    if (views_)
        views_->FollowScale(layout_.scale() * devicePixelRatioF());
}

// The notes let the pointer pass to what lies below them, yet the progress explains itself: its tooltip is the
// window's, where the pointer rests on the note with nothing above it.
bool TPuzzleGameForm::event(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::WindowStateChange)
        session_->SetWindowActive(isActiveWindow() && !isMinimized());  // the time toward a solve runs only then
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (ProgressLabel->isVisible() && ProgressLabel->geometry().contains(help->pos())) {
            QToolTip::showText(help->globalPos(), ProgressLabel->toolTip(), this);
            return true;
        }
    }
    return QWidget::event(event);
}

// The window's own ground, behind the board's half-white and the pieces.
// The ground runs from warm light grey at the top to cool grey at the bottom. It is filled one rectangle of the
// part to repaint at a time: the toolkit fills a gradient clipped to a rectangle in one go, and one clipped to a
// region of several rectangles span by span.
void TPuzzleGameForm::paintEvent(QPaintEvent *event)
{
    if (!first_frame_painted_) {
        first_frame_painted_ = true;
        QTimer::singleShot(0, this, &TPuzzleGameForm::AfterFirstFrame);
    }
    QPainter painter(this);
    QLinearGradient ground(0, 0, 0, height());
    ground.setColorAt(0, QColor(236, 228, 216));
    ground.setColorAt(1, QColor(200, 208, 214));
    for (const QRect &part : event->region())
        painter.fillRect(part, ground);
}

// ---- Drawing ----

void TPuzzleGameForm::BoardRedraw(QImage &picture, qreal scale) const
{
    picture.fill(Qt::transparent);
    DrawBoardLines(picture, scale);
}

void TPuzzleGameForm::ErrorCircleImageRedraw(QImage &picture, qreal scale) const
{
    drawing::CollisionMarker(picture, scale);
}

// The slideshow's round picture, decoded when a slideshow first shows it.
void TPuzzleGameForm::ShowOutputImage()
{
    if (OutputImage->Picture().isNull())
        OutputImage->SetPicture(
            QPixmap::fromImage(artwork::SlideshowPicture(artwork::ResolutionFor(layout_.scale() * devicePixelRatioF()))));
    OutputImage->show();
}
