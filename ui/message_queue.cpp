// SPDX-License-Identifier: GPL-3.0-or-later
// MessageQueue: the queue, the messages that wait for the window, and the box.
#include "message_queue.h"

#include <QMessageBox>
#include <QTimer>
#include <QWidget>

MessageQueue::MessageQueue(QWidget *window) : window_(window)
{
    show = [this](MessageKind kind, const QString &text) { Queue(kind, text); };
    display = [this](MessageKind kind, const QString &text) { ShowBox(kind, text); };
}

// A message box is shown once the handler that raised it is done, so that no modal loop ever runs inside a
// pointer, key or timer handler; several wait their turn, each shown when the one before it is closed.
void MessageQueue::Queue(MessageKind kind, const QString &text)
{
    queued_.emplace_back(kind, text);
    if (!showing_)
        QTimer::singleShot(0, this, &MessageQueue::ShowQueued);
}

void MessageQueue::ShowCentered(const QString &text, MessageKind kind)
{
    if (window_shown_)
        show(kind, text);
    else
        before_shown_.emplace_back(kind, text);
}

void MessageQueue::WindowShown()
{
    if (std::exchange(window_shown_, true) || before_shown_.empty())
        return;
    QTimer::singleShot(0, this, [this] {
        for (const auto &[kind, text] : std::exchange(before_shown_, {}))
            show(kind, text);
    });
}

void MessageQueue::ShowQueued()
{
    if (std::exchange(showing_, true))
        return;
    while (!queued_.empty()) {
        const auto [kind, text] = queued_.front();
        queued_.pop_front();
        display(kind, text);
    }
    showing_ = false;
}

void MessageQueue::ShowBox(MessageKind kind, const QString &text)
{
    QMessageBox box(window_);
    box.setWindowTitle(QStringLiteral("Tessaloop"));
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    switch (kind) {
    case MessageKind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageKind::CenteredInformation:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageKind::CenteredError:
    case MessageKind::GeneralError:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    if (kind == MessageKind::CenteredError || kind == MessageKind::CenteredInformation) {
        // The box takes its final size as it is shown: it is centred then.
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.show();
        box.move(window_->x() + (window_->width() - box.width()) / 2,
                 window_->y() + (window_->height() - box.height()) / 2);
    }
    box.exec();
}
