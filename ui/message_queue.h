// SPDX-License-Identifier: GPL-3.0-or-later
// Every message box of the game, shown once the handler that raised it is done, each in turn: the one seam that
// tests replace to read them.
#pragma once

#include "messages.h"

#include <QObject>

#include <deque>
#include <utility>
#include <vector>

class QWidget;

class MessageQueue : public QObject {
    Q_OBJECT

public:
    explicit MessageQueue(QWidget *window);

    // The seams: every message goes through `show`, which by default queues it (Queue); the queue shows each in
    // turn through `display`, by default a modal box over the window. A test replaces either.
    MessageSeam show;
    MessageSeam display;

    void Queue(MessageKind kind, const QString &text);

    // ShowCenteredMessage: a message raised before the window is first on the screen waits until it is, so that
    // its box can stand centred over the window.
    void ShowCentered(const QString &text, MessageKind kind);
    void WindowShown();
    bool window_shown() const { return window_shown_; }

private:
    void ShowQueued();
    void ShowBox(MessageKind kind, const QString &text);

    QWidget *window_;
    std::deque<std::pair<MessageKind, QString>> queued_;
    bool showing_ = false;
    bool window_shown_ = false;
    std::vector<std::pair<MessageKind, QString>> before_shown_;
};
