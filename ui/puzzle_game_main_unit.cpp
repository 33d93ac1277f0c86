// SPDX-License-Identifier: GPL-3.0-or-later
// TPuzzleGameForm: its controls, its start-up (FormCreate, FormShow) and how the model reaches it.
#include "puzzle_game_main_unit.h"

#include "store/players.h"
#include "store/solutions.h"

#include <QBitmap>
#include <QDir>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <QShortcut>
#include <QHelpEvent>
#include <QIcon>
#include <QToolTip>
#include <QWindow>

#include <cstring>

#ifdef Q_OS_MACOS
#include <QMenuBar>
#endif

using namespace tessaloop;

namespace {

const QColor half_white(255, 255, 255, 128);

// Every picture of the game is a PNG: saying so spares the toolkit from loading each image plugin to ask whether
// it can read the picture.
QImage LoadPicture(const QString &resource, QImage::Format format)
{
    return QImage(resource, "PNG").convertToFormat(format);
}

// A picture decoded when the game was built (NAME_PIXELS: its width and height, then its premultiplied pixels),
// shown in place from the program's own memory: nothing to decode, nothing copied. A null picture when missing.
QImage EmbeddedPixels(const QString &resource)
{
    const QResource pixels(resource);
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() < 8)
        return {};
    quint32 size[2];
    std::memcpy(size, pixels.data(), sizeof size);
    if (pixels.size() != qint64(sizeof size) + qint64(size[0]) * size[1] * 4)
        return {};
    return QImage(pixels.data() + sizeof size, int(size[0]), int(size[1]), int(size[0]) * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

// A cursor from a picture holding only transparent, black and white pixels: one bit of colour, one of mask.
QCursor CursorFromPicture(const QString &resource)
{
    const QImage picture = EmbeddedPixels(resource + QStringLiteral("_PIXELS")).convertToFormat(QImage::Format_ARGB32);
    const QBitmap mask = QBitmap::fromImage(picture.createAlphaMask());
    const QBitmap black = QBitmap::fromImage(picture.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskOutColor));
    return QCursor(black, mask, 16, 16);
}

} // namespace

StartupEnvironment StartupEnvironment::FromProcess()
{
    return {QCoreApplication::applicationFilePath(), qEnvironmentVariable("HOME")};
}

TPuzzleGameForm::TPuzzleGameForm(const StartupEnvironment &environment, QWidget *parent)
    : QWidget(parent), environment_(environment)
{
    setObjectName(QStringLiteral("PuzzleGameForm"));
    setWindowTitle(QStringLiteral("Tessaloop"));
    resize(client_width, client_height);
    move(304, 125);
    show_message = [this](MessageKind kind, const QString &text) { QueueMessage(kind, text); };
    display_message = [this](MessageKind kind, const QString &text) { ShowDefaultMessage(kind, text); };
    clock = [] { return QDateTime::currentDateTime(); };
    StartDecodingPictures();
    CreateControls();
    FormCreate();
}

// The history goes first: clearing itself on the way out, it would tell a window that is no longer whole.
TPuzzleGameForm::~TPuzzleGameForm()
{
    delete History;
}

// The controls where the layout puts them, created bottom to top in their stacking order.
void TPuzzleGameForm::CreateControls()
{
    Board = new DrawnView(this, QStringLiteral("Board"), {board_size, board_size}, half_white,
                          [this](QImage &p, qreal scale) { BoardRedraw(p, scale); });
    Place(Board, {0, 0, board_size, board_size});
    Board->paint_directly = [this](QPainter &painter) { PaintBoard(painter); };
    for (int k = 1; k <= piece_count; ++k) {
        piece_views[k - 1] = new DrawnView(this, QStringLiteral("Piece%1").arg(k, 2, 10, QLatin1Char('0')),
                                           {piece_view_size, piece_view_size}, Qt::transparent,
                                           [this, k](QImage &p, qreal scale) { PieceRedraw(k, p, scale); });
        Place(Piece(k), {0, 0, piece_view_size, piece_view_size});
    }
    OutputImage = new CircleImage(this, QStringLiteral("OutputImage"));
    Place(OutputImage, {776, 96, 300, 300});
    OutputLabel = new ShadowLabel(this, QStringLiteral("OutputLabel"), 50);
    Place(OutputLabel, {8, 504, 1424, 94});
    ErrorCircleImage = new DrawnView(this, QStringLiteral("ErrorCircleImage"),
                                     {error_circle_view_size, error_circle_view_size}, half_white,
                                     [this](QImage &p, qreal scale) { ErrorCircleImageRedraw(p, scale); });
    Place(ErrorCircleImage, {56, 392, 34, 34});
    DebugLabel = new QLabel(QStringLiteral("DebugLabel"), this);
    DebugLabel->setObjectName(QStringLiteral("DebugLabel"));
    Place(DebugLabel, {16, 8, 63, 15});
    DebugLabel->setAutoFillBackground(true);
    QPalette plain = DebugLabel->palette();
    plain.setColor(QPalette::Window, Qt::white);
    plain.setColor(QPalette::WindowText, Qt::black);
    DebugLabel->setPalette(plain);
    DateLabel = new ShadowLabel(this, QStringLiteral("DateLabel"), 30);
    Place(DateLabel, {8, 616, 424, 64});
    FlipButton = new StyledButton(this, QStringLiteral("FlipButton"), QStringLiteral("Flip"));
    Place(FlipButton, {768, 224, 132, 44});
    NewGameButton = new StyledButton(this, QStringLiteral("NewGameButton"), QStringLiteral("New game"));
    Place(NewGameButton, {928, 224, 132, 44});
    ShowSavedSolutionsButton =
        new StyledButton(this, QStringLiteral("ShowSavedSolutionsButton"), QStringLiteral("Show saved solutions"));
    Place(ShowSavedSolutionsButton, {1096, 224, 224, 44});
    AddDeletePlayerButton = new StyledButton(this, QStringLiteral("AddDeletePlayerButton"), QStringLiteral("Add player"));
    Place(AddDeletePlayerButton, {1292, 70, 132, 44});
    PlayerSelectComboBox = new StyledComboBox(this, QStringLiteral("PlayerSelectComboBox"));
    Place(PlayerSelectComboBox, {704, 8, 720, 49});

    // Undo and redo, under Show saved solutions.
    History = new QUndoStack(this);
    UndoButton = new StyledButton(this, QStringLiteral("UndoButton"), QStringLiteral("Undo"));
    Place(UndoButton, {1096, 284, 104, 44});
    UndoButton->setToolTip(QStringLiteral("Take back the last move (Ctrl+Z)"));
    RedoButton = new StyledButton(this, QStringLiteral("RedoButton"), QStringLiteral("Redo"));
    Place(RedoButton, {1216, 284, 104, 44});
    RedoButton->setToolTip(QStringLiteral("Make the move taken back again (Ctrl+Shift+Z or Ctrl+Y)"));

    // Help beside the game's buttons; a hint, and what the game knows of the board and of the player's progress,
    // below them.
    HelpButton = new StyledButton(this, QStringLiteral("HelpButton"), QStringLiteral("?"));
    Place(HelpButton, {1336, 224, 88, 44});
    HelpButton->setToolTip(QStringLiteral("How to play (F1)"));
    HintButton = new StyledButton(this, QStringLiteral("HintButton"), QStringLiteral("Hint"));
    Place(HintButton, {1336, 284, 88, 44});
    HintButton->setToolTip(QStringLiteral("Take one step toward the solved board nearest to yours (H)"));
    ProgressLabel = new NoteLabel(this, QStringLiteral("ProgressLabel"));
    Place(ProgressLabel, {768, 396, 656, 40});
    ProgressLabel->setToolTip(QStringLiteral("A board, its two mirror images and its half turn count as one "
                                             "solution; every distinct board counts once among the boards."));
    PossibleLabel = new NoteLabel(this, QStringLiteral("PossibleLabel"));
    Place(PossibleLabel, {768, 436, 656, 20});

    // The marks of playing with the keys.
    FocusMark = new DrawnView(this, QStringLiteral("FocusMark"), {focus_mark_size, focus_mark_size}, Qt::transparent,
                              [this](QImage &p, qreal scale) { FocusMarkRedraw(p, scale); });
    Place(FocusMark, {0, 0, focus_mark_size, focus_mark_size});
    SlotCursor = new DrawnView(this, QStringLiteral("SlotCursor"), {slot_cursor_size, slot_cursor_size},
                               Qt::transparent, [this](QImage &p, qreal scale) { SlotCursorRedraw(p, scale); });
    Place(SlotCursor, {0, 0, slot_cursor_size, slot_cursor_size});

    // Tooltips say what each button does, and its key.
    FlipButton->setToolTip(QStringLiteral("Mirror the piece you touched last (F)"));
    NewGameButton->setToolTip(QStringLiteral("Send every piece back to the tray"));
    ShowSavedSolutionsButton->setToolTip(QStringLiteral("Replay your saved solutions, one a second; press again to stop"));
    AddDeletePlayerButton->setToolTip(QStringLiteral("Add or delete the player named in the box (Return)"));
    PlayerSelectComboBox->setToolTip(QStringLiteral("Choose the player whose solutions are saved, or add or delete one"));

    // The labels, the slideshow's picture and the marks only show: a press on them goes to whatever lies below.
    for (QWidget *shown_only : std::initializer_list<QWidget *>{OutputImage, OutputLabel, DebugLabel, DateLabel,
                                                                 FocusMark, SlotCursor})
        shown_only->setAttribute(Qt::WA_TransparentForMouseEvents);
    // However small the window, the whole layout shows in it; half its size is the least a player can read.
    debug_font_ = DebugLabel->font();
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
        view->finished_picture = [this, k] { return PieceAtRest(k); };
        view->look = [this, k] { return PieceLook(k); };
    }
    ErrorCircleImage->mouse_down = [this](QMouseEvent *) { ErrorCircleImageMouseDown(); };
    connect(HintButton, &QPushButton::clicked, this, &TPuzzleGameForm::HintButtonClick);
    connect(HelpButton, &QPushButton::clicked, this, &TPuzzleGameForm::HelpButtonClick);
    connect(UndoButton, &QPushButton::clicked, this, &TPuzzleGameForm::Undo);
    connect(RedoButton, &QPushButton::clicked, this, &TPuzzleGameForm::Redo);
    connect(History, &QUndoStack::canUndoChanged, this, &TPuzzleGameForm::UpdateGameButtons);
    connect(History, &QUndoStack::canRedoChanged, this, &TPuzzleGameForm::UpdateGameButtons);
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
    // The desktop's usual key for quitting (Ctrl+Q, Cmd+Q on macOS) closes the window.
    auto *quit = new QShortcut(QKeySequence::Quit, this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);
}

void TPuzzleGameForm::FormCreate()
{
#ifdef Q_OS_MACOS
    // The application menu: a menu bar with one entry, which macOS shows as the application's own menu.
    auto *menu_bar = new QMenuBar(nullptr);
    menu_bar->addMenu(QString(QChar(0xF8FF)));
#endif
    // The name box is made, empty and hidden, once the first frame is on the screen (MakeNameBox).
    AddDeletePlayerButton->hide();
    FocusMark->hide();
    SlotCursor->hide();
    DebugLabel->hide();
    OutputImage->hide();
    OutputLabel->hide();
    DateLabel->hide();
    ErrorCircleImage->hide();

    // The storage start-up and the filling of the selector follow the first frame, which shows no text and
    // nothing of the players (StartStorageAndPlayers).

    puzzle_.board.current_slot = 0;
    puzzle_.error_circle_angle = 0.0;
    slideshow_running_ = false;
    slideshow_index_ = 0;
    qApp->installEventFilter(this);  // key preview
    puzzle_.board.current_piece = 0;
    turn_angle_ = 0;
    drag_ = DragState{};
    animation_ = AnimationState{};

    open_hand_ = CursorFromPicture(QStringLiteral(":/HAND_GRABBER"));
    closed_hand_ = CursorFromPicture(QStringLiteral(":/HAND_GRABBER_FIST"));
    for (DrawnView *view : piece_views) {
        SizeInUnits(view, {piece_view_size, piece_view_size});
        view->setCursor(open_hand_);
    }
    SizeInUnits(ErrorCircleImage, {error_circle_view_size, error_circle_view_size});

    ReturnAllPiecesHome();
    SizeInUnits(Board, {board_size, board_size});
    UpdateGameButtons();

    TakeArtwork(decoded_pictures_.get());
}

// The artwork, drawn once at 1, 2 and 4 pixels to a unit: the views draw from the smallest that is at least as
// large as the screen shows them, so that they stay crisp in a large window and on a high-density screen.
int TPuzzleGameForm::ArtworkResolutionFor(double pixels_per_unit)
{
    return pixels_per_unit <= 1.0 ? 1 : pixels_per_unit <= 2.0 ? 2 : 4;
}

// At one pixel to a unit the pieces are the plain pixels decoded when the game was built; larger, their PNG.
TPuzzleGameForm::DecodedPictures TPuzzleGameForm::DecodeArtwork(int resolution)
{
    const QString size = resolution == 1 ? QString() : QStringLiteral("@%1x").arg(resolution);
    auto decode = [&](const QString &name) {
        QImage picture = resolution == 1 ? EmbeddedPixels(name + QStringLiteral("_PIXELS"))
                                         : LoadPicture(name + size, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(resolution);
        return picture;
    };
    DecodedPictures pictures;
    pictures.resolution = resolution;
    for (int k = 1; k <= 12; ++k)
        pictures.parts[k - 1] = decode(QStringLiteral(":/PART%1").arg(k, 2, 10, QLatin1Char('0')));
    return pictures;
}

void TPuzzleGameForm::TakeArtwork(const DecodedPictures &pictures)
{
    artwork_resolution_ = pictures.resolution;
    for (int k = 1; k <= 12; ++k) {
        piece_pictures_[k - 1] = pictures.parts[k - 1];
        if (pictures.parts[k - 1].isNull())
            ShowCenteredMessage(QStringLiteral("The picture PART%1 of the game could not be loaded: its piece cannot be shown.")
                                    .arg(k, 2, 10, QLatin1Char('0')),
                                MessageKind::GeneralError);
    }
    piece_pictures_[12] = piece_pictures_[11];  // piece 13: its own handle on PART12, which no one ever changes
    for (DrawnView *view : piece_views)
        view->Invalidate();
}

// The pieces' pictures at the size the window will first show them: at one pixel to a unit they are at hand;
// larger, their PNGs decode on another thread while the window makes its controls and its storage ready.
void TPuzzleGameForm::StartDecodingPictures()
{
    const QRect area = screen()->availableGeometry();
    const double pixels_per_unit = devicePixelRatioF() * FittingScale(area.width(), area.height() - title_bar_allowance);
    const int resolution = ArtworkResolutionFor(pixels_per_unit);
    decoded_pictures_ = std::async(resolution == 1 ? std::launch::deferred : std::launch::async,
                                   [resolution] { return DecodeArtwork(resolution); });
}

// The slideshow's round picture, decoded when a slideshow first shows it.
void TPuzzleGameForm::ShowOutputImage()
{
    if (OutputImage->Picture().isNull()) {
        const int resolution = ArtworkResolutionFor(scale_ * devicePixelRatioF());
        QImage picture = LoadPicture(resolution == 1 ? QStringLiteral(":/SLIDESHOW_IMAGE")
                                                     : QStringLiteral(":/SLIDESHOW_IMAGE@%1x").arg(resolution),
                                     QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(resolution);
        OutputImage->SetPicture(QPixmap::fromImage(picture));
    }
    OutputImage->show();
}

// Filling the selector from code raises no change event: only the player's own choice does.
void TPuzzleGameForm::FillPlayerSelector()
{
    const PlayerSelector selector = tessaloop::FillPlayerSelector(storage_, players_lines_);
    const QSignalBlocker quiet(PlayerSelectComboBox);
    PlayerSelectComboBox->clear();
    PlayerSelectComboBox->addItems(selector.entries);
    PlayerSelectComboBox->setCurrentIndex(selector.selected);
    if (selector.solutions_file_missing)
        ShowCenteredMessage(QStringLiteral("Error: file not found:\n") + storage_.solutions_file_path,
                            MessageKind::CenteredError);
}

// The window first shows at the largest scale at which the whole layout fits the screen's free area (but never
// above its own size), with room for the title bar the window system adds, and centred in that area.
void TPuzzleGameForm::FormShow()
{
    const QRect area = screen()->availableGeometry();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const int bar = frame.top() > 0 ? frame.top() : title_bar_allowance;  // until the window system tells
    const int sides = frame.left() + frame.right(), below = frame.bottom();
    const double scale = FittingScale(area.width() - sides, area.height() - bar - below);
    resize(qRound(client_width * scale), qRound(client_height * scale));
    move(area.x() + (area.width() - sides - width()) / 2, area.y() + (area.height() - bar - below - height()) / 2);
}

void TPuzzleGameForm::showEvent(QShowEvent *event)
{
    if (!shown_before_) {
        shown_before_ = true;
        FormShow();
        if (!start_up_messages_.empty())
            QTimer::singleShot(0, this, [this] {
                for (const auto &[kind, text] : std::exchange(start_up_messages_, {}))
                    show_message(kind, text);
            });
    }
    QWidget::showEvent(event);
}

// Everything scales with the window, keeping its proportions.
void TPuzzleGameForm::resizeEvent(QResizeEvent *event)
{
    ScaleLayout();
    QWidget::resizeEvent(event);
}

// The notes let the pointer pass to what lies below them, yet the progress explains itself: its tooltip is the
// window's, where the pointer rests on the note with nothing above it.
bool TPuzzleGameForm::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (ProgressLabel->isVisible() && ProgressLabel->geometry().contains(help->pos())) {
            QToolTip::showText(help->globalPos(), ProgressLabel->toolTip(), this);
            return true;
        }
    }
    return QWidget::event(event);
}

// What the window needs only once it is on the screen is done when its first frame has been painted: the board's
// picture, the players, the letters, the name box, the pieces' outlines for the pointer, the search for every
// solved board, the icon.
void TPuzzleGameForm::AfterFirstFrame()
{
    // From now on the board shows its picture: a piece moving over it has the board repainted under it at every
    // step, and compositing a picture costs far less than drawing its arcs again.
    Board->paint_directly = nullptr;
    Board->Redraw();
    StartStorageAndPlayers();
    ShowCaptions();
    MakeNameBox();
    TakePointerOnPieceBodies();
    StartFindingSolvedBoards();
    QApplication::setWindowIcon(QIcon(QPixmap(QStringLiteral(":/ICON"), "PNG")));
    ready_ = true;
}

// The data folder, the shipped files copied in, the players list, and the selector filled with the stored player
// selected; what goes wrong is said once the window is on the screen.
void TPuzzleGameForm::StartStorageAndPlayers()
{
    storage_ = StartStorage(environment_.executable_path, environment_.home, players_lines_);
    if (!storage_.problem.isEmpty())
        ShowCenteredMessage(storage_.problem, MessageKind::CenteredError);
    FillPlayerSelector();
    UpdateGameButtons();
}

// The buttons' captions and the selector's text are drawn from the first frame after the first: the letters'
// fonts are looked up once the window is on the screen, not before.
void TPuzzleGameForm::ShowCaptions()
{
    Scaled::ShowCaptions();
    for (QWidget *control : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        control->update();
}

// The name box, empty and hidden, over every other control. A line edit measures its letters as it is made, so
// it is made after the first frame (or when first needed, if sooner).
void TPuzzleGameForm::MakeNameBox()
{
    if (PlayerNameEdit)
        return;
    PlayerNameEdit = new QLineEdit(this);
    PlayerNameEdit->setObjectName(QStringLiteral("PlayerNameEdit"));
    name_font_ = PlayerNameEdit->font();
    Place(PlayerNameEdit, {704, 80, 584, 23});
    QFont font = name_font_;
    font.setPointSizeF(name_font_.pointSizeF() * scale_);
    PlayerNameEdit->setFont(font);
    PlayerNameEdit->clear();
    PlayerNameEdit->hide();
    connect(PlayerNameEdit, &QLineEdit::returnPressed, AddDeletePlayerButton, &QPushButton::click);
}

bool TPuzzleGameForm::NameBoxHasFocus() const
{
    return PlayerNameEdit && PlayerNameEdit->hasFocus();
}

// A piece takes the pointer only where its body is drawn; the outlines are taken at the latest when the pointer
// first comes to the window.
void TPuzzleGameForm::TakePointerOnPieceBodies()
{
    if (std::exchange(bodies_taken_, true))
        return;
    for (DrawnView *view : piece_views)
        view->SetTakesPointerOnBodyOnly(true);
}

// The window's own ground, behind the board's half-white and the pieces.
void TPuzzleGameForm::paintEvent(QPaintEvent *)
{
    if (!first_frame_painted_) {
        first_frame_painted_ = true;
        QTimer::singleShot(0, this, &TPuzzleGameForm::AfterFirstFrame);
    }
    QPainter painter(this);
    QLinearGradient ground(0, 0, 0, height());
    ground.setColorAt(0, QColor(236, 228, 216));
    ground.setColorAt(1, QColor(200, 208, 214));
    painter.fillRect(rect(), ground);
}

// A view brought to the front still lies below the selector and the name box, which stay above all views.
void TPuzzleGameForm::BringToFront(QWidget *view)
{
    view->raise();
    PlayerSelectComboBox->raise();
    if (PlayerNameEdit)
        PlayerNameEdit->raise();
}

// ---- Messages ----

void TPuzzleGameForm::ShowCenteredMessage(const QString &text, MessageKind kind)
{
    if (!shown_before_)
        start_up_messages_.emplace_back(kind, text);  // centred over the window once it is on screen
    else
        show_message(kind, text);
}

// The help opens once the key or click that asked for it has been handled, as a message box does.
void TPuzzleGameForm::HelpButtonClick()
{
    BringToRest();  // the help's box takes the pointer: a piece in hand goes back as it lay
    if (!Help)
        Help = new HelpBox(this, QDir::toNativeSeparators(storage_.data_dir));  // made when first asked for
    if (!Help->isVisible())
        QTimer::singleShot(0, Help, &QDialog::open);
}

// A message box is shown once the handler that raised it is done, so that no modal loop ever runs inside a
// pointer, key or timer handler; several wait their turn, each shown when the one before it is closed.
void TPuzzleGameForm::QueueMessage(MessageKind kind, const QString &text)
{
    queued_messages_.emplace_back(kind, text);
    if (!showing_messages_)
        QTimer::singleShot(0, this, &TPuzzleGameForm::ShowQueuedMessages);
}

void TPuzzleGameForm::ShowQueuedMessages()
{
    if (std::exchange(showing_messages_, true))
        return;
    while (!queued_messages_.empty()) {
        const auto [kind, text] = queued_messages_.front();
        queued_messages_.pop_front();
        display_message(kind, text);
    }
    showing_messages_ = false;
}

void TPuzzleGameForm::ShowDefaultMessage(MessageKind kind, const QString &text)
{
    QMessageBox box(this);
    box.setWindowTitle(QStringLiteral("Tessaloop"));
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    switch (kind) {
    case MessageKind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageKind::CenteredInformation:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageKind::CenteredError:
    case MessageKind::GeneralError:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    if (kind == MessageKind::CenteredError || kind == MessageKind::CenteredInformation) {
        // The box takes its final size as it is shown: it is centred then.
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.show();
        box.move(x() + (width() - box.width()) / 2, y() + (height() - box.height()) / 2);
    }
    box.exec();
}

// ---- Indicators: the model's reports ----

void TPuzzleGameForm::PutPieceIntoSlot(int piece, int slot)
{
    tessaloop::PutPieceIntoSlot(puzzle_, *this, piece, slot);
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

void TPuzzleGameForm::SetVisible(View view, bool visible)
{
    if (held_visibility_)
        (*held_visibility_)[view] = visible;
    else
        ViewWidget(view)->setVisible(visible);
}

void TPuzzleGameForm::SetText(View view, const std::string &text)
{
    if (auto *label = qobject_cast<QLabel *>(ViewWidget(view))) {
        label->setText(QString::fromStdString(text));
        if (label == DebugLabel)
            FitDebugLabel();  // the diagnostics are read in full
    }
}

void TPuzzleGameForm::MoveTo(View view, int left, int top)
{
    PlaceAt(ViewWidget(view), QPointF(left, top));
}

void TPuzzleGameForm::BringToFront(View view)
{
    BringToFront(ViewWidget(view));
}

void TPuzzleGameForm::StopTimer(AnimationTimer timer)
{
    (timer == AnimationTimer::Glide ? MoveToNearestSlotAnimationTimer : RotateToNearest60angleAnimationTimer)->stop();
}

void TPuzzleGameForm::ShowErrorMessage(const std::string &text)
{
    show_message(MessageKind::Plain, QString::fromStdString(text));
}

void TPuzzleGameForm::SaveSolution()
{
    const SaveResult result = tessaloop::SaveSolution(SolutionOf(puzzle_.board), QString::fromStdString(puzzle_.solved_stamp),
                                                      storage_.solutions_file_path, slideshow_running_);
    if (result.outcome == SaveResult::Outcome::Skipped)
        return;
    cursor_slot_ = 0;  // a solved board has no slot left to choose
    UpdateKeyboardMarks();
    // The board takes the canonical form, which looks the same: pieces 12 and 13 may exchange their slots, and
    // turns and mirrors take their canonical values. Every view follows.
    TakeCanonicalForm(puzzle_.board, result.canonical, result.normalized.exchanged_alike_pieces);
    LayOutPieces();
    // The progress's second line speaks of this solve only: what it added, or nothing when it added nothing.
    if (result.outcome == SaveResult::Outcome::Saved) {
        saved_in_gesture_ = true;
        if (progress_ && solved_boards_) {
            progress_news_ = NewsText(AddToProgress(*progress_, result.canonical, *solved_boards_));
            ShowProgress();
        } else {
            RecountProgress();
        }
    } else {
        ForgetProgressNews();
    }
    for (const QString &warning : result.normalized.warnings)
        show_message(MessageKind::Plain, warning);
    switch (result.outcome) {
    case SaveResult::Outcome::Skipped:
        break;
    case SaveResult::Outcome::AlreadySaved:
    case SaveResult::Outcome::Saved:
        show_message(MessageKind::Plain, result.message);
        break;
    case SaveResult::Outcome::Failed:
        show_message(MessageKind::GeneralError,
                     QStringLiteral("The solution could not be saved in\n%1\n%2").arg(storage_.solutions_file_path, result.message));
        break;
    }
}

LocalDateTime TPuzzleGameForm::Now()
{
    const QDateTime now = clock();
    return {now.date().year(), now.date().month(), now.date().day(), now.time().hour(), now.time().minute()};
}
