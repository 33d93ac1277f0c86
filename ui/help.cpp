// SPDX-License-Identifier: GPL-3.0-or-later
// The help's text and its box.
#include "help.h"

#include "about.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The key names the game's texts use whose Qt translation is not the name the keys of a language carry (Qt says
// "Return", "Retour" and "Retorno" where the keys read "Eingabe", "Entrée" and "Intro"; "Mayúsculas", "Control" and
// "Escape" where they read "Mayús", "Ctrl" and "Esc"): the game's translations give them as the keys read.
[[maybe_unused]] const char *const printed_key_names[] = {
    QT_TRANSLATE_NOOP("QShortcut", "Return"),
    QT_TRANSLATE_NOOP("QShortcut", "Shift"),
    QT_TRANSLATE_NOOP("QShortcut", "Ctrl"),
    QT_TRANSLATE_NOOP("QShortcut", "Esc"),
};

QString Key(QKeyCombination key)
{
    return KeyName(QKeySequence(key)).toHtmlEscaped();
}

QString HelpText(const QString &data_folder)
{
    const QStringList paragraphs{
        QStringLiteral("<h3>%1</h3>").arg(HelpBox::tr("How to play Tessaloop").toHtmlEscaped()),
        HelpBox::tr("<p><b>The rule.</b> Put all thirteen pieces on the board's thirteen slots so that every corner "
                    "point where slots meet holds exactly one spike. Two spikes that meet are marked with a red "
                    "ring.</p>"),
        HelpBox::tr("<p><b>With the pointer.</b> Press a piece near its middle and drag it onto a slot: it glides "
                    "into place. Press it near its rim and sweep round to turn it. <i>Flip</i> mirrors the piece you "
                    "touched last. A piece let go on a slot that holds another sends that one back to the tray.</p>"),
        //: %1 and %2 are the keys Tab and Shift+Tab, %3 Return, %4 Home, %5 Ctrl+Z, as the keyboard names them
        HelpBox::tr("<p><b>With the keys.</b> %1 and %2 choose a piece. The digits choose a slot: 1 to 9, 0 for "
                    "10, and 1 followed by 1, 2 or 3 for 11, 12 and 13; %3 puts the piece there. R and L turn it a "
                    "sixth to the right or the left, F flips it, %4 sends it back to the tray. While you hold a "
                    "piece with the pointer, F, R and L flip and turn it in your hand, and %5 puts it back where it "
                    "lay.</p>")
            .arg(Key(Qt::Key_Tab), Key(Qt::SHIFT | Qt::Key_Tab), Key(Qt::Key_Return), Key(Qt::Key_Home),
                 Key(Qt::CTRL | Qt::Key_Z)),
        //: %1 is the key Ctrl+Z, %2 and %3 Ctrl+Shift+Z and Ctrl+Y, %4 F1, as the keyboard names them
        HelpBox::tr("<p><b>More keys.</b> H takes one step toward the nearest solved board. C opens your "
                    "collection: every solution, those you have found as pictures. %1 undoes a move, %2 or %3 "
                    "makes it again. D shows or hides the diagnostics. %4 opens this help.</p>")
            .arg(Key(Qt::CTRL | Qt::Key_Z), Key(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), Key(Qt::CTRL | Qt::Key_Y),
                 Key(Qt::Key_F1)),
        //: %1 is the key Return, %2 Ctrl+C, as the keyboard names them
        HelpBox::tr("<p><b>Your collection.</b> %1 or a double-click lays the chosen board out on the board in "
                    "play; %2 copies its picture, and <i>Save picture…</i> saves it as a file.</p>")
            .arg(Key(Qt::Key_Return), Key(Qt::CTRL | Qt::Key_C)),
        HelpBox::tr("<p><b>Your solves.</b> A board solved from the empty board is timed, only while the window is "
                    "active, and the time and the moves are shown beside the board. A solve the hint helped says "
                    "how many hints it took (\u201cSolved in 1 min 5 s, 21 moves, 4 hints\u201d) and never counts "
                    "as your best.</p>"),
        //: %1 is the key Esc, %2 Space, %3 Left, %4 Page Up, %5 Right, %6 Page Down, as the keyboard names them
        HelpBox::tr("<p><b>Your solutions.</b> A solved board is saved for the player chosen at the top. <i>Show "
                    "saved solutions</i> replays them, one a second: %1 pauses, %2 pauses and goes on, %3 or %4 "
                    "steps back, %5 or %6 steps on.</p>")
            .arg(Key(Qt::Key_Escape), Key(Qt::Key_Space), Key(Qt::Key_Left), Key(Qt::Key_PageUp),
                 Key(Qt::Key_Right), Key(Qt::Key_PageDown)),
        //: %1 is the data folder
        HelpBox::tr("<p><b>Your files.</b> The players and their saved solutions are kept in<br><tt>%1</tt><br>"
                    "and the board each player left and the journal of their solves in its hidden folder "
                    "<tt>.boards</tt>.</p>")
            .arg(data_folder.toHtmlEscaped()),
        //: %1 is the key Tab, %2 Shift+Tab, %3 F6, %4 Ctrl+Tab, %5 Space, %6 Return, %7 Ctrl+N, %8 Esc, as the
        //: keyboard names them
        HelpBox::tr("<p><b>Every control by keys.</b> From the last piece, %1 goes on to the player list and the "
                    "buttons, in the order they read, and from the last button back to the first piece; %2 goes the "
                    "other way round. %3 or %4 jumps between the board and the controls. The control the keys use "
                    "has a white frame: %5 or %6 presses it, or opens the player list, where the arrows choose a "
                    "player. %7 starts a new game; S starts and stops the slideshow, in which %5 still pauses. While "
                    "you type a player's name, %1 leaves the box and %8 gives up adding or deleting.</p>")
            .arg(Key(Qt::Key_Tab), Key(Qt::SHIFT | Qt::Key_Tab), Key(Qt::Key_F6), Key(Qt::CTRL | Qt::Key_Tab),
                 Key(Qt::Key_Space), Key(Qt::Key_Return), KeyName(QKeySequence::New).toHtmlEscaped(),
                 Key(Qt::Key_Escape)),
    };
    return paragraphs.join(QString());
}

} // namespace

QString KeyName(const QKeySequence &keys)
{
    return keys.toString(QKeySequence::NativeText);
}

QString HowToBeginText()
{
    //: The first screen's line for a player who has found nothing yet; %1 is the key F1
    return HelpBox::tr("To begin, drag a piece from the tray onto a slot; ? or %1 tells how to play.")
        .arg(KeyName(QKeySequence(Qt::Key_F1)));
}

HelpBox::HelpBox(QWidget *parent, const QString &data_folder) : QDialog(parent)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("How to play Tessaloop"));
    setModal(true);
    auto *text = new QLabel(HelpText(data_folder));
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    const int text_width = std::max(520, 40 * fontMetrics().averageCharWidth());
    text->setFixedWidth(text_width);
    // The whole text where the screen has room for it, and a scroll bar beside it where the screen is too low.
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(text);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setBackgroundRole(QPalette::Window);
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int room = screen->availableGeometry().height() - 8 * fontMetrics().height();
    text->adjustSize();
    scroll->setFixedSize(text_width + scroll->verticalScrollBar()->sizeHint().width(),
                         std::min(text->heightForWidth(text_width), std::max(room, 10 * fontMetrics().height())));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QPushButton *about = buttons->addButton(tr("About Tessaloop"), QDialogButtonBox::ActionRole);
    about->setObjectName(QStringLiteral("AboutButton"));
    connect(about, &QPushButton::clicked, this, &HelpBox::ShowAbout);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(buttons);
}

void HelpBox::ShowAbout()
{
    if (!about_)
        about_ = new AboutBox(this);  // made when first asked for
    about_->open();
}

void HelpBox::mousePressEvent(QMouseEvent *)
{
    accept();
}
