// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's text and the licence's text, embedded as :/LICENSE.
#include "about.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Fills the heading with the version built in through TESSALOOP_VERSION and the Qt version read
// from qVersion() as the program runs, so it names the Qt library actually loaded.
QString AboutText()
{
    return AboutBox::tr("<h3>Tessaloop %1</h3>"
                        "<p>A puzzle of thirteen spiked hexagons.</p>"
                        "<p>By the Tessaloop developers.</p>"
                        "<p>Tessaloop is free software under the GNU General Public License, version 3 or any later "
                        "version (GPL-3.0-or-later): you may share and change it under its terms, below. It comes "
                        "with no warranty.</p>"
                        "<p>Running on Qt %2.</p>")
        .arg(QStringLiteral(TESSALOOP_VERSION), QString::fromLatin1(qVersion()));
}

QString LicenceText()
{
    QFile licence(QStringLiteral(":/LICENSE"));
    // If the :/LICENSE resource cannot be opened, the box still opens, with an empty licence pane.
    return licence.open(QIODevice::ReadOnly) ? QString::fromUtf8(licence.readAll()) : QString();
}

} // namespace

AboutBox::AboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(tr("About Tessaloop"));
    setModal(true);
    auto *text = new QLabel(AboutText(), this);
    text->setWordWrap(true);
    text->setMinimumWidth(520);
    auto *licence = new QPlainTextEdit(LicenceText(), this);
    licence->setObjectName(QStringLiteral("Licence"));
    licence->setReadOnly(true);
    licence->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    licence->setLineWrapMode(QPlainTextEdit::NoWrap);  // the licence's own lines, 80 characters at most
    // Wide enough for 82 fixed-width characters plus the vertical scroll bar, so the licence's
    // lines of up to 80 characters show without scrolling sideways; 240 pixels is the least
    // height.
    licence->setMinimumSize(licence->fontMetrics().horizontalAdvance(QString(82, QLatin1Char('x'))) +
                                licence->verticalScrollBar()->sizeHint().width(),
                            240);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so it and Esc both end up in reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    // Stretch 1 gives the licence pane all the height the window gains when resized.
    layout->addWidget(licence, 1);
    layout->addWidget(buttons);
}
