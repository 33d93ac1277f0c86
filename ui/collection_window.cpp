// SPDX-License-Identifier: GPL-3.0-or-later
// CollectionWindow: the grid of every solution, its choices of what to show and in what order, and what a player
// does with a found board: lay it out, copy its picture, save it.
#include "collection_window.h"

#include "artwork.h"
#include "store/files.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

using namespace tessaloop;

namespace {

constexpr int caption_room = 4;        // pixels above and below the number under the picture
constexpr int pictures_kept = 600;     // cells' pictures kept at once: several screens full
constexpr qreal empty_opacity = 0.25;  // the lines of a board still to find
constexpr qreal least_contrast = 4.5;  // of a number with its cell's ground, as the accessibility guidelines ask

QSize PictureSize()
{
    return (QSizeF(BoardArea().size()) * CollectionDelegate::picture_scale).toSize();
}

// The relative luminance of a colour as drawn, and the contrast of two (WCAG 2).
double Luminance(const QColor &colour)
{
    const auto linear = [](qreal c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mixed(const QColor &from, const QColor &to, qreal share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

// The colour the palette asks for, as it shows on the ground; where it reads at less than 4.5:1 there, moved toward
// black or white, whichever stands further from the ground, just as far as it must (either reaches 4.58:1 at least).
QColor CollectionDelegate::ReadableOn(const QColor &wanted, const QColor &ground)
{
    const QColor shown = Mixed(ground, wanted, wanted.alphaF());
    const QColor far = Contrast(ground, Qt::black) >= Contrast(ground, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 0; step < 32; ++step) {
        const QColor tried = Mixed(shown, far, step / 32.0);
        if (Contrast(tried, ground) >= least_contrast)
            return tried;
    }
    return far;
}

// The view's own font, made smaller only where the widest number would run wider than the picture above it.
QFont CollectionDelegate::NumberFont(const QFont &font, int solutions)
{
    const QString widest(QString::number(std::max(solutions, 1)).size(), u'0');
    const qreal needed = QFontMetricsF(font).horizontalAdvance(widest), room = PictureSize().width();
    if (needed <= room)
        return font;
    QFont bounded = font;
    bounded.setPixelSize(std::max(1, int(QFontInfo(font).pixelSize() * room / needed)));
    return bounded;
}

int CollectionDelegate::Solutions(const QModelIndex &index)
{
    return int(static_cast<const CollectionModel *>(index.model())->collection().solutions.size());
}

// ---- The model ----

CollectionModel::CollectionModel(QObject *parent) : QAbstractListModel(parent) {}

void CollectionModel::SetCollection(Collection collection)
{
    beginResetModel();
    collection_ = std::move(collection);
    Arrange();
    endResetModel();
}

void CollectionModel::SetShow(Show show)
{
    beginResetModel();
    show_ = show;
    Arrange();
    endResetModel();
}

void CollectionModel::SetOrder(Order order)
{
    beginResetModel();
    order_ = order;
    Arrange();
    endResetModel();
}

// By the date found is the order of the player's file, which each solve is added to the end of; the solutions
// still to find follow, by number.
void CollectionModel::Arrange()
{
    rows_.clear();
    const auto &solutions = collection_.solutions;
    for (int n = 1; n <= int(solutions.size()); ++n) {
        const bool found = solutions[std::size_t(n - 1)].found();
        if (show_ == All || (show_ == Found) == found)
            rows_.push_back(n);
    }
    if (order_ == ByDateFound)
        std::stable_sort(rows_.begin(), rows_.end(), [&](int a, int b) {
            const qsizetype x = solutions[std::size_t(a - 1)].line, y = solutions[std::size_t(b - 1)].line;
            return x >= 0 && (y < 0 || x < y);
        });
}

int CollectionModel::NumberAt(const QModelIndex &index) const
{
    return index.isValid() && index.row() < int(rows_.size()) ? rows_[std::size_t(index.row())] : 0;
}

const FoundSolution *CollectionModel::At(const QModelIndex &index) const
{
    const int number = NumberAt(index);
    return number ? &collection_.solutions[std::size_t(number - 1)] : nullptr;
}

int CollectionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant CollectionModel::data(const QModelIndex &index, int role) const
{
    const FoundSolution *solution = At(index);
    if (!solution)
        return {};
    const int number = NumberAt(index);
    switch (role) {
    case Qt::DisplayRole: return QString::number(number);
    case Qt::ToolTipRole: return FoundText(number, *solution);
    case Qt::AccessibleTextRole: return SolutionName(number, *solution);
    case NumberRole: return number;
    case FoundRole: return solution->found();
    default: return {};
    }
}

// ---- The cells ----

CollectionDelegate::CollectionDelegate(QObject *parent) : QStyledItemDelegate(parent), pictures_(pictures_kept) {}

// The number's room grows with the font it is drawn in.
QSize CollectionDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize picture = PictureSize();
    const int caption = QFontMetrics(NumberFont(option.font, Solutions(index))).height() + 2 * caption_room;
    return {picture.width() + 2 * picture_padding, picture.height() + caption + 2 * picture_padding};
}

void CollectionDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = static_cast<const CollectionModel *>(index.model());
    const FoundSolution *solution = model->At(index);
    if (!solution)
        return;
    if (!painter_)
        painter_ = std::make_unique<BoardPainter>(artwork::DecodePieces(1).parts, picture_scale);
    const int number = model->NumberAt(index);
    QImage *picture = solution->found() ? pictures_.object(number) : nullptr;
    if (solution->found() && !picture) {
        picture = new QImage(painter_->Picture(solution->saved.solution));
        pictures_.insert(number, picture);
    }
    if (!solution->found() && empty_.isNull())
        empty_ = painter_->Empty(empty_opacity);

    painter->save();
    const QRect cell = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    const QColor ground = selected                                 ? option.palette.color(QPalette::Highlight)
                          : option.state & QStyle::State_MouseOver ? option.palette.color(QPalette::Midlight)
                                                                   : option.palette.color(QPalette::Base);
    if (selected || option.state & QStyle::State_MouseOver)
        painter->fillRect(cell, ground);
    const QPoint corner = cell.topLeft() + QPoint(picture_padding, picture_padding);
    painter->drawImage(corner, picture ? *picture : empty_);
    const QFont font = NumberFont(option.font, Solutions(index));
    const QRect caption(cell.left(), corner.y() + painter_->size().height(), cell.width(),
                        QFontMetrics(font).height() + 2 * caption_room);
    painter->setFont(font);
    painter->setPen(ReadableOn(selected            ? option.palette.color(QPalette::HighlightedText)
                               : solution->found() ? option.palette.color(QPalette::Text)
                                                   : option.palette.color(QPalette::PlaceholderText),
                               ground));
    painter->drawText(caption, Qt::AlignCenter, QString::number(number));
    if (option.state & QStyle::State_HasFocus)
        painter->drawRect(cell.adjusted(0, 0, -1, -1));
    painter->restore();
}

// ---- Its place ----

namespace {

qint64 Covered(const QRect &window, const QRect &board)
{
    const QRect both = window.intersected(board);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

// The window moved onto the screen as little as it must.
QRect OnScreen(QRect window, const QRect &screen)
{
    window.moveLeft(std::clamp(window.left(), screen.left(), screen.right() + 1 - window.width()));
    window.moveTop(std::clamp(window.top(), screen.top(), screen.bottom() + 1 - window.height()));
    return window;
}

} // namespace

QRect CollectionPlace(const QRect &screen, const QRect &game, const QRect &board, QSize size, QSize least)
{
    size = size.boundedTo(screen.size());
    const int top = std::clamp(game.top(), screen.top(), screen.bottom() + 1 - size.height());
    for (const QRect beside : {QRect(QPoint(game.right() + 1, top), size), QRect(QPoint(game.left() - size.width(), top), size)})
        if (screen.contains(beside))
            return beside;
    // Otherwise: at its size, or as wide as the room right or left of the board, at the screen's edges, along the
    // board's edges or level with the game's window; the one that covers least of the board, the larger first.
    std::vector<QSize> sizes{size};
    for (const int room : {screen.right() - board.right(), board.left() - screen.left()})
        if (room >= least.width() && room < size.width())
            sizes.push_back({room, size.height()});
    QRect best;
    qint64 least_covered = std::numeric_limits<qint64>::max();
    for (const QSize tried : sizes) {
        for (const int x : {screen.left(), screen.right() + 1 - tried.width(), board.right() + 1, board.left() - tried.width()}) {
            for (const int y : {screen.top(), screen.bottom() + 1 - tried.height(), board.bottom() + 1,
                                board.top() - tried.height(), game.top()}) {
                const QRect window = OnScreen(QRect(QPoint(x, y), tried), screen);
                const qint64 covered = Covered(window, board);
                if (covered < least_covered) {
                    least_covered = covered;
                    best = window;
                }
            }
        }
    }
    return best;
}

void CollectionWindow::PlaceFor(const QWidget *game, const QRect &board)
{
    // Its frame as the game's window has it, until it has been shown with a frame of its own.
    const QWidget *framed = frameGeometry() != geometry() ? this : game;
    const QMargins frame(framed->geometry().left() - framed->frameGeometry().left(),
                         framed->geometry().top() - framed->frameGeometry().top(),
                         framed->frameGeometry().right() - framed->geometry().right(),
                         framed->frameGeometry().bottom() - framed->geometry().bottom());
    const QRect screen = game->screen()->availableGeometry();
    const QRect place = CollectionPlace(screen, game->frameGeometry(), board, size().grownBy(frame),
                                        minimumSizeHint().grownBy(frame));
    setGeometry(place.marginsRemoved(frame));
}

// ---- The window ----

CollectionWindow::CollectionWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("CollectionWindow"));
    resize(940, 640);

    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("CollectionCount"));
    QFont bold = count_->font();
    bold.setBold(true);
    count_->setFont(bold);
    show_ = new QComboBox(this);
    show_->addItems({tr("All"), tr("Found"), tr("Still to find")});
    show_->setAccessibleName(tr("Show"));
    order_ = new QComboBox(this);
    order_->addItems({tr("By number"), tr("By date found")});
    order_->setAccessibleName(tr("Order"));
    save_ = new QPushButton(tr("Save picture…"), this);
    save_->setToolTip(tr("Save the chosen board's picture as a PNG file"));

    delegate_ = new CollectionDelegate(this);
    grid_ = new QListView(this);
    grid_->setObjectName(QStringLiteral("CollectionGrid"));
    grid_->setAccessibleName(tr("Solutions"));
    grid_->setViewMode(QListView::IconMode);
    grid_->setMovement(QListView::Static);
    grid_->setResizeMode(QListView::Adjust);
    grid_->setUniformItemSizes(true);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setMouseTracking(true);
    grid_->setModel(&model_);
    grid_->setItemDelegate(delegate_);
    grid_->viewport()->installEventFilter(this);
    for (QWidget *control : std::initializer_list<QWidget *>{grid_, show_, order_, save_})
        control->installEventFilter(this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("CollectionStatus"));
    status_->setWordWrap(true);  // a long message (a file that cannot be read, by its path) never widens the window

    auto *top = new QHBoxLayout;
    top->addWidget(count_);
    top->addStretch();
    top->addWidget(show_);
    top->addWidget(order_);
    top->addWidget(save_);
    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(grid_);
    column->addWidget(status_);

    connect(show_, &QComboBox::currentIndexChanged, this,
            [this](int show) { model_.SetShow(CollectionModel::Show(show)); });
    connect(order_, &QComboBox::currentIndexChanged, this,
            [this](int order) { model_.SetOrder(CollectionModel::Order(order)); });
    connect(save_, &QPushButton::clicked, this, &CollectionWindow::SaveChosen);
    connect(grid_, &QListView::doubleClicked, this, &CollectionWindow::LayOutChosen);
    // The dialog adds ".png" to a name without it before it asks whether to replace a file of that name.
    ask_file_name = [this](const QString &suggested) {
        QFileDialog dialog(this, tr("Save picture"), suggested, tr("PNG pictures (*.png)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("png"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

void CollectionWindow::ShowPlayer(const QString &name, const QString &solutions_file, const QString &journal_file,
                                  std::shared_ptr<const SolvedBoards> solved)
{
    name_ = name;
    solutions_file_ = solutions_file;
    journal_file_ = journal_file;
    solved_ = std::move(solved);
    setWindowTitle(tr("Collection — %1").arg(DisplayName(name)));
    Reload();
    grid_->setFocus();  // the arrow keys move through the solutions at once
}

// A file that cannot be read holds no solution found, as the progress line counts it; a plain one says why below.
void CollectionWindow::Reload()
{
    const int chosen = model_.NumberAt(grid_->currentIndex());
    delegate_->Forget();
    Collection collection;
    QString problem;
    if (solved_) {
        QString error;
        if (FactsAbout(solutions_file_).plain && !ReadCollectionFrom(solutions_file_, *solved_, &collection, &error))
            problem = tr("%1 cannot be read: %2").arg(solutions_file_, error);
        else if (collection.solutions.empty())
            collection = EmptyCollection(*solved_);
        AddSolves(collection, ReadJournalSolves(journal_file_));
    }
    model_.SetCollection(std::move(collection));
    for (int row = 0; chosen && row < model_.rowCount(); ++row)
        if (model_.NumberAt(model_.index(row)) == chosen)
            grid_->setCurrentIndex(model_.index(row));
    UpdateCount();
    status_->setText(problem);
}

void CollectionWindow::UpdateCount()
{
    const Collection &collection = model_.collection();
    count_->setText(solved_ ? tr("%1 of %2").arg(collection.found).arg(collection.solutions.size())
                            : tr("Counting…"));
}

const FoundSolution *CollectionWindow::Chosen() const
{
    const FoundSolution *solution = model_.At(grid_->currentIndex());
    return solution && solution->found() ? solution : nullptr;
}

QImage CollectionWindow::ChosenPicture() const
{
    const FoundSolution *solution = Chosen();
    if (!solution)
        return {};
    return BoardPainter(artwork::DecodePieces(1).parts, 1.0).Picture(solution->saved.solution);
}

// Only a found board: one still to find never gives its solution away.
void CollectionWindow::CopyChosen()
{
    const QImage picture = ChosenPicture();
    if (picture.isNull())
        return;
    QApplication::clipboard()->setImage(picture);
    status_->setText(tr("The picture of solution %1 is copied.").arg(model_.NumberAt(grid_->currentIndex())));
}

void CollectionWindow::SaveChosen()
{
    const QImage picture = ChosenPicture();
    if (picture.isNull()) {
        status_->setText(tr("Choose a board you have found to save its picture."));
        return;
    }
    const int number = model_.NumberAt(grid_->currentIndex());
    const QString path = ask_file_name(tr("Tessaloop solution %1.png").arg(number));
    if (path.isEmpty())
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QString error = tr("the picture could not be made.");
    if (picture.save(&buffer, "PNG") && WriteWholeFile(path, bytes, &error))
        status_->setText(tr("The picture of solution %1 is saved as %2.").arg(QString::number(number), path));
    else
        status_->setText(tr("The picture could not be saved: %1").arg(error));
}

void CollectionWindow::LayOutChosen()
{
    if (const FoundSolution *solution = Chosen())
        emit layOut(solution->saved);
}

// C and Esc close the window; Return lays the chosen board out; Ctrl+C copies its picture.
void CollectionWindow::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (event->key() == Qt::Key_Escape || (event->key() == Qt::Key_C && plain))
        close();
    else if (event->matches(QKeySequence::Copy))
        CopyChosen();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        LayOutChosen();
    else
        QWidget::keyPressEvent(event);
}

// The controls' own keys come here first, wherever the focus is: C and Esc close the window (a box or the grid would
// take C as a search); in the grid, Return and Ctrl+C are the window's too. A right press chooses the cell under
// the pointer and copies it.
bool CollectionWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->isWidgetType() && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const bool closing = key->key() == Qt::Key_Escape || (key->key() == Qt::Key_C && plain);
        const bool in_grid = watched == grid_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
                                                  || key->matches(QKeySequence::Copy));
        if (closing || in_grid) {
            keyPressEvent(key);
            return true;
        }
    }
    if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::RightButton) {
            const QModelIndex index = grid_->indexAt(press->position().toPoint());
            if (index.isValid()) {
                grid_->setCurrentIndex(index);
                CopyChosen();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
