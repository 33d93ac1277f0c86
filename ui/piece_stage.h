// SPDX-License-Identifier: GPL-3.0-or-later
// The piece views as the pointer and the motion handle them: where each stands on the board, in the game's units,
// its picture brought up to date, and whether the pointer holds it. PieceViews shows them in the window; the
// windowless tests keep them in a table.
#pragma once

#include "model/geometry.h"

class PieceStage {
public:
    virtual ~PieceStage() = default;
    virtual tessaloop::Point ViewPlace(int piece) const = 0;     // the view's Left and Top on the board
    virtual void PutView(int piece, tessaloop::Point place) = 0;
    virtual void Refresh(int piece) = 0;  // its picture is built anew when the piece no longer looks as it shows
    // The pointer takes the piece, which shows the closed hand; and lets go of it.
    virtual void Hold(int piece) = 0;
    virtual void LetGo(int piece) = 0;
};
