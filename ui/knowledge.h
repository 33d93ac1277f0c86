// SPDX-License-Identifier: GPL-3.0-or-later
// Knowledge: what the game knows of its puzzle, beside the board: every solved board, found when the game was
// built; the hint that takes a board one step toward the nearest of them; how many boards a board can still
// become; and the chosen player's progress, with what their last solve added to it and how it went.
#pragma once

#include "model/solved_boards.h"
#include "store/progress.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class Knowledge : public QObject {
    Q_OBJECT

public:
    explicit Knowledge(QObject *parent = nullptr);

    const tessaloop::SolvedBoards *solved_boards() const { return solved_boards_.get(); }
    std::shared_ptr<const tessaloop::SolvedBoards> shared_solved_boards() const { return solved_boards_; }
    void StartFinding();  // says found(): the solved boards are known from the start

    // One step toward the nearest solved board; none on a solved board.
    std::optional<tessaloop::Move> Hint(const tessaloop::BoardState &board) const;
    // "N boards still possible" for the board's seated pieces.
    QString StillPossible(const tessaloop::BoardState &board) const;

    // The player's progress: counted from their file on another thread; an answer for a file no longer chosen,
    // or overtaken by a later count, is dropped. A plain file that cannot be counted (one far longer than any the
    // game writes) counts nothing, and is said once while the game runs. Its text, with a line for how the last solve went and one for what
    // it added; both speak of the board shown, and go when it changes.
    void Recount(const QString &solutions_file_path);
    void TakeCountNow();  // the count under way waited for, and its answer taken at once
    QString ProgressLine() const;
    // For a player whose progress is counted and who has found nothing, how to begin, while no piece is seated on
    // `board`; empty otherwise.
    QString HowToBegin(const tessaloop::BoardState &board) const;
    void SolutionSaved(const tessaloop::Solution &canonical);
    void SolveTimed(const QString &text);  // "Solved in 3 min 12 s, 41 moves — your best: 1 min 50 s"
    void ForgetNews();

signals:
    void found();            // the solved boards are known
    void progressChanged();  // ProgressLine says something new
    void message(const QString &text);  // why the player's file could not be counted

private:
    std::shared_ptr<const tessaloop::SolvedBoards> solved_boards_;
    std::optional<tessaloop::Progress> progress_;  // the chosen player's, once counted
    QString news_;                                 // what the last save added to it
    QString solve_;                                // how the last solve went
    QString solutions_file_path_;                  // the file counted
    int count_ = 0;                                // the latest count asked for; older answers are dropped
    QSet<QString> told_;                           // the files said to be unreadable
};
