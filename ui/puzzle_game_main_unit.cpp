// TPuzzleGameForm: its controls, its start-up (FormCreate, FormShow) and how the model reaches it.
#include "puzzle_game_main_unit.h"

#include "store/players.h"
#include "store/solutions.h"

#include <QBitmap>
#include <QFontDatabase>
#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#ifdef Q_OS_MACOS
#include <QMenuBar>
#endif

using namespace tessaloop;

namespace {

constexpr int client_width = 1440;
constexpr int client_height = 860;
const QColor half_white(255, 255, 255, 128);

// Every picture of the game is a PNG: saying so spares the toolkit from loading each image plugin to ask whether
// it can read the picture.
QImage LoadPicture(const QString &resource, QImage::Format format)
{
    return QImage(resource, "PNG").convertToFormat(format);
}

// A cursor from a picture holding only transparent, black and white pixels: one bit of colour, one of mask.
QCursor CursorFromPicture(const QString &resource)
{
    const QImage picture = LoadPicture(resource, QImage::Format_ARGB32);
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
    show_message = [this](MessageKind kind, const QString &text) { ShowDefaultMessage(kind, text); };
    clock = [] { return QDateTime::currentDateTime(); };
    StartDecodingPictures();
    fonts_ready_ = std::async(std::launch::async, [] { QFontDatabase::families(); });
    CreateControls();
    FormCreate();
}

TPuzzleGameForm::~TPuzzleGameForm() = default;

// The controls as the window description lays them out, created bottom to top in their stacking order.
void TPuzzleGameForm::CreateControls()
{
    Board = new DrawnView(this, QStringLiteral("Board"), half_white, [this](QImage &p) { BoardRedraw(p); });
    Board->setGeometry(0, 0, board_size, board_size);
    for (int k = 1; k <= piece_count; ++k) {
        piece_views[k - 1] = new DrawnView(this, QStringLiteral("Piece%1").arg(k, 2, 10, QLatin1Char('0')),
                                           Qt::transparent, [this, k](QImage &p) { PieceRedraw(k, p); });
    }
    OutputImage = new CircleImage(this, QStringLiteral("OutputImage"));
    OutputImage->setGeometry(776, 96, 300, 300);
    OutputLabel = new ShadowLabel(this, QStringLiteral("OutputLabel"), 50);
    OutputLabel->setGeometry(8, 504, 1424, 94);
    ErrorCircleImage = new DrawnView(this, QStringLiteral("ErrorCircleImage"), half_white,
                                     [this](QImage &p) { ErrorCircleImageRedraw(p); });
    ErrorCircleImage->setGeometry(56, 392, 34, 34);
    DebugLabel = new QLabel(QStringLiteral("DebugLabel"), this);
    DebugLabel->setObjectName(QStringLiteral("DebugLabel"));
    DebugLabel->setGeometry(16, 8, 63, 15);
    DebugLabel->setAutoFillBackground(true);
    QPalette plain = DebugLabel->palette();
    plain.setColor(QPalette::Window, Qt::white);
    plain.setColor(QPalette::WindowText, Qt::black);
    DebugLabel->setPalette(plain);
    DateLabel = new ShadowLabel(this, QStringLiteral("DateLabel"), 30);
    DateLabel->setGeometry(8, 616, 424, 64);
    FlipButton = new StyledButton(this, QStringLiteral("FlipButton"), QStringLiteral("Flip"));
    FlipButton->setGeometry(768, 224, 132, 44);
    NewGameButton = new StyledButton(this, QStringLiteral("NewGameButton"), QStringLiteral("New game"));
    NewGameButton->setGeometry(928, 224, 132, 44);
    ShowSavedSolutionsButton =
        new StyledButton(this, QStringLiteral("ShowSavedSolutionsButton"), QStringLiteral("Show saved solutions"));
    ShowSavedSolutionsButton->setGeometry(1096, 224, 224, 44);
    AddDeletePlayerButton = new StyledButton(this, QStringLiteral("AddDeletePlayerButton"), QStringLiteral("Add player"));
    AddDeletePlayerButton->setGeometry(1292, 70, 132, 44);
    PlayerSelectComboBox = new StyledComboBox(this, QStringLiteral("PlayerSelectComboBox"));
    PlayerSelectComboBox->setGeometry(704, 8, 720, 49);
    PlayerNameEdit = new QLineEdit(this);
    PlayerNameEdit->setObjectName(QStringLiteral("PlayerNameEdit"));
    PlayerNameEdit->setGeometry(704, 80, 584, 23);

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
    }
    ErrorCircleImage->mouse_down = [this](QMouseEvent *) { ErrorCircleImageMouseDown(); };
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
    PlayerNameEdit->clear();
    PlayerNameEdit->hide();
    AddDeletePlayerButton->hide();
    DebugLabel->hide();
    OutputImage->hide();
    OutputLabel->hide();
    DateLabel->hide();
    ErrorCircleImage->hide();

    storage = StartStorage(environment_.executable_path, environment_.home, players_lines);
    if (!storage.problem.isEmpty())
        ShowCenteredMessage(storage.problem, MessageKind::CenteredError);
    FillPlayerSelector();

    board().current_slot = 0;
    puzzle.error_circle_angle = 0.0;
    slideshow_running = false;
    slideshow_index = 0;
    qApp->installEventFilter(this);  // key preview
    board().current_piece = 0;
    turn_angle = 0;
    drag = DragState{};
    animation = AnimationState{};

    open_hand_ = CursorFromPicture(QStringLiteral(":/HAND_GRABBER"));
    closed_hand_ = CursorFromPicture(QStringLiteral(":/HAND_GRABBER_FIST"));
    for (DrawnView *view : piece_views) {
        view->resize(piece_view_size, piece_view_size);
        view->setCursor(open_hand_);
    }
    ErrorCircleImage->resize(error_circle_view_size, error_circle_view_size);

    ReturnAllPiecesHome();
    Board->resize(board_size, board_size);

    const DecodedPictures pictures = decoded_pictures_.get();
    for (int k = 1; k <= 12; ++k) {
        piece_pictures_[k - 1] = pictures.parts[k - 1];
        if (pictures.parts[k - 1].isNull())
            ShowCenteredMessage(QStringLiteral("The picture PART%1 of the game could not be loaded: its piece cannot be shown.")
                                    .arg(k, 2, 10, QLatin1Char('0')),
                                MessageKind::GeneralError);
    }
    piece_pictures_[12] = piece_pictures_[11];  // piece 13: its own handle on PART12, which no one ever changes
    OutputImage->SetPicture(QPixmap::fromImage(pictures.slideshow));
}

// The pictures PART01 ... PART12 and SLIDESHOW_IMAGE decode on another thread while the window makes its controls
// and its storage ready; on a screen with two pixels to a point the pictures drawn at twice the size keep them crisp.
void TPuzzleGameForm::StartDecodingPictures()
{
    const bool high_density = devicePixelRatioF() > 1.0;
    decoded_pictures_ = std::async(std::launch::async, [high_density] {
        auto decode = [high_density](const QString &name) {
            QImage picture = LoadPicture(high_density ? name + "@2x" : name, QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(high_density ? 2.0 : 1.0);
            return picture;
        };
        DecodedPictures pictures;
        for (int k = 1; k <= 12; ++k)
            pictures.parts[k - 1] = decode(QStringLiteral(":/PART%1").arg(k, 2, 10, QLatin1Char('0')));
        pictures.slideshow = decode(QStringLiteral(":/SLIDESHOW_IMAGE"));
        return pictures;
    });
}

// Filling the selector from code raises no change event: only the player's own choice does.
void TPuzzleGameForm::FillPlayerSelector()
{
    const PlayerSelector selector = tessaloop::FillPlayerSelector(storage, players_lines);
    const QSignalBlocker quiet(PlayerSelectComboBox);
    PlayerSelectComboBox->clear();
    PlayerSelectComboBox->addItems(selector.entries);
    PlayerSelectComboBox->setCurrentIndex(selector.selected);
    if (selector.solutions_file_missing)
        ShowCenteredMessage(QStringLiteral("Error: file not found:\n") + storage.solutions_file_path,
                            MessageKind::CenteredError);
}

void TPuzzleGameForm::FormShow()
{
    const QRect screen_area = screen()->geometry();
    move(screen_area.x() + (screen_area.width() - width()) / 2, screen_area.y() + (screen_area.height() - height()) / 2);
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

// The selector, the name box and the add/delete button follow the window's width.
void TPuzzleGameForm::resizeEvent(QResizeEvent *event)
{
    const int grow = width() - client_width;
    PlayerSelectComboBox->resize(720 + grow, 49);
    PlayerNameEdit->resize(584 + grow, 23);
    AddDeletePlayerButton->move(1292 + grow, 70);
    OutputLabel->resize(1424 + grow, 94);
    QWidget::resizeEvent(event);
}

// The window's own ground, behind the board's half-white and the pieces.
void TPuzzleGameForm::paintEvent(QPaintEvent *)
{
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
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.adjustSize();
        box.move(x() + (width() - box.width()) / 2, y() + (height() - box.height()) / 2);
    }
    box.exec();
}

// ---- Indicators: the model's reports ----

void TPuzzleGameForm::PutPieceIntoSlot(int piece, int slot)
{
    tessaloop::PutPieceIntoSlot(puzzle, *this, piece, slot);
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
    ViewWidget(view)->setVisible(visible);
}

void TPuzzleGameForm::SetText(View view, const std::string &text)
{
    if (auto *label = qobject_cast<QLabel *>(ViewWidget(view))) {
        label->setText(QString::fromStdString(text));
        if (label == DebugLabel)
            label->adjustSize();  // the diagnostics are read in full
    }
}

void TPuzzleGameForm::MoveTo(View view, int left, int top)
{
    ViewWidget(view)->move(left, top);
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
    const SaveResult result = tessaloop::SaveSolution(SolutionOf(board()), QString::fromStdString(puzzle.solved_stamp),
                                                      storage.solutions_file_path, slideshow_running);
    if (result.outcome == SaveResult::Outcome::Skipped)
        return;
    // The board takes the canonical form, which looks the same; the slots and views of pieces 12 and 13 follow
    // their exchange.
    ApplySolution(board(), result.canonical);
    if (result.normalized.exchanged_alike_pieces) {
        const int slot12 = board().piece_slot_address[12], slot13 = board().piece_slot_address[13];
        if (slot12 && slot13)
            std::swap(board().slot_content[slot12], board().slot_content[slot13]);
        const QPoint place12 = Piece(12)->pos();
        Piece(12)->move(Piece(13)->pos());
        Piece(13)->move(place12);
        Piece(12)->Redraw();
        Piece(13)->Redraw();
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
                     QStringLiteral("The solution could not be saved in\n%1\n%2").arg(storage.solutions_file_path, result.message));
        break;
    }
}

LocalDateTime TPuzzleGameForm::Now()
{
    const QDateTime now = clock();
    return {now.date().year(), now.date().month(), now.date().day(), now.time().hour(), now.time().minute()};
}
