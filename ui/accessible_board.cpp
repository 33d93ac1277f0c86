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

// A slot of the board: one of the board's children, chosen by the digits.
class SlotAccessible : public QAccessibleInterface {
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
    QAccessible::Role role() const override { return QAccessible::ListItem; }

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

// A view of the game's own: a piece, the board, the clash ring or the note of the last step, as its entry says;
// any other drawn view is an anonymous widget.
class ViewAccessible : public QAccessibleWidget {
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
        case Kind::Board: return QAccessible::List;
        case Kind::ClashRing:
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

QString AccessibleBoard::PieceName(int piece)
{
    return tr("Piece %1").arg(piece);
}

AccessibleBoard::Lies AccessibleBoard::LiesOf(const BoardState &board)
{
    const ByNumber<bool> clashing = ClashingPieces(board);
    Lies lies;
    for (int p = 1; p <= piece_count; ++p) {
        Lie &lie = lies[p - 1];
        lie.slot = IsSlot(board.piece_slot_address[p]) ? board.piece_slot_address[p] : 0;
        lie.angle = (board.piece_angle[p] % 360 + 360) % 360;
        lie.flipped = board.piece_is_flipped[p];
        lie.home = !lie.slot && board.piece_place[p] == home_place(p);
        lie.clashes = lie.slot && clashing[p];
    }
    return lies;
}

QString AccessibleBoard::Description(const Lie &lie)
{
    QString lies;
    if (lie.slot) {
        lies = lie.flipped ? tr("In slot %1, turned %2 degrees, mirrored.") : tr("In slot %1, turned %2 degrees.");
        lies = lies.arg(lie.slot).arg(lie.angle);
    } else if (lie.home) {
        lies = lie.flipped  ? tr("In the tray, turned %1 degrees, mirrored.").arg(lie.angle)
               : lie.angle ? tr("In the tray, turned %1 degrees.").arg(lie.angle)
                           : tr("In the tray.");
    } else {
        lies = lie.flipped  ? tr("Not in a slot, turned %1 degrees, mirrored.").arg(lie.angle)
               : lie.angle ? tr("Not in a slot, turned %1 degrees.").arg(lie.angle)
                           : tr("Not in a slot.");
    }
    if (lie.clashes)
        lies = tr("%1 %2", "one sentence, then the next").arg(lies, tr("Clashes with a neighbour."));
    return lies;
}

QString AccessibleBoard::PieceDescription(const BoardState &board, int piece)
{
    return IsPiece(piece) ? Description(LiesOf(board)[piece - 1]) : QString();
}

bool AccessibleBoard::Solved(const Lies &lies)
{
    return std::all_of(lies.begin(), lies.end(), [](const Lie &lie) { return lie.slot && !lie.clashes; });
}

QString AccessibleBoard::BoardDescription(const BoardState &board)
{
    const Lies lies = LiesOf(board);
    if (Solved(lies))
        return tr("Solved.");
    const int filled = int(std::count_if(lies.begin(), lies.end(), [](const Lie &lie) { return lie.slot != 0; }));
    return tr("%n of %1 slots filled.", nullptr, filled).arg(slot_count);
}

QString AccessibleBoard::SlotName(int slot)
{
    return tr("Slot %1").arg(slot);
}

QString AccessibleBoard::SlotDescription(const BoardState &board, int slot)
{
    const int piece = IsSlot(slot) ? board.slot_content[slot] : 0;
    return IsPiece(piece) ? tr("Holds piece %1.").arg(piece) : tr("Empty.");
}

QString AccessibleBoard::ClashDescription(const BoardState &board)
{
    const std::optional<NeighbourPair> clash = FirstCollision(board);
    return clash ? tr("Two spikes meet at a corner of slot %1.").arg(clash->slot_number_1) : QString();
}

// ---- What changed, said ----

void AccessibleBoard::Follow()
{
    if (session_.gesture_open())
        return;  // said when the gesture has come to rest
    const Lies now = LiesOf(session_.board());
    const Lies before = std::exchange(lies_, now);
    if (!std::exchange(followed_, true) || !listening())
        return;
    std::vector<int> changed;
    for (int p = 1; p <= piece_count; ++p)
        if (!(before[p - 1] == now[p - 1]))
            changed.push_back(p);
    if (changed.empty())
        return;
    for (int p : changed)
        Send(views_.pieces[p - 1], QAccessible::DescriptionChanged);
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(views_.board);
    for (int s = 1; s <= slot_count; ++s) {
        auto holds = [s](const Lies &lies) {
            return std::find_if(lies.begin(), lies.end(), [s](const Lie &lie) { return lie.slot == s; }) - lies.begin();
        };
        if (holds(before) != holds(now))
            Send(board->child(s - 1), QAccessible::DescriptionChanged);
    }
    auto filled = [](const Lies &lies) {
        return std::count_if(lies.begin(), lies.end(), [](const Lie &lie) { return lie.slot != 0; });
    };
    if (filled(before) != filled(now) || Solved(before) != Solved(now))
        Send(views_.board, QAccessible::DescriptionChanged);
    if (in_play())
        Announce(Announcement(before, now, changed));
}

// What a step changed, as a few sentences: the pieces it moved (a whole board laid out is said as the board),
// and the boards still possible; a solve, with what the player's progress says of it.
QString AccessibleBoard::Announcement(const Lies &before, const Lies &now, const std::vector<int> &changed) const
{
    QStringList sentences;
    if (Solved(now) && !Solved(before)) {
        sentences << BoardDescription(session_.board());
        sentences << knowledge_.ProgressLine().split(u'\n', Qt::SkipEmptyParts);
    } else {
        if (changed.size() <= 3) {
            for (int p : changed)
                sentences << tr("%1: %2", "a piece's name, then how it lies")
                                 .arg(PieceName(p), Description(now[p - 1]));
        } else {
            sentences << BoardDescription(session_.board());
        }
        const QString possible = knowledge_.StillPossible(session_.board());
        if (!possible.isEmpty())
            sentences << possible;
    }
    QString said = sentences.value(0);
    for (qsizetype i = 1; i < sentences.size(); ++i)
        said = tr("%1 %2", "one sentence, then the next").arg(said, sentences[i]);
    return said;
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

// The piece ringed has the focus, but while a slot is ringed: the slot then has it, and is the board's selection.
void AccessibleBoard::FollowMarks(int piece, int slot)
{
    if (piece == ringed_piece_ && slot == ringed_slot_)
        return;
    const int piece_before = std::exchange(ringed_piece_, piece);
    const int slot_before = std::exchange(ringed_slot_, slot);
    if (!listening())
        return;
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(views_.board);
    auto focus_of = [&](int p, int s) -> QAccessibleInterface * {
        if (IsSlot(s))
            return board->child(s - 1);
        return IsPiece(p) ? QAccessible::queryAccessibleInterface(views_.pieces[p - 1]) : nullptr;
    };
    if (slot != slot_before) {
        if (IsSlot(slot_before))
            Send(board->child(slot_before - 1), QAccessible::SelectionRemove);
        if (IsSlot(slot))
            Send(board->child(slot - 1), QAccessible::SelectionAdd);
    }
    QAccessibleInterface *focus = focus_of(piece, slot);
    QAccessibleInterface *focus_before = focus_of(piece_before, slot_before);
    if (focus == focus_before)
        return;
    if (focus)
        Send(focus, QAccessible::Focus);
    else
        SendFocusLost(focus_before);
}
