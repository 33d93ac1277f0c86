// SPDX-License-Identifier: GPL-3.0-or-later
// PieceViews: the thirteen piece views drawn and placed from the board in play. It owns what only the painter and
// the pile need: the pieces' artwork, the pile as the views lie, the hand cursors.
#pragma once

#include "artwork.h"
#include "drawn_view.h"
#include "model/puzzle.h"
#include "piece_stage.h"
#include "play_session.h"
#include "units_layout.h"

#include <QCursor>
#include <QObject>

#include <array>
#include <functional>
#include <future>
#include <optional>

class PieceViews : public QObject, public PieceStage {
    Q_OBJECT

public:
    // `floor`: the lowest of the controls that pieces never picked up lie under; `keep_on_top` raises what lies
    // over every piece (the selector, the name box). The artwork is being decoded meanwhile (`decoding`).
    PieceViews(const PlaySession &session, UnitsLayout &layout, const std::array<DrawnView *, 13> &views,
               QWidget *floor, std::function<void()> keep_on_top, std::future<artwork::PiecePictures> decoding);

    DrawnView *View(int piece) const { return views_[piece - 1]; }

    // ---- Drawing: only reads the board ----
    // The piece's picture in the game's units: its artwork turned (the current piece by the angle it is shown at)
    // and then mirrored, the current piece bearing the centre mark.
    void Draw(int piece, QImage &picture, qreal scale) const;
    qint64 Look(int piece) const;  // everything its picture shows, as one number
    static qint64 LookOf(int angle, bool flipped, bool current);
    // The picture the piece's view shows without drawing it: the artwork itself for a piece neither turned, nor
    // mirrored, nor current; the picture drawn ahead for its look (DrawAhead), once; a null picture otherwise.
    QImage Finished(int piece);
    QImage AtRest(int piece) const;  // the artwork, for a piece neither turned, nor mirrored, nor current
    // Draws ahead, while nothing else is drawn, the pictures of the pieces that `board` (the next the slideshow
    // shows) turns or mirrors otherwise than they are shown; the rest are forgotten.
    void DrawAhead(const tessaloop::Solution &board);
    void ForgetAhead() { ahead_ = {}; }
    bool DrawnAhead(int piece) const { return ahead_[piece - 1].look >= 0; }

    // ---- Laying out from the board ----
    // Every view at its piece's place (but the moving piece, which its motion takes there), in the pile's order,
    // with its picture built anew where the piece no longer looks as it shows.
    void LayOut(int moving_piece = 0);
    void RefreshAll();

    // PieceStage.
    tessaloop::Point ViewPlace(int piece) const override;
    void PutView(int piece, tessaloop::Point place) override;
    void Refresh(int piece) override;
    void Hold(int piece) override;
    void LetGo(int piece) override;

    // The pieces take the pointer only where their bodies are drawn, from the first frame after the first.
    void TakePointerOnBodies();

    // ---- Artwork ----
    // The pictures decoded while the window was made are taken when it is ready; a window shown larger later
    // takes larger ones.
    void TakeDecoded();
    void FollowScale(double pixels_per_unit);

signals:
    void viewMoved(int piece);
    void message(MessageKind kind, const QString &text);

private:
    void Restack();
    void TakeArtwork(const artwork::PiecePictures &pictures);
    void DrawLook(int piece, int angle, bool flipped, bool current, QImage &picture, qreal scale) const;

    struct Ahead {
        qint64 look = -1;  // the look the picture shows; -1: it is only memory to draw the next into
        QImage picture;
    };

    const PlaySession &session_;
    UnitsLayout &layout_;
    std::array<DrawnView *, 13> views_;
    QWidget *floor_;
    std::function<void()> keep_on_top_;
    std::array<QImage, 13> pictures_;  // piece 13 has its own handle on PART12, shared until written
    int resolution_ = 1;
    std::future<artwork::PiecePictures> decoding_;
    QCursor open_hand_, closed_hand_;
    bool bodies_taken_ = false;
    std::optional<std::pair<tessaloop::Stacking, int>> laid_stacking_;  // the pile as the views lie
    std::array<Ahead, 13> ahead_;  // pictures drawn ahead for looks the pieces are about to take
};
