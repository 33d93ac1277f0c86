// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: the pieces, the board and its slots as the board in play has them, the controls'
// names and descriptions, the focus and selection of keyboard play, and what each step of play says.
#include "board_setup.h"
#include "model/fit_check.h"
#include "model/moves.h"
#include "model/seating.h"
#include "playing_fixture.h"
#include "recording_indicators.h"

#include <QAccessible>
#include <QtTest>

using namespace tessaloop;

namespace {

// Pieces 4 and 9 in slots 1 and 2, which meet at two points: corners 2 and 6 of the two slots, and corners 3
// and 5. Turned so that spikes meet at the first point, or so that a spike of piece 4 lies there beside a blunt
// corner of piece 9 and no spikes meet at the second.
BoardState Neighbours(bool clash)
{
    BoardState board = FreshBoard();
    Seat(board, 4, 1);
    Seat(board, 9, 2);
    for (int a = 0; a < 360; a += 60) {
        for (int b = 0; b < 360; b += 60) {
            const Corners left = PlacedSpikes(4, a, false), right = PlacedSpikes(9, b, false);
            const bool fits = left[2] == 1 && right[6] == 0 && !(left[3] == 1 && right[5] == 1);
            if (clash ? left[2] == 1 && right[6] == 1 : fits) {
                board.piece_angle[4] = a;
                board.piece_angle[9] = b;
                return board;
            }
        }
    }
    qFatal("pieces 4 and 9 have no such turns");
}

// A solved board with one piece turned a sixth so that it no longer fits, as the fit check finds.
BoardState OneTurnedWrong(const Solution &solution)
{
    for (int p = 1; p <= piece_count; ++p) {
        Puzzle puzzle;
        SeatSolution(puzzle.board, solution);
        puzzle.board.piece_angle[p] += 60;
        RecordingIndicators shown;
        CheckBoard(puzzle, shown);
        if (shown.visible[View::ErrorCircleImage])
            return puzzle.board;
    }
    qFatal("every piece of the board fits turned a sixth");
}

// The board's directions of corners 1 to 6, clockwise from the top.
const QStringList corner_names{"top", "upper right", "lower right", "bottom", "lower left", "upper left"};

// "a, b and c"
QString Listed(const QStringList &items)
{
    return items.size() <= 1 ? items.value(0) : items.mid(0, items.size() - 1).join(", ") + " and " + items.back();
}

// What a screen reader heard: each event as it came, with the texts its object had then.
struct Heard {
    QAccessible::Event type;
    QObject *object;
    QString name, description;
    QAccessibleInterface *iface = nullptr;
};

} // namespace

Q_DECLARE_METATYPE(BoardState)

class AccessibleTest : public PlayingFixture {
    Q_OBJECT

private slots:
    // The texts, from a board alone.
    void pieceDescriptions_data();
    void pieceDescriptions();
    void boardDescriptions_data();
    void boardDescriptions();
    void clashesAreTheFitChecks();
    void spikesAreTheModels_data();
    void spikesAreTheModels();
    void slotsTellTheirNeighbours();
    void everyClashIsLocated();

    // The window.
    void init() { Restart({}); }
    void cleanup();
    void everyControlIsNamedAndDescribed();
    void thePiecesTheBoardAndItsSlots();
    void theKeyboardsRingsAreFocusAndSelection();
    void everyStepIsSaid();
    void aSolveIsSaid();
    void aTurnThatSolvesAFullBoardIsSaid();
    void theClashRingSaysWhere();
    void theBoardIsATable();
    void eachMoveIsSaidOnce();
    void nothingIsSaidToNoReader();
    void thePlayerNowChosenIsSaid();

private:
    void Listen();
    QAccessibleInterface *Of(QObject *object) const { return QAccessible::queryAccessibleInterface(object); }
    QAccessibleInterface *Slot(int slot) const { return Of(form->Board)->child(slot - 1); }
    // The events heard for `object` (null: for any) of the type since the last call, and forgets them all.
    QList<Heard> Take(QAccessible::Event type, QObject *object = nullptr);
    // What a screen reader speaks of the events heard, as Orca speaks them: a focus with its object's name and
    // description, a new description of the object with the focus, a notification as it shows; and forgets them.
    QStringList Spoken();
    QAccessibleInterface *locus_iface = nullptr;
    QString Said() const { return form->accessible().announcement(); }
    void ChooseSlot(int slot) { Key(Qt::Key(Qt::Key_0 + slot % 10)); }

    std::vector<Heard> heard;
};

void AccessibleTest::cleanup()
{
    heard.clear();
    form.reset();
}

// The window's part listens as a screen reader would, and records what it would be told.
void AccessibleTest::Listen()
{
    form->accessible().listening = [] { return true; };
    form->accessible().update = [this](QAccessibleEvent &event) {
        QAccessibleInterface *iface = event.accessibleInterface();
        heard.push_back({event.type(), event.object(), iface ? iface->text(QAccessible::Name) : QString(),
                         iface ? iface->text(QAccessible::Description) : QString(), iface});
    };
}

QList<Heard> AccessibleTest::Take(QAccessible::Event type, QObject *object)
{
    QList<Heard> taken;
    for (const Heard &h : heard)
        if (h.type == type && (!object || h.object == object))
            taken << h;
    return taken;
}

QStringList AccessibleTest::Spoken()
{
    QStringList spoken;
    for (const Heard &h : heard) {
        if (h.type == QAccessible::Focus) {
            locus_iface = h.iface;
            spoken << h.name + ", " + h.description;
        } else if (h.type == QAccessible::DescriptionChanged && h.iface == locus_iface && !h.description.isEmpty()) {
            spoken << h.description;
        } else if (h.type == QAccessible::ObjectShow && h.object == form->Announcer) {
            spoken << h.name;
        }
    }
    heard.clear();
    return spoken;
}

// ---- The texts ----

void AccessibleTest::pieceDescriptions_data()
{
    QTest::addColumn<BoardState>("board");
    QTest::addColumn<int>("piece");
    QTest::addColumn<QString>("description");

    BoardState board = FreshBoard();
    QTest::newRow("home") << board << 3 << "In the tray: spikes at top, upper right, lower left and upper left.";
    board.piece_angle[3] = 120;
    QTest::newRow("home, turned") << board << 3
                                   << "In the tray, turned 120 degrees: spikes at top, upper right, lower right and bottom.";
    board.piece_is_flipped[3] = true;
    board.piece_angle[3] = 0;
    QTest::newRow("home, mirrored") << board << 3
                                    << "In the tray, mirrored: spikes at top, upper right, lower right and upper left.";

    board = FreshBoard();
    board.piece_place[5] = {420, 180};
    QTest::newRow("let go beside the slots")
        << board << 5 << "Not in a slot: spikes at top, lower right, bottom and lower left.";
    board.piece_angle[5] = 240;
    QTest::newRow("let go, turned")
        << board << 5 << "Not in a slot, turned 240 degrees: spikes at top, upper right, lower right and lower left.";
    board.piece_is_flipped[5] = true;
    QTest::newRow("let go, turned, mirrored")
        << board << 5
        << "Not in a slot, turned 240 degrees, mirrored: spikes at top, lower right, lower left and upper left.";

    board = FreshBoard();
    Seat(board, 3, 7);
    QTest::newRow("in a slot") << board << 3 << "In slot 7: spikes at top, upper right, lower left and upper left.";
    board.piece_angle[3] = 120;
    QTest::newRow("in a slot, turned")
        << board << 3 << "In slot 7, turned 120 degrees: spikes at top, upper right, lower right and bottom.";
    board.piece_is_flipped[3] = true;
    QTest::newRow("in a slot, mirrored")
        << board << 3 << "In slot 7, turned 120 degrees, mirrored: spikes at top, bottom, lower left and upper left.";
    board.piece_angle[3] = -60;
    QTest::newRow("turned back a sixth")
        << board << 3 << "In slot 7, turned 300 degrees, mirrored: spikes at top, upper right, lower right and bottom.";
    board.piece_angle[3] = 360;
    QTest::newRow("turned round")
        << board << 3 << "In slot 7, mirrored: spikes at top, upper right, lower right and upper left.";
    Seat(board, 12, 13);
    QTest::newRow("a piece in the last slot") << board << 12 << "In slot 13: a spike at top.";

    const BoardState clash = Neighbours(true);
    QCOMPARE(clash.piece_angle[4], 0);
    QCOMPARE(clash.piece_angle[9], 60);
    const QString meet = " Spikes meet between slot 1, upper right, and slot 2, upper left.";
    QTest::newRow("clashing") << clash << 4
                              << "In slot 1: spikes at upper right, lower right, lower left and upper left." + meet;
    QTest::newRow("clashing, its neighbour")
        << clash << 9 << "In slot 2, turned 60 degrees: spikes at upper right and upper left." + meet;
    const BoardState fitting = Neighbours(false);
    QCOMPARE(fitting.piece_angle[9], 120);
    QTest::newRow("a spike beside a blunt corner")
        << fitting << 9 << "In slot 2, turned 120 degrees: spikes at top and lower right.";
}

void AccessibleTest::pieceDescriptions()
{
    QFETCH(BoardState, board);
    QFETCH(int, piece);
    QFETCH(QString, description);
    QCOMPARE(AccessibleBoard::PieceName(piece), QString("Piece %1").arg(piece));
    QCOMPARE(AccessibleBoard::PieceDescription(board, piece), description);
}

void AccessibleTest::boardDescriptions_data()
{
    QTest::addColumn<BoardState>("board");
    QTest::addColumn<QString>("description");

    const Solution solution = FindSolution([](const Solution &) { return true; });
    BoardState board = FreshBoard();
    QTest::newRow("empty") << board << "0 of 13 slots filled.";
    Seat(board, 2, 5);
    QTest::newRow("one") << board << "1 of 13 slots filled.";
    board = FreshBoard();
    SeatSolution(board, solution, 13);
    QTest::newRow("all but one") << board << "12 of 13 slots filled.";
    SeatSolution(board, solution);
    QTest::newRow("solved") << board << "Solved.";
    QTest::newRow("full, one piece turned wrong") << OneTurnedWrong(solution) << "13 of 13 slots filled.";
}

void AccessibleTest::boardDescriptions()
{
    QFETCH(BoardState, board);
    QFETCH(QString, description);
    QCOMPARE(AccessibleBoard::BoardDescription(board), description);
}

// The clashes said are the fit check's: on boards of every kind (solved boards with one piece turned, mirrored,
// or two exchanged), the marker shows exactly when a piece is said to clash, at the corner named first, and a
// board said solved is the one the fit check solves.
void AccessibleTest::clashesAreTheFitChecks()
{
    const std::vector<Solution> all = Solver().AllSolutions();
    int clashing_boards = 0;
    for (std::size_t i = 0; i < all.size(); i += 37) {
        for (int change = 0; change < 4; ++change) {
            Puzzle puzzle;
            SeatSolution(puzzle.board, all[i]);
            const int piece = 1 + int(i + change) % 13;
            if (change == 1)
                puzzle.board.piece_angle[piece] += 60;
            else if (change == 2)
                puzzle.board.piece_is_flipped[piece] = !puzzle.board.piece_is_flipped[piece];
            else if (change == 3)
                std::swap(puzzle.board.piece_angle[piece], puzzle.board.piece_angle[piece % 13 + 1]);
            RecordingIndicators shown;
            CheckBoard(puzzle, shown);
            const bool marker = shown.visible[View::ErrorCircleImage];
            const ByNumber<bool> clashing = ClashingPieces(puzzle.board);
            bool any = false;
            for (int p = 1; p <= piece_count; ++p)
                any = any || clashing[p];
            QCOMPARE(any, marker);
            const std::optional<NeighbourPair> first = FirstCollision(puzzle.board);
            QCOMPARE(first.has_value(), marker);
            if (first) {
                const Point place = ErrorCirclePlace(first->slot_number_1, first->spike_number_1);
                QCOMPARE(shown.place[View::ErrorCircleImage], std::make_pair(place.x, place.y));
                ++clashing_boards;
            }
            QCOMPARE(AccessibleBoard::BoardDescription(puzzle.board) == "Solved.",
                     shown.visible[View::OutputLabel]);
        }
    }
    QVERIFY(clashing_boards > 10);  // the changes made boards with clashes, and boards without
}

// A piece names its spiked corners as it lies, turned and mirrored, clockwise from the top in the board's
// directions: those of the model's corners 1 to 6 that carry a spike.
void AccessibleTest::spikesAreTheModels_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<bool>("seated");
    for (int piece : {2, 4, 6, 9, 11, 13})
        for (int angle : {0, 60, 120, 240, 300, -60})
            for (bool mirrored : {false, true})
                QTest::addRow("piece %d, %d degrees%s", piece, angle, mirrored ? ", mirrored" : "")
                    << piece << angle << mirrored << (angle % 120 == 0);
}

void AccessibleTest::spikesAreTheModels()
{
    QFETCH(int, piece);
    QFETCH(int, angle);
    QFETCH(bool, mirrored);
    QFETCH(bool, seated);
    BoardState board = FreshBoard();
    if (seated)
        Seat(board, piece, 7);
    board.piece_angle[piece] = angle;
    board.piece_is_flipped[piece] = mirrored;
    const Corners spikes = PlacedSpikes(piece, angle, mirrored);
    QStringList spiked;
    for (int k = 1; k <= 6; ++k)
        if (spikes[k] == 1)
            spiked << corner_names[k - 1];
    const QString said = spiked.size() == 6 ? "spikes at every corner"
                         : spiked.size() == 1 ? "a spike at " + spiked[0]
                                              : "spikes at " + Listed(spiked);
    const QString description = AccessibleBoard::PieceDescription(board, piece);
    QVERIFY2(description.endsWith(": " + said + "."), qPrintable(description));
    QCOMPARE(description.contains("turned"), (angle % 360 + 360) % 360 != 0);
    QCOMPARE(description.contains("mirrored"), mirrored);
    QVERIFY(description.startsWith(seated ? "In slot 7" : "In the tray"));
}

// Every slot says, at each corner that neighbours share, every neighbour there (from the model's table of
// neighbouring corners) and what it shows at that corner: a spike, none, or an empty slot.
void AccessibleTest::slotsTellTheirNeighbours()
{
    BoardState board = FreshBoard();
    SeatSolution(board, FindSolution([](const Solution &) { return true; }), 8);  // all but piece 8
    int told = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        const QString description = AccessibleBoard::SlotDescription(board, slot);
        const int piece = board.slot_content[slot];
        // Its place in the board's table first, as a screen reader may leave the table's coordinates unsaid.
        const QString place = QString("Row %1, column %2. ")
                                  .arg(AccessibleBoard::SlotRow(slot) + 1)
                                  .arg(AccessibleBoard::SlotColumn(slot) + 1);
        QVERIFY2(description.startsWith(place + (piece ? QString("Holds piece %1: ").arg(piece) : QString("Empty. "))),
                 qPrintable(description));
        for (int k = 1; k <= 6; ++k) {
            QString corner = corner_names[k - 1];
            corner[0] = corner[0].toUpper();
            const qsizetype at = description.indexOf(". " + corner + ": ");
            const QString sentence = at < 0 ? QString() : description.mid(at + 2, description.indexOf('.', at + 2) - at - 2);
            int neighbours = 0;
            for (const auto &[other, other_corner] : TouchingCorners(slot, k)) {
                const int holds = board.slot_content[other];
                const QString shows = !holds ? "empty"
                                      : PlacedSpikes(board, holds)[other_corner] == 1 ? "a spike" : "no spike";
                QVERIFY2(sentence.contains(QString("slot %1, %2").arg(other).arg(shows)),
                         qPrintable(QString("slot %1, %2: %3").arg(slot).arg(corner, description)));
                ++neighbours;
                ++told;
            }
            QCOMPARE(sentence.count("slot "), neighbours);  // no neighbour at the rim, none twice
        }
    }
    QCOMPARE(told, 2 * neighbour_pair_count);
    Seat(board, 8, 8);
    QVERIFY(AccessibleBoard::SlotDescription(board, 7).contains("Lower right: slot 8, "));
    BoardState empty = FreshBoard();
    QCOMPARE(AccessibleBoard::SlotDescription(empty, 1),
             QString("Row 1, column 1. Empty. Upper right: slot 2, empty. Lower right: slot 2, empty and slot 6, empty. "
                     "Bottom: slot 5, empty and slot 6, empty. Lower left: slot 5, empty."));
}

// Every clash is said with both slots and the corner of each, in the order of the model's table of neighbouring
// corners, on the clash ring and on each clashing piece (those at its own slot).
void AccessibleTest::everyClashIsLocated()
{
    QCOMPARE(AccessibleBoard::ClashDescription(Neighbours(true)),
             QString("Spikes meet between slot 1, upper right, and slot 2, upper left."));
    QVERIFY(AccessibleBoard::ClashDescription(Neighbours(false)).isEmpty());
    const std::vector<Solution> all = Solver().AllSolutions();
    int several = 0;
    for (std::size_t i = 0; i < all.size(); i += 53) {
        BoardState board = FreshBoard();
        SeatSolution(board, all[i]);
        const int piece = 1 + int(i % 13);
        board.piece_angle[piece] += 60;
        board.piece_is_flipped[piece % 13 + 1] = !board.piece_is_flipped[piece % 13 + 1];
        QStringList clashes;
        for (const NeighbourPair &pair : neighbour_pairs) {
            const int a = board.slot_content[pair.slot_number_1], b = board.slot_content[pair.slot_number_2];
            if (PlacedSpikes(board, a)[pair.spike_number_1] == 1 && PlacedSpikes(board, b)[pair.spike_number_2] == 1)
                clashes << QString("Spikes meet between slot %1, %2, and slot %3, %4.")
                               .arg(pair.slot_number_1)
                               .arg(corner_names[pair.spike_number_1 - 1])
                               .arg(pair.slot_number_2)
                               .arg(corner_names[pair.spike_number_2 - 1]);
        }
        QCOMPARE(AccessibleBoard::ClashDescription(board), clashes.join(' '));
        several += clashes.size() > 1;
        for (const QString &clash : clashes) {
            int pieces_saying = 0;
            for (int p = 1; p <= 13; ++p)
                pieces_saying += AccessibleBoard::PieceDescription(board, p).contains(clash);
            QCOMPARE(pieces_saying, 2);
        }
    }
    QVERIFY(several > 3);
}

// ---- The window ----

// Every button, the selector and the name box have a name and a description; the help's "?" is named Help; the
// notes keep their texts as their names.
void AccessibleTest::everyControlIsNamedAndDescribed()
{
    const QList<QAbstractButton *> buttons = form->findChildren<QAbstractButton *>();
    QVERIFY(buttons.size() >= 9);
    for (QAbstractButton *button : buttons) {
        QAccessibleInterface *iface = Of(button);
        QCOMPARE(iface->role(), QAccessible::Button);
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(button->objectName()));
        QVERIFY2(!iface->text(QAccessible::Description).isEmpty(), qPrintable(button->objectName()));
    }
    QCOMPARE(form->HelpButton->text(), QString("?"));  // the caption stays
    QCOMPARE(Of(form->HelpButton)->text(QAccessible::Name), QString("Help"));
    QCOMPARE(Of(form->HelpButton)->text(QAccessible::Description), form->HelpButton->toolTip());
    QCOMPARE(Of(form->FlipButton)->text(QAccessible::Name), QString("Flip"));

    QAccessibleInterface *selector = Of(form->PlayerSelectComboBox);
    QCOMPARE(selector->role(), QAccessible::ComboBox);
    QVERIFY(!selector->text(QAccessible::Name).isEmpty());
    QVERIFY(!selector->text(QAccessible::Description).isEmpty());
    QCOMPARE(form->PlayerSelectComboBox->accessibleName(), QString("Player"));

    QAccessibleInterface *name_box = Of(form->PlayerNameEdit);
    QCOMPARE(name_box->text(QAccessible::Name), QString("Player name"));
    QVERIFY(!name_box->text(QAccessible::Description).isEmpty());

    QTRY_VERIFY(!form->PossibleLabel->text().isEmpty());
    for (QLabel *note : std::initializer_list<QLabel *>{form->PossibleLabel, form->ProgressLabel, form->OutputLabel,
                                                       form->DateLabel}) {
        QCOMPARE(Of(note)->text(QAccessible::Name), note->text());
        QVERIFY2(!Of(note)->text(QAccessible::Description).isEmpty(), qPrintable(note->objectName()));
    }
    QCOMPARE(Of(form.get())->role(), QAccessible::Window);
}

// The thirteen pieces are named pictures, described as they lie; the board is the table of its thirteen slots.
void AccessibleTest::thePiecesTheBoardAndItsSlots()
{
    ChangeBoard(*form, [](BoardState &board) {
        Seat(board, 6, 11);
        board.piece_angle[6] = 180;
        board.piece_is_flipped[6] = true;
    });
    for (int p = 1; p <= 13; ++p) {
        QAccessibleInterface *piece = Of(form->Piece(p));
        QCOMPARE(piece->role(), QAccessible::Graphic);
        QCOMPARE(piece->text(QAccessible::Name), QString("Piece %1").arg(p));
        QVERIFY(piece->text(QAccessible::Description)
                    .startsWith(p == 6 ? QString("In slot 11, turned 180 degrees, mirrored: ") : QString("In the tray: ")));
        QVERIFY(piece->state().focusable && !piece->state().focused);
        QCOMPARE(piece->parent()->object(), form.get());
    }
    QAccessibleInterface *board = Of(form->Board);
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->text(QAccessible::Name), QString("Board"));
    QCOMPARE(board->text(QAccessible::Description), QString("1 of 13 slots filled."));
    QCOMPARE(board->childCount(), 13);
    for (int s = 1; s <= 13; ++s) {
        QAccessibleInterface *slot = Slot(s);
        QCOMPARE(slot->role(), QAccessible::Cell);
        QCOMPARE(slot->text(QAccessible::Name), QString("Slot %1").arg(s));
        QVERIFY(slot->text(QAccessible::Description).contains(s == 11 ? ". Holds piece 6: " : ". Empty. "));
        QCOMPARE(slot->parent(), board);
        QCOMPARE(board->indexOfChild(slot), s - 1);
        QCOMPARE(slot, Slot(s));  // the same object whenever asked for
        QVERIFY(form->Board->rect().contains(form->Board->mapFromGlobal(slot->rect().center())));
    }
    QCOMPARE(Slot(11)->rect().center(), form->Piece(6)->mapToGlobal(form->Piece(6)->rect().center()));
    QCOMPARE(board->childAt(Slot(11)->rect().center().x(), Slot(11)->rect().center().y()), Slot(11));
}

// Tab's ring is the focus of its piece; the digits' ring is the slot's focus and the board's selection, until
// Return plays the move and the focus goes back to the piece; the pointer takes both rings, and the focus, away.
void AccessibleTest::theKeyboardsRingsAreFocusAndSelection()
{
    Listen();
    Key(Qt::Key_Tab);
    QCOMPARE(Take(QAccessible::Focus).size(), 1);
    QCOMPARE(Take(QAccessible::Focus, form->Piece(1)).size(), 1);
    QVERIFY(Of(form->Piece(1))->state().focused);
    heard.clear();
    Key(Qt::Key_Tab);
    QCOMPARE(Take(QAccessible::Focus, form->Piece(2)).size(), 1);
    QVERIFY(!Of(form->Piece(1))->state().focused && Of(form->Piece(2))->state().focused);

    heard.clear();
    ChooseSlot(7);
    QCOMPARE(Take(QAccessible::SelectionAdd).size(), 1);
    QCOMPARE(Take(QAccessible::SelectionAdd)[0].name, QString("Slot 7"));
    QCOMPARE(Take(QAccessible::Focus).size(), 1);
    QCOMPARE(Take(QAccessible::Focus)[0].name, QString("Slot 7"));
    QVERIFY(Slot(7)->state().selected && Slot(7)->state().focused);
    QVERIFY(!Of(form->Piece(2))->state().focused);
    heard.clear();
    ChooseSlot(8);
    QCOMPARE(Take(QAccessible::SelectionRemove)[0].name, QString("Slot 7"));
    QCOMPARE(Take(QAccessible::Focus)[0].name, QString("Slot 8"));
    QVERIFY(!Slot(7)->state().selected && Slot(8)->state().selected);

    heard.clear();
    Key(Qt::Key_Return);
    FinishAnimations();
    QCOMPARE(Take(QAccessible::SelectionRemove)[0].name, QString("Slot 8"));
    QCOMPARE(Take(QAccessible::Focus).size(), 1);
    QCOMPARE(Take(QAccessible::Focus, form->Piece(2)).size(), 1);
    QVERIFY(Of(form->Piece(2))->state().focused && !Slot(8)->state().selected);

    heard.clear();
    Press(ViewPoint(5, {100, 100}));
    Release(last_pointer);
    QCOMPARE(Take(QAccessible::StateChanged).size(), 1);
    QCOMPARE(Take(QAccessible::StateChanged)[0].object, form->Piece(2));
    QVERIFY(!Of(form->Piece(2))->state().focused);
}

// A keyboard move, a drag, undo, redo and the hint: the pieces whose place changed, their slots and the board
// say so, no other piece does, and the step is announced with the boards still possible.
void AccessibleTest::everyStepIsSaid()
{
    QTRY_VERIFY(form->solved_boards());
    Listen();
    QAccessibleInterface *announcer = Of(form->Announcer);
    QCOMPARE(announcer->role(), QAccessible::Notification);
    QVERIFY(announcer->state().invisible);  // nothing said yet
    const QString in_slot_7 = "In slot 7: spikes at every corner.";
    const QString two_in_slot_7 = "In slot 7: spikes at top, upper right, lower right, lower left and upper left.";

    Key(Qt::Key_Tab);
    ChooseSlot(7);
    Key(Qt::Key_Return);
    FinishAnimations();
    const QList<Heard> moved = Take(QAccessible::DescriptionChanged);
    QCOMPARE(moved.size(), 9);  // the piece, its slot and the six slots beside it, the board
    QCOMPARE(moved[0].object, form->Piece(1));
    QCOMPARE(moved[0].description, in_slot_7);
    QStringList slot_names;
    for (int i = 1; i <= 7; ++i)
        slot_names << moved[i].name;
    QCOMPARE(slot_names, QStringList({"Slot 2", "Slot 3", "Slot 6", "Slot 7", "Slot 8", "Slot 11", "Slot 12"}));
    QVERIFY(moved[4].description.startsWith("Row 2, column 3. Holds piece 1: spikes at every corner."));
    QVERIFY2(moved[5].description.contains("Lower left: slot 7, a spike and slot 12, empty."),
             qPrintable(moved[5].description));
    QCOMPARE(moved[8].object, form->Board);
    QCOMPARE(moved[8].description, QString("1 of 13 slots filled."));
    QCOMPARE(Said(), form->PossibleLabel->text() + ".");  // the piece said its move as it took the focus
    QCOMPARE(Take(QAccessible::NameChanged, form->Announcer).size(), 1);
    QCOMPARE(Take(QAccessible::ObjectShow, form->Announcer).size(), 1);
    QCOMPARE(announcer->text(QAccessible::Name), Said());
    QVERIFY(!announcer->state().invisible);

    // A drag into the occupied slot sends its piece home: both are said.
    heard.clear();
    Drag(2, {100, 100}, {slot_left(7), slot_top(7)});
    FinishAnimations();
    QCOMPARE(form->board().slot_content[7], 2);
    const QString home = "In the tray: spikes at every corner.";
    QCOMPARE(Take(QAccessible::DescriptionChanged, form->Piece(1))[0].description, home);
    QCOMPARE(Take(QAccessible::DescriptionChanged, form->Piece(2))[0].description, two_in_slot_7);
    QVERIFY(Take(QAccessible::DescriptionChanged, form->Board).isEmpty());  // still one slot filled
    QCOMPARE(Said(), "Piece 1, in the tray: spikes at every corner. Piece 2, in slot 7: spikes at top, upper right, "
                     "lower right, lower left and upper left. "
                         + form->PossibleLabel->text() + ".");

    heard.clear();
    form->Undo();
    FinishAnimations();
    QCOMPARE(Take(QAccessible::DescriptionChanged, form->Piece(1))[0].description, in_slot_7);
    QVERIFY(Take(QAccessible::DescriptionChanged, form->Piece(2))[0].description.startsWith("In the tray: "));
    QVERIFY(Said().startsWith("Piece 1, in slot 7: spikes at every corner. Piece 2, in the tray: "));

    heard.clear();
    form->Redo();
    QCOMPARE(Take(QAccessible::DescriptionChanged, form->Piece(2))[0].description, two_in_slot_7);
    QVERIFY(Said().startsWith("Piece 1, in the tray: spikes at every corner. Piece 2, in slot 7: "));

    heard.clear();
    QVERIFY(form->HintButton->isEnabled());
    form->HintButtonClick();
    FinishAnimations();
    QList<Heard> hinted;
    for (int p = 1; p <= 13; ++p)
        hinted << Take(QAccessible::DescriptionChanged, form->Piece(p));
    QVERIFY(!hinted.isEmpty() && hinted.size() <= 2);  // the piece placed, and one it sent home
    QString lying = hinted[0].description;
    lying[0] = lying[0].toLower();
    QVERIFY2(Said().startsWith(hinted[0].name + ", " + lying), qPrintable(Said()));
    QVERIFY(Said().endsWith(form->PossibleLabel->text() + "."));
    for (int p = 1; p <= 13; ++p)
        QCOMPARE(Of(form->Piece(p))->text(QAccessible::Description),
                 AccessibleBoard::PieceDescription(form->board(), p));
}

// The last piece of a solved board: the board says it is solved, and the announcement says what the player's
// progress says of the solve.
void AccessibleTest::aSolveIsSaid()
{
    QTRY_VERIFY(form->solved_boards());
    const Solution solution = FindSolution([](const Solution &s) { return s.piece_angle[13] != 0; });
    ChangeBoard(*form, [&](BoardState &board) { SeatSolution(board, solution, 13); });
    QTRY_VERIFY(!form->ProgressLabel->text().isEmpty());  // the player's progress is counted
    Listen();
    form->PlayMove(Place{13, solution.piece_slot_address[13], solution.piece_angle[13], solution.piece_is_flipped[13]});
    FinishAnimations();
    QVERIFY(form->OutputLabel->isVisible());
    QCOMPARE(Take(QAccessible::DescriptionChanged, form->Board)[0].description, QString("Solved."));
    QVERIFY(!Take(QAccessible::DescriptionChanged, form->Piece(13)).isEmpty());
    QTRY_VERIFY(form->ProgressLabel->text().contains("Just saved"));
    QVERIFY2(Said().startsWith("Solved. "), qPrintable(Said()));
    QVERIFY2(Said().contains("Just saved"), qPrintable(Said()));
    // Each line of the progress is a sentence of its own.
    const QStringList lines = form->ProgressLabel->text().split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() >= 2);
    for (const QString &line : lines) {
        const QString sentence = line.endsWith('.') ? line : line + ".";
        QVERIFY2(Said().contains(sentence + " ") || Said().endsWith(sentence), qPrintable(Said()));
    }
}

// Every slot filled, one piece a sixth off: the rim turn that solves the board changes no slot's content, yet the
// board says it is solved, and so does the announcement.
void AccessibleTest::aTurnThatSolvesAFullBoardIsSaid()
{
    QTRY_VERIFY(form->solved_boards());
    const Solution solution = FindSolution([](const Solution &s) { return !s.piece_is_flipped[13]; });
    ChangeBoard(*form, [&](BoardState &board) {
        SeatSolution(board, solution);
        board.piece_angle[13] = (solution.piece_angle[13] + 300) % 360;
    });
    QVERIFY(!form->OutputLabel->isVisible());
    QTRY_VERIFY(!form->ProgressLabel->text().isEmpty());
    Listen();
    TurnBy(13, 60);
    FinishAnimations();
    QVERIFY(form->OutputLabel->isVisible());
    const QList<Heard> board = Take(QAccessible::DescriptionChanged, form->Board);
    QVERIFY(!board.isEmpty());
    QCOMPARE(board.last().description, QString("Solved."));
    QVERIFY(!Take(QAccessible::DescriptionChanged, form->Piece(13)).isEmpty());
    QVERIFY2(Said().startsWith("Solved. "), qPrintable(Said()));
}

// The clash ring names every clash, and so do the clashing pieces; it is a picture, not a notification: the step
// that made a clash says it, after the move.
void AccessibleTest::theClashRingSaysWhere()
{
    Listen();
    ChangeBoard(*form, [](BoardState &board) { board = Neighbours(true); });
    QVERIFY(form->ErrorCircleImage->isVisible());
    QAccessibleInterface *ring = Of(form->ErrorCircleImage);
    QCOMPARE(ring->role(), QAccessible::Graphic);
    QCOMPARE(ring->text(QAccessible::Name), QString("Clash"));
    const QString meet = "Spikes meet between slot 1, upper right, and slot 2, upper left.";
    QCOMPARE(ring->text(QAccessible::Description), meet);
    QVERIFY(Of(form->Piece(4))->text(QAccessible::Description).endsWith(meet));
    QCOMPARE(Said().count(meet), 1);
    ChangeBoard(*form, [](BoardState &board) { board = Neighbours(false); });
    QVERIFY(!form->ErrorCircleImage->isVisible());
    QVERIFY(ring->text(QAccessible::Description).isEmpty());
}

// The board is a table of three rows of 4, 5 and 4 slots, each slot in the column of its place in its row: the
// slot's cell tells its row and column, the table the cell at each, and the slot the digits chose is selected.
void AccessibleTest::theBoardIsATable()
{
    QAccessibleInterface *board = Of(form->Board);
    QAccessibleTableInterface *table = board->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 5);
    const int rows[13] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2};
    const int columns[13] = {0, 1, 2, 3, 0, 1, 2, 3, 4, 0, 1, 2, 3};
    for (int s = 1; s <= 13; ++s) {
        QAccessibleTableCellInterface *cell = Slot(s)->tableCellInterface();
        QVERIFY(cell);
        QCOMPARE(cell->rowIndex(), rows[s - 1]);
        QCOMPARE(cell->columnIndex(), columns[s - 1]);
        QCOMPARE(cell->rowExtent(), 1);
        QCOMPARE(cell->columnExtent(), 1);
        QCOMPARE(cell->table(), board);
        QCOMPARE(table->cellAt(rows[s - 1], columns[s - 1]), Slot(s));
    }
    QCOMPARE(table->cellAt(0, 4), nullptr);  // the outer rows are a slot shorter
    QCOMPARE(table->cellAt(2, 4), nullptr);
    QCOMPARE(table->cellAt(3, 0), nullptr);
    QVERIFY(!table->rowDescription(0).isEmpty());
    QVERIFY(Of(form->Piece(1))->tableInterface() == nullptr);

    QVERIFY(table->selectedCells().isEmpty());
    Key(Qt::Key_Tab);
    ChooseSlot(8);
    QCOMPARE(table->selectedCells(), QList<QAccessibleInterface *>{Slot(8)});
    QVERIFY(Slot(8)->tableCellInterface()->isSelected());
}

// A keyboard move is said once, the move first and then what it did: the piece that takes the focus back says
// where it came to rest with its spikes and clashes, and the note says only the rest, a sentence each; a turn is
// said by the description of the piece with the focus; a clash that remains is not said again.
void AccessibleTest::eachMoveIsSaidOnce()
{
    QTRY_VERIFY(form->solved_boards());
    ChangeBoard(*form, [](BoardState &board) {
        const BoardState clash = Neighbours(true);
        Seat(board, 9, 2);
        board.piece_angle[9] = clash.piece_angle[9];
    });
    Listen();
    while (form->accessible().ringed_piece() != 4)
        Key(Qt::Key_Tab);
    ChooseSlot(1);
    Spoken();
    Key(Qt::Key_Return);
    FinishAnimations();
    const QList<Heard> focus = Take(QAccessible::Focus);
    const int piece_told = int(std::find_if(heard.begin(), heard.end(), [&](const Heard &h) {
                                   return h.type == QAccessible::DescriptionChanged && h.object == form->Piece(4);
                               }) - heard.begin());
    const int focus_at = int(std::find_if(heard.begin(), heard.end(), [](const Heard &h) {
                                 return h.type == QAccessible::Focus;
                             }) - heard.begin());
    QVERIFY(piece_told < focus_at);  // told while the focus is still on the slot, which says nothing of it
    QStringList spoken = Spoken();
    const QString meet = "Spikes meet between slot 1, upper right, and slot 2, upper left.";
    QCOMPARE(focus.size(), 1);
    QCOMPARE(spoken.size(), 2);
    QCOMPARE(spoken[0], "Piece 4, In slot 1: spikes at upper right, lower right, lower left and upper left. " + meet);
    QCOMPARE(spoken[1], form->PossibleLabel->text() + ".");
    QCOMPARE(spoken.join(' ').count(meet), 1);

    // A turn: the piece's new description says it.
    Key(Qt::Key_R);
    FinishAnimations();
    spoken = Spoken();
    QCOMPARE(spoken.size(), 2);
    QVERIFY2(spoken[0].startsWith("In slot 1, turned 60 degrees: "), qPrintable(spoken[0]));
    QVERIFY(!spoken[1].contains("Piece 4") && !spoken[1].contains("slot 1"));
    Key(Qt::Key_L);
    FinishAnimations();
    spoken = Spoken();
    QVERIFY2(spoken[0].startsWith("In slot 1: "), qPrintable(spoken[0]));
    QCOMPARE(spoken.join(' ').count(meet), 1);
    Key(Qt::Key_F);  // a flip: the spikes said are the mirrored piece's
    FinishAnimations();
    spoken = Spoken();
    QCOMPARE(spoken[0], AccessibleBoard::PieceDescription(form->board(), 4));
    QVERIFY2(spoken[0].startsWith("In slot 1, mirrored: spikes at upper right, lower right, lower left and upper left."),
             qPrintable(spoken[0]));
    Key(Qt::Key_F);
    FinishAnimations();
    Spoken();

    // A move elsewhere says nothing of the clash that remains, and nothing is said without its full stop.
    while (form->accessible().ringed_piece() != 5)
        Key(Qt::Key_Tab);
    ChooseSlot(3);
    Spoken();
    Key(Qt::Key_Return);
    FinishAnimations();
    spoken = Spoken();
    QVERIFY2(!spoken.join(' ').contains("slot 1,"), qPrintable(spoken.join('|')));
    for (const QString &said : spoken) {
        QVERIFY2(said.endsWith('.'), qPrintable(said));
        QVERIFY2(!said.contains("turned 0 degrees"), qPrintable(said));
    }
    QCOMPARE(spoken.size(), 2);
    QVERIFY(spoken[0].startsWith("Piece 5, In slot 3: "));
}

// With no screen reader listening nothing is sent, and the first step after one starts listening is said.
void AccessibleTest::nothingIsSaidToNoReader()
{
    Listen();
    form->accessible().listening = [] { return false; };
    Key(Qt::Key_Tab);
    Key(Qt::Key_3);
    Key(Qt::Key_Return);
    FinishAnimations();
    QVERIFY(heard.empty());
    QVERIFY(Said().isEmpty());
    form->accessible().listening = [] { return true; };
    Key(Qt::Key_Home);
    FinishAnimations();
    QCOMPARE(Take(QAccessible::DescriptionChanged, form->Piece(1))[0].description,
             QString("In the tray: spikes at every corner."));
    QVERIFY(Said().startsWith(form->PossibleLabel->text()));  // the piece with the focus said its move
}

// After a player is added or deleted, the one notification names the player now chosen; a choice in the
// selector is said by the selector itself, and the board adds no note of its own.
void AccessibleTest::thePlayerNowChosenIsSaid()
{
    const auto choose = [this](int entry) {
        form->PlayerSelectComboBox->setCurrentIndex(entry);
        form->PlayerSelectComboBoxChange();
    };
    const auto notes = [this] {
        QStringList said;
        for (const Heard &h : Take(QAccessible::ObjectShow, form->Announcer))
            said << h.name;
        heard.clear();
        return said;
    };
    Listen();
    const QString first = form->PlayerSelectComboBox->itemText(first_player_entry);
    choose(0);
    form->PlayerNameEdit->setText("Ann");
    form->AddDeletePlayerButtonClick();
    FinishAnimations();
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Ann"));
    QCOMPARE(notes(), QStringList{"Player: Ann."});

    choose(first_player_entry);
    FinishAnimations();
    QCOMPARE(notes(), QStringList());

    choose(1);
    form->PlayerNameEdit->setText("Ann");
    form->AddDeletePlayerButtonClick();
    FinishAnimations();
    QCOMPARE(form->PlayerSelectComboBox->currentText(), first);
    QCOMPARE(notes(), QStringList{"Player: " + first + "."});
    QCOMPARE(messages.size(), std::size_t(1));  // the box that says Ann is deleted, as before
}

QTEST_MAIN(AccessibleTest)
#include "test_accessible.moc"
