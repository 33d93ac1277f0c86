// SPDX-License-Identifier: GPL-3.0-or-later
// A window on a fresh home for each test, and the gestures of a player's hand on it: presses, drags and turns
// delivered through the window as the window system delivers them, and the keys.
#pragma once

#include "game_folders.h"
#include "ui/puzzle_game_main_unit.h"

#include <QtTest>

#include <cmath>

// The point of a piece view where the pointer is measured from: 7 pixels right of and below its middle.
inline constexpr int measure_centre = 107;

// A press on the rim of any piece: 60 pixels up and to the left of that point, on the piece's body, which every
// piece has to a radius of about 66 pixels around the picture's middle.
inline const QPoint rim_grip(-42, -43);

class PlayingFixture : public QObject {
protected:
    // A new window on a fresh home whose data folder holds `files`, and whatever `prepare` makes in it.
    void Restart(const QMap<QString, QByteArray> &files,
                 const std::function<void(const QString &data)> &prepare = {})
    {
        form.reset();
        messages.clear();
        folders = std::make_unique<GameFolders>();
        for (auto [name, bytes] : files.asKeyValueRange())
            GameFolders::Write(folders->data + name, bytes);
        if (prepare)
            prepare(folders->data);
        form = std::make_unique<TPuzzleGameForm>(StartupEnvironment{folders->executable, folders->home});
        form->show_message = [this](MessageKind kind, const QString &text) { messages.emplace_back(kind, text); };
        form->clock = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5)); };
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();  // the keys' shortcuts answer in the active window; an X server without a window
        QVERIFY(QTest::qWaitForWindowActive(form.get()));  // manager activates none by itself
        QTRY_VERIFY(form->ready());
    }

    // Through the window, as the window system delivers them: to the view under the pointer, which then keeps
    // the pointer until the release.
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(form->windowHandle(), button, modifiers, at);
        last_pointer = at;
    }

    // A move of the pointer, and the end of the frame it came in: the view holding the pointer has taken it.
    void MoveTo(QPoint to)
    {
        MoveWithinFrame(to);
        for (int k = 1; k <= tessaloop::piece_count; ++k)
            form->Piece(k)->TakePendingMove();
    }

    // A move of the pointer that comes before the frame of the one before has ended.
    void MoveWithinFrame(QPoint to)
    {
        QTest::mouseMove(form->windowHandle(), to);
        last_pointer = to;
    }

    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(form->windowHandle(), button, {}, at);
    }

    // A point given in the game's units, where the window shows it (the same at scale 1).
    QPoint Shown(QPointF units) const { return form->WindowRect(QRectF(units, QSizeF())).topLeft(); }

    // A point of a piece's view, in units from the view's corner, where the window shows it.
    QPoint ViewPoint(int piece, QPointF in_view) const
    {
        const tessaloop::Point place = form->ViewPlace(piece);
        return Shown(QPointF(place.x, place.y) + in_view);
    }

    // Presses the piece at a point of its view and lets it go with its view at `to_view_place` (units).
    void Drag(int piece, QPoint from_in_view, QPoint to_view_place)
    {
        const QPoint start = ViewPoint(piece, from_in_view);
        Press(start);
        const QPoint end = Shown(to_view_place + from_in_view);
        MoveTo((start + end) / 2);
        MoveTo(end);
        Release(end);
    }

    // Turns a piece by pressing its rim and sweeping round by `degrees`, clockwise on screen.
    void TurnBy(int piece, int degrees)
    {
        const QPointF centre(measure_centre, measure_centre);
        Press(ViewPoint(piece, centre + rim_grip));
        const double start = std::atan2(rim_grip.y(), rim_grip.x()), radius = std::hypot(rim_grip.x(), rim_grip.y());
        for (int step = 1; step <= 4; ++step) {
            const double a = start + qDegreesToRadians(degrees * step / 4.0);
            MoveTo(ViewPoint(piece, centre + QPointF(radius * std::cos(a), radius * std::sin(a))));
        }
        Release(last_pointer);
    }

    // Runs the glide and the turn to their ends by calling their tick handlers.
    void FinishAnimations()
    {
        for (int tick = 0; tick < 20 && form->MoveToNearestSlotAnimationTimer->isActive(); ++tick)
            form->MoveToNearestSlotAnimationTimerTimer();
        for (int tick = 0; tick < 5 && form->RotateToNearest60angleAnimationTimer->isActive(); ++tick)
            form->RotateToNearest60angleAnimationTimerTimer();
        QVERIFY(!form->MoveToNearestSlotAnimationTimer->isActive());
        QVERIFY(!form->RotateToNearest60angleAnimationTimer->isActive());
    }

    // The view shows what the state says: building its picture afresh changes nothing, and it stands where the
    // board state puts its piece.
    bool ShowsItsState(int piece)
    {
        const QImage shown = form->Piece(piece)->Picture().copy();
        form->Piece(piece)->Redraw();
        const tessaloop::Point place = form->board().piece_place[piece];
        return shown == form->Piece(piece)->Picture() && form->Piece(piece)->pos() == QPoint(place.x, place.y);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }

    std::unique_ptr<GameFolders> folders;
    std::unique_ptr<TPuzzleGameForm> form;
    std::vector<std::pair<MessageKind, QString>> messages;
    QPoint last_pointer;
};
