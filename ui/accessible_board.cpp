// SPDX-License-Identifier: GPL-3.0-or-later
// AccessibleBoard: the texts a screen reader reads of the board, the accessible objects that give them, and the
// events that say when they change.
#include "accessible_board.h"

#include "model/fit_check.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QWindow>

#include <algorithm>
#include <vector>

using namespace tessaloop;

namespace {

// Which of the game's objects a view is to a screen reader, and the part that tells what it says.
enum class Kind { Piece, Board, ClashRing, Announcer };
struct Entry {
    QPointer<AccessibleBoard> part;
    Kind kind = Kind::Piece;
    int number = 0;  // the piece's
};

QHash<const QObject *, Entry> &Registry()
{
    static QHash<const QObject *, Entry> entries;
    return entries;
}

// The view's entry while its part lives; null otherwise, and the view is then an anonymous widget.
const Entry *Find(const QObject *view)
{
    const auto found = Registry().constFind(view);
    return found != Registry().cend() && found->part ? &*found : nullptr;
}

QAccessibleInterface *SlotOf(const QAccessibleInterface *board, int slot)
{
    return IsSlot(slot) ? board->child(slot - 1) : nullptr;
}

// A slot of the board: a cell of the board's table, chosen by the digits.
class SlotAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    SlotAccessible(DrawnView *board, int slot) : board_(board), slot_(slot) {}

    bool isValid() const override { return Part() != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(board_.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::Cell; }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    // The cell of the board's table.
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return AccessibleBoard::SlotColumn(slot_); }
    int rowIndex() const override { return AccessibleBoard::SlotRow(slot_); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    QString text(QAccessible::Text t) const override
    {
        const AccessibleBoard *part = Part();
        if (!part)
            return {};
        if (t == QAccessible::Name)
            return AccessibleBoard::SlotName(slot_);
        if (t == QAccessible::Description)
            return AccessibleBoard::SlotDescription(part->board(), slot_);
        return {};
    }

    // The ring a slot of the board shows when chosen, where the window shows the board.
    QRect rect() const override
    {
        if (!board_)
            return {};
        const double scale = board_->width() / double(board_size);
        const QPointF corner((slot_centre_x(slot_) - slot_cursor_size / 2.0) * scale,
                             (slot_centre_y(slot_) - slot_cursor_size / 2.0) * scale);
        const int side = qRound(slot_cursor_size * scale);
        return {board_->mapToGlobal(corner.toPoint()), QSize(side, side)};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        const AccessibleBoard *part = Part();
        if (part && part->ringed_slot() == slot_) {
            state.selected = true;
            state.focused = true;
        }
        if (!board_ || !board_->isVisible())
            state.invisible = true;
        return state;
    }

private:
    const AccessibleBoard *Part() const
    {
        const Entry *entry = Find(board_.data());
        return entry ? entry->part.data() : nullptr;
    }

    QPointer<DrawnView> board_;
    int slot_;
};

// A view of the game's own: a piece, the board (the table of its slots), the clash ring or the note of the last
// step, as its entry says; any other drawn view is an anonymous widget.
class ViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ViewAccessible(QWidget *view) : QAccessibleWidget(view) {}

    ~ViewAccessible() override
    {
        for (const auto &[slot, id] : slots_)
            if (QAccessible::accessibleInterface(id) == slot)
                QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::Role role() const override
    {
        const Entry *entry = Find(object());
        if (!entry)
            return QAccessibleWidget::role();
        switch (entry->kind) {
        case Kind::Piece: return QAccessible::Graphic;
        case Kind::Board: return QAccessible::Table;
        case Kind::ClashRing: return QAccessible::Graphic;  // the announcement says a clash where it comes
        case Kind::Announcer: return QAccessible::Notification;
        }
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        const Entry *entry = Find(object());
        if (!entry || (t != QAccessible::Name && t != QAccessible::Description))
            return QAccessibleWidget::text(t);
        const BoardState &board = entry->part->board();
        const bool name = t == QAccessible::Name;
        switch (entry->kind) {
        case Kind::Piece:
            return name ? AccessibleBoard::PieceName(entry->number)
                        : AccessibleBoard::PieceDescription(board, entry->number);
        case Kind::Board:
            return name ? AccessibleBoard::tr("Board") : AccessibleBoard::BoardDescription(board);
        case Kind::ClashRing:
            return name ? AccessibleBoard::tr("Clash") : AccessibleBoard::ClashDescription(board);
        case Kind::Announcer:
            return name ? entry->part->announcement() : QString();
        }
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const Entry *entry = Find(object());
        if (entry && entry->kind == Kind::Piece) {
            state.focusable = true;
            state.focused = entry->part->ringed_piece() == entry->number && entry->part->ringed_slot() == 0;
        }
        if (entry && entry->kind == Kind::Announcer)
            state.invisible = entry->part->announcement().isEmpty();  // shown to a screen reader once it speaks
        return state;
    }

    // The board's children are its thirteen slots.
    int childCount() const override { return IsBoard() ? slot_count : QAccessibleWidget::childCount(); }

    QAccessibleInterface *child(int index) const override
    {
        if (!IsBoard())
            return QAccessibleWidget::child(index);
        if (index < 0 || index >= slot_count)
            return nullptr;
        auto &[slot, id] = slots_[index];
        if (!slot) {
            slot = new SlotAccessible(static_cast<DrawnView *>(widget()), index + 1);
            id = QAccessible::registerAccessibleInterface(slot);
        }
        return slot;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (!IsBoard())
            return QAccessibleWidget::childAt(x, y);
        for (int i = 0; i < slot_count; ++i)
            if (QAccessibleInterface *slot = child(i); slot->rect().contains(x, y))
                return slot;
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!IsBoard())
            return QAccessibleWidget::indexOfChild(child);
        for (int i = 0; i < slot_count; ++i)
            if (slots_[i].first == child)
                return i;
        return -1;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return IsBoard() ? static_cast<QAccessibleTableInterface *>(this) : nullptr;
        return QAccessibleWidget::interface_cast(type);
    }

    // The board's table: its rows of 4, 5 and 4 slots; the slot the digits chose is its selection.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        return SlotOf(this, AccessibleBoard::SlotAt(row, column));
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        const Entry *entry = Find(object());
        QAccessibleInterface *slot = entry && IsBoard() ? SlotOf(this, entry->part->ringed_slot()) : nullptr;
        return slot ? QList<QAccessibleInterface *>{slot} : QList<QAccessibleInterface *>{};
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int row) const override
    {
        switch (row) {
        case 0: return AccessibleBoard::tr("Top row: slots 1 to 4, each between two slots of the middle row");
        case 1: return AccessibleBoard::tr("Middle row: slots 5 to 9");
        case 2: return AccessibleBoard::tr("Bottom row: slots 10 to 13, each between two slots of the middle row");
        }
        return {};
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return AccessibleBoard::table_columns; }
    int rowCount() const override { return AccessibleBoard::table_rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    bool IsBoard() const
    {
        const Entry *entry = Find(object());
        return entry && entry->kind == Kind::Board;
    }

    mutable std::array<std::pair<QAccessibleInterface *, QAccessible::Id>, slot_count> slots_{};
};

QAccessibleInterface *MakeAccessible(const QString &class_name, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (dynamic_cast<DrawnView *>(widget) || dynamic_cast<AnnouncementView *>(widget))
        return new ViewAccessible(widget);
    // A window of plain widgets (the game's, the collection's) is a window to a screen reader, not a filler.
    if (class_name == QLatin1String("QWidget") && widget->windowType() == Qt::Window)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

AnnouncementView::AnnouncementView(QWidget *parent, const QString &name) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();  // it shows nothing: only a screen reader reads it
}

AccessibleBoard::AccessibleBoard(const PlaySession &session, const Knowledge &knowledge, const Views &views,
                                 QObject *parent)
    : QObject(parent), session_(session), knowledge_(knowledge), views_(views)
{
    InstallFactory();
    Registry().insert(views.board, {this, Kind::Board, 0});
    for (int p = 1; p <= piece_count; ++p)
        Registry().insert(views.pieces[p - 1], {this, Kind::Piece, p});
    Registry().insert(views.clash_ring, {this, Kind::ClashRing, 0});
    Registry().insert(views.announcer, {this, Kind::Announcer, 0});
}

AccessibleBoard::~AccessibleBoard()
{
    Registry().remove(views_.board);
    for (DrawnView *piece : views_.pieces)
        Registry().remove(piece);
    Registry().remove(views_.clash_ring);
    Registry().remove(views_.announcer);
}

// Factories installed later are asked first: this one comes after the widgets' own, made with the application.
void AccessibleBoard::InstallFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

// ---- The texts ----

namespace {

QString Capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// One line said as a sentence: with its full stop, unless it has one.
QString Sentence(const QString &line)
{
    static const QString ends = QStringLiteral(".!?\u2026");
    return line.isEmpty() || ends.contains(line.back()) ? line
                                                         : AccessibleBoard::tr("%1.", "a line said as a sentence").arg(line);
}

QString Sentences(const QStringList &sentences)
{
    QString said = sentences.value(0);
    for (qsizetype i = 1; i < sentences.size(); ++i)
        said = AccessibleBoard::tr("%1 %2", "one sentence, then the next").arg(said, sentences[i]);
    return said;
}

// "top", "top and bottom", "top, bottom and lower left".
QString Listed(const QStringList &items)
{
    QString said = items.value(0);
    for (qsizetype i = 1; i < items.size(); ++i)
        said = (i + 1 == items.size() ? AccessibleBoard::tr("%1 and %2", "a list: all but the last, then the last")
                                      : AccessibleBoard::tr("%1, %2", "a list: the first items, then one more"))
                   .arg(said, items[i]);
    return said;
}

// "spikes at top and bottom": the spiked corners clockwise from the top.
QString SpikesAt(const Corners &spikes)
{
    QStringList corners;
    for (int k = 1; k <= corner_count; ++k)
        if (spikes[k] == 1)
            corners << AccessibleBoard::CornerName(k);
    if (corners.isEmpty())
        return AccessibleBoard::tr("no spikes");
    if (corners.size() == corner_count)
        return AccessibleBoard::tr("spikes at every corner");
    return (corners.size() == 1 ? AccessibleBoard::tr("a spike at %1") : AccessibleBoard::tr("spikes at %1"))
        .arg(Listed(corners));
}

QString ClashSentence(const NeighbourPair &pair)
{
    return AccessibleBoard::tr("Spikes meet between slot %1, %2, and slot %3, %4.")
        .arg(QString::number(pair.slot_number_1), AccessibleBoard::CornerName(pair.spike_number_1),
             QString::number(pair.slot_number_2), AccessibleBoard::CornerName(pair.spike_number_2));
}

// The clashes at the corners of the slot, or of every slot for 0.
QStringList ClashSentences(const BoardState &board, int slot = 0)
{
    QStringList sentences;
    for (const NeighbourPair &pair : ClashingPairs(board))
        if (!slot || pair.slot_number_1 == slot || pair.slot_number_2 == slot)
            sentences << ClashSentence(pair);
    return sentences;
}

} // namespace

QString AccessibleBoard::PieceName(int piece)
{
    return tr("Piece %1").arg(piece);
}

QString AccessibleBoard::CornerName(int corner)
{
    switch (corner) {
    case 1: return tr("top", "a corner");
    case 2: return tr("upper right", "a corner");
    case 3: return tr("lower right", "a corner");
    case 4: return tr("bottom", "a corner");
    case 5: return tr("lower left", "a corner");
    case 6: return tr("upper left", "a corner");
    }
    return {};
}

int AccessibleBoard::SlotRow(int slot)
{
    return slot <= 4 ? 0 : slot <= 9 ? 1 : 2;
}

int AccessibleBoard::SlotColumn(int slot)
{
    return slot - (slot <= 4 ? 1 : slot <= 9 ? 5 : 10);
}

int AccessibleBoard::SlotAt(int row, int column)
{
    const int first = row == 0 ? 1 : row == 1 ? 5 : row == 2 ? 10 : 0;
    const int length = row == 1 ? 5 : 4;
    return first && column >= 0 && column < length ? first + column : 0;
}

AccessibleBoard::Lies AccessibleBoard::LiesOf(const BoardState &board)
{
    Lies lies;
    for (int p = 1; p <= piece_count; ++p) {
        Lie &lie = lies[p - 1];
        lie.slot = IsSlot(board.piece_slot_address[p]) ? board.piece_slot_address[p] : 0;
        lie.angle = (board.piece_angle[p] % 360 + 360) % 360;
        lie.flipped = board.piece_is_flipped[p];
        lie.home = !lie.slot && board.piece_place[p] == home_place(p);
        lie.spikes = PlacedSpikes(board, p);
    }
    return lies;
}

// Where the piece lies, its turn and mirror (an unturned piece's turn unsaid), and its spiked corners.
QString AccessibleBoard::Lying(const Lie &lie)
{
    const QString angle = QString::number(lie.angle);
    QString lies;
    if (lie.slot) {
        const QString slot = QString::number(lie.slot);
        lies = lie.angle ? (lie.flipped ? tr("in slot %1, turned %2 degrees, mirrored") : tr("in slot %1, turned %2 degrees"))
                               .arg(slot, angle)
                         : (lie.flipped ? tr("in slot %1, mirrored") : tr("in slot %1")).arg(slot);
    } else if (lie.home) {
        lies = lie.angle ? (lie.flipped ? tr("in the tray, turned %1 degrees, mirrored") : tr("in the tray, turned %1 degrees"))
                               .arg(angle)
                         : lie.flipped ? tr("in the tray, mirrored") : tr("in the tray");
    } else {
        lies = lie.angle ? (lie.flipped ? tr("not in a slot, turned %1 degrees, mirrored")
                                        : tr("not in a slot, turned %1 degrees"))
                               .arg(angle)
                         : lie.flipped ? tr("not in a slot, mirrored") : tr("not in a slot");
    }
    return tr("%1: %2", "how a piece lies, then its spiked corners").arg(lies, SpikesAt(lie.spikes));
}

QString AccessibleBoard::PieceDescription(const BoardState &board, int piece)
{
    if (!IsPiece(piece))
        return {};
    const Lie lie = LiesOf(board)[piece - 1];
    QStringList sentences{Sentence(Capitalized(Lying(lie)))};
    if (lie.slot)
        sentences << ClashSentences(board, lie.slot);
    return Sentences(sentences);
}

QString AccessibleBoard::Solved(const BoardState &board)
{
    for (int p = 1; p <= piece_count; ++p)
        if (!IsSlot(board.piece_slot_address[p]))
            return {};
    return ClashingPairs(board).empty() ? tr("Solved.") : QString();
}

QString AccessibleBoard::BoardDescription(const BoardState &board)
{
    if (const QString solved = Solved(board); !solved.isEmpty())
        return solved;
    int filled = 0;
    for (int p = 1; p <= piece_count; ++p)
        filled += IsSlot(board.piece_slot_address[p]);
    return tr("%n of %1 slots filled.", nullptr, filled).arg(slot_count);
}

QString AccessibleBoard::SlotName(int slot)
{
    return tr("Slot %1").arg(slot);
}

// Where the slot lies in the table, what it holds, then at each of its corners that neighbours share, what each of them shows there.
QString AccessibleBoard::SlotDescription(const BoardState &board, int slot)
{
    if (!IsSlot(slot))
        return {};
    const int piece = board.slot_content[slot];
    // Its place in the board's table first: a screen reader says a cell's row and column only when asked.
    QStringList sentences{tr("Row %1, column %2.", "a slot's place in the board's table")
                              .arg(QString::number(SlotRow(slot) + 1), QString::number(SlotColumn(slot) + 1)),
                          IsPiece(piece) ? tr("Holds piece %1: %2.")
                                               .arg(QString::number(piece), SpikesAt(PlacedSpikes(board, piece)))
                                         : tr("Empty.")};
    for (int k = 1; k <= corner_count; ++k) {
        std::vector<std::pair<int, QString>> shown;  // by slot number
        for (const auto &[other, corner] : TouchingCorners(slot, k)) {
            const int holds = board.slot_content[other];
            const QString number = QString::number(other);
            shown.emplace_back(other, !IsPiece(holds)                          ? tr("slot %1, empty").arg(number)
                                      : PlacedSpikes(board, holds)[corner] == 1 ? tr("slot %1, a spike").arg(number)
                                                                                : tr("slot %1, no spike").arg(number));
        }
        std::sort(shown.begin(), shown.end());
        QStringList neighbours;
        for (const auto &[other, text] : shown)
            neighbours << text;
        if (!neighbours.isEmpty())
            sentences << tr("%1: %2.", "a corner of the slot, then what the neighbours show there")
                             .arg(Capitalized(CornerName(k)), Listed(neighbours));
    }
    return Sentences(sentences);
}

QString AccessibleBoard::ClashDescription(const BoardState &board)
{
    return Sentences(ClashSentences(board));
}

// ---- What changed, said ----

// The events of a step, in the order a screen reader speaks them: the pieces' new descriptions (spoken for the
// piece that has the focus), the focus that waited for the board to come to rest (spoken with the piece's new
// description), the slots', the board's and the clash ring's, then the announcement of what else the step did.
void AccessibleBoard::Follow()
{
    if (session_.gesture_open())
        return;  // said when the gesture has come to rest
    const BoardState &board = session_.board();
    const Lies now = LiesOf(board);
    const Lies before = std::exchange(lies_, now);
    const BoardState board_before = std::exchange(followed_board_, board);
    std::array<QString, 13> piece_texts, slot_texts;
    for (int n = 1; n <= 13; ++n) {
        piece_texts[n - 1] = PieceDescription(board, n);
        slot_texts[n - 1] = SlotDescription(board, n);
    }
    const auto pieces_before = std::exchange(piece_texts_, piece_texts);
    const auto slots_before = std::exchange(slot_texts_, slot_texts);
    const bool focus_waits = std::exchange(focus_waits_, false);
    const bool first = !std::exchange(followed_, true);
    if (!listening())
        return;
    QAccessibleInterface *focus = FocusOf(ringed_piece_, ringed_slot_);
    if (first) {
        if (focus_waits && focus)
            Send(focus, QAccessible::Focus);
        return;
    }
    for (int p = 1; p <= piece_count; ++p)
        if (piece_texts[p - 1] != pieces_before[p - 1])
            Send(views_.pieces[p - 1], QAccessible::DescriptionChanged);
    if (focus_waits && focus)
        Send(focus, QAccessible::Focus);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(views_.board);
    for (int s = 1; s <= slot_count; ++s)
        if (slot_texts[s - 1] != slots_before[s - 1])
            Send(table->child(s - 1), QAccessible::DescriptionChanged);
    if (BoardDescription(board) != BoardDescription(board_before))
        Send(views_.board, QAccessible::DescriptionChanged);
    if (ClashDescription(board) != ClashDescription(board_before))
        Send(views_.clash_ring, QAccessible::DescriptionChanged);

    std::vector<int> moved;
    for (int p = 1; p <= piece_count; ++p)
        if (!(before[p - 1] == now[p - 1]))
            moved.push_back(p);
    if (moved.empty() || !in_play())
        return;
    // The piece with the focus has said its move, by its description or its focus.
    const bool focused = IsPiece(ringed_piece_) && !IsSlot(ringed_slot_)
                         && std::find(moved.begin(), moved.end(), ringed_piece_) != moved.end();
    Announce(Announcement(board_before, moved, focused && moved.size() <= 3 ? ringed_piece_ : 0));
}

// What a step did that the piece with the focus has not said (`spoken`, 0 for none), one sentence a line: the
// other pieces it moved (a whole board laid out is said as the board), the clashes at the moved pieces, and the
// boards still possible; a solve, with what the player's progress says of it.
QString AccessibleBoard::Announcement(const BoardState &before, const std::vector<int> &moved, int spoken) const
{
    const BoardState &board = session_.board();
    QStringList sentences;
    if (!Solved(board).isEmpty() && Solved(before).isEmpty()) {
        sentences << Solved(board);
        for (const QString &line : knowledge_.ProgressLine().split(u'\n', Qt::SkipEmptyParts))
            sentences << Sentence(line);
        return Sentences(sentences);
    }
    const Lies now = LiesOf(board);
    if (moved.size() <= 3) {
        for (int p : moved)
            if (p != spoken)
                sentences << Sentence(tr("%1, %2", "a piece's name, then how it lies").arg(PieceName(p), Lying(now[p - 1])));
    } else {
        sentences << BoardDescription(board);
    }
    const int spoken_slot = IsPiece(spoken) ? now[spoken - 1].slot : 0;
    for (const NeighbourPair &pair : ClashingPairs(board)) {
        const int piece_1 = board.slot_content[pair.slot_number_1], piece_2 = board.slot_content[pair.slot_number_2];
        const bool new_here = std::find_if(moved.begin(), moved.end(),
                                           [&](int p) { return p == piece_1 || p == piece_2; }) != moved.end();
        if (new_here && pair.slot_number_1 != spoken_slot && pair.slot_number_2 != spoken_slot)
            sentences << ClashSentence(pair);
    }
    sentences << Sentence(knowledge_.StillPossible(board));
    sentences.removeAll(QString());
    return Sentences(sentences);
}

void AccessibleBoard::FollowPlayer(const QString &name)
{
    if (listening())
        Announce(tr("Player: %1.").arg(name));
}

// The note takes the words and shows itself anew: a screen reader speaks a notification as it shows.
void AccessibleBoard::Announce(const QString &text)
{
    if (text.isEmpty())
        return;
    announcement_ = text;
    Send(views_.announcer, QAccessible::NameChanged);
    Send(views_.announcer, QAccessible::ObjectShow);
}

void AccessibleBoard::Send(QObject *object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    update(event);
}

void AccessibleBoard::Send(QAccessibleInterface *iface, QAccessible::Event type)
{
    if (!iface)
        return;
    QAccessibleEvent event(iface, type);
    update(event);
}

// The object no longer has the focus.
void AccessibleBoard::SendFocusLost(QAccessibleInterface *iface)
{
    if (!iface)
        return;
    QAccessible::State focused;
    focused.focused = true;
    QAccessibleStateChangeEvent event(iface, focused);
    update(event);
}

// The slot ringed has the focus, else the piece ringed; null for none.
QAccessibleInterface *AccessibleBoard::FocusOf(int piece, int slot) const
{
    if (IsSlot(slot))
        return QAccessible::queryAccessibleInterface(views_.board)->child(slot - 1);
    return IsPiece(piece) ? QAccessible::queryAccessibleInterface(views_.pieces[piece - 1]) : nullptr;
}

// The piece ringed has the focus, but while a slot is ringed: the slot then has it, and is the board's selection.
// A focus that comes with a move waits until the board is at rest, and then speaks the move.
void AccessibleBoard::FollowMarks(int piece, int slot)
{
    if (piece == ringed_piece_ && slot == ringed_slot_)
        return;
    const int piece_before = std::exchange(ringed_piece_, piece);
    const int slot_before = std::exchange(ringed_slot_, slot);
    if (!listening())
        return;
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(views_.board);
    if (slot != slot_before) {
        if (IsSlot(slot_before))
            Send(board->child(slot_before - 1), QAccessible::SelectionRemove);
        if (IsSlot(slot))
            Send(board->child(slot - 1), QAccessible::SelectionAdd);
    }
    QAccessibleInterface *focus = FocusOf(piece, slot);
    QAccessibleInterface *focus_before = FocusOf(piece_before, slot_before);
    if (focus == focus_before)
        return;
    if (focus && followed_ && (session_.gesture_open() || !(LiesOf(session_.board()) == lies_)))
        focus_waits_ = true;
    else if (focus)
        Send(focus, QAccessible::Focus);
    else
        SendFocusLost(focus_before);
}
