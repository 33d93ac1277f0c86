// SPDX-License-Identifier: GPL-3.0-or-later
// The one seam every message box of the game goes through, so that tests can replace and read it.
#pragma once

#include <QString>

#include <functional>

enum class MessageKind {
    Plain,               // the toolkit's plain message box: saving and the slideshow
    CenteredError,       // ShowCenteredMessage, error kind: the players subsystem
    CenteredInformation, // ShowCenteredMessage, information kind
    GeneralError,        // the general error report: a file that cannot be read or written
};

using MessageSeam = std::function<void(MessageKind kind, const QString &text)>;
