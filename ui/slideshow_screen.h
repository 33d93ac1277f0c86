// SPDX-License-Identifier: GPL-3.0-or-later
// SlideshowScreen: the slideshow of the player's saved solutions: a title for three seconds, then one solution a
// second laid out on the board through the session, with its counter and date, steered by the keys.
#pragma once

#include "drawn_view.h"
#include "message_queue.h"
#include "play_session.h"
#include "players_panel.h"
#include "store/slideshow.h"
#include "styles.h"

#include <QObject>
#include <QTimer>

#include <functional>

class SlideshowScreen : public QObject {
    Q_OBJECT

public:
    // The controls the slideshow shows its title, counter, date and picture in, and the button that starts and
    // ends it.
    struct Controls {
        ShadowLabel *output;
        ShadowLabel *date;
        CircleImage *image;
        StyledButton *button;
        QLabel *debug;
        DrawnView *marker;
    };

    SlideshowScreen(PlaySession &session, PlayersPanel &players, MessageQueue &messages, Controls controls,
                    QTimer *step_timer, QTimer *title_timer, QObject *parent = nullptr);

    std::function<int()> chosen_entry;      // the selector's entry: whose solutions are shown
    std::function<void()> show_picture;     // the round picture, at the window's scale
    std::function<void(QWidget *)> bring_to_front;

    bool running() const { return running_; }
    bool title_showing() const { return title_timer_->isActive(); }
    int index() const { return index_; }  // 0-based line shown; -1 before the first step

    // ShowSavedSolutionsButtonClick: starts the slideshow with its title, or ends it.
    void ButtonClick();
    void TitleShown();  // the title has been seen: the slideshow starts
    void Step(int direction);
    // The next board is read while the one just shown rests, and said (`upcoming`) for its pieces to be drawn ahead;
    // the counter and the date draw their next texts ahead.
    void ReadAhead();
    void LayOutSavedSolution(const QString &line);
    // Esc, Space, the arrows and the page keys while it runs; false for any other key, or when it does not run.
    bool Key(int key);

signals:
    void gameControlsShown(bool shown);  // the selector, Flip and New game give way to the slideshow and come back
    void modeChanged();                  // started, titled or ended
    void upcoming(const tessaloop::Solution &board);  // the board the next step shows, unless the file changes

private:
    void Switch();
    void ShowScreen(int entry, bool with_date);

    PlaySession &session_;
    PlayersPanel &players_;
    MessageQueue &messages_;
    Controls controls_;
    QTimer *step_timer_;
    QTimer *title_timer_;
    QTimer ahead_timer_;  // single shot: once the step's frame is on the screen, the next board is read
    bool running_ = false;
    int index_ = 0;
    tessaloop::SlideshowFile file_;  // the player's saved solutions, as the slideshow last read them
};
