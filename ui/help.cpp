// SPDX-License-Identifier: GPL-3.0-or-later
// The help's text and its box.
#include "help.h"

#include "about.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString HelpText(const QString &data_folder)
{
    return HelpBox::tr(
               "<h3>How to play Tessaloop</h3>"
               "<p><b>The rule.</b> Put all thirteen pieces on the board's thirteen slots so that every corner point "
               "where slots meet holds exactly one spike. Two spikes that meet are marked with a red ring.</p>"
               "<p><b>With the pointer.</b> Press a piece near its middle and drag it onto a slot: it glides into "
               "place. Press it near its rim and sweep round to turn it. <i>Flip</i> mirrors the piece you touched "
               "last. A piece let go on a slot that holds another sends that one back to the tray.</p>"
               "<p><b>With the keys.</b> Tab and Shift+Tab choose a piece. The digits choose a slot: 1 to 9, 0 for "
               "10, and 1 followed by 1, 2 or 3 for 11, 12 and 13; Return puts the piece there. R and L turn it a "
               "sixth to the right or the left, F flips it, Home sends it back to the tray. While you hold a piece "
               "with the pointer, F, R and L flip and turn it in your hand, and Ctrl+Z puts it back where it "
               "lay.</p>"
               "<p><b>More keys.</b> H takes one step toward the nearest solved board. C opens your collection: "
               "every solution, those you have found as pictures (double-click one to lay it out). Ctrl+Z undoes a move, "
               "Ctrl+Shift+Z or Ctrl+Y makes it again. D shows or hides the diagnostics. F1 opens this help.</p>"
               "<p><b>Your solutions.</b> A solved board is saved for the player chosen at the top. <i>Show saved "
               "solutions</i> replays them, one a second: Esc pauses, Space pauses and goes on, Left or Page Up "
               "steps back, Right or Page Down steps on.</p>"
               "<p><b>Your files.</b> The players and their saved solutions are kept in<br><tt>%1</tt></p>")
        .arg(data_folder.toHtmlEscaped());
}

} // namespace

HelpBox::HelpBox(QWidget *parent, const QString &data_folder) : QDialog(parent)
{
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(tr("How to play Tessaloop"));
    setModal(true);
    auto *text = new QLabel(HelpText(data_folder), this);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setMinimumWidth(520);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QPushButton *about = buttons->addButton(tr("About Tessaloop"), QDialogButtonBox::ActionRole);
    about->setObjectName(QStringLiteral("AboutButton"));
    connect(about, &QPushButton::clicked, this, &HelpBox::ShowAbout);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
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
