// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a laptop's screen of 1366 x 768: it chooses the scale at which the whole layout fits, every
// control is on the screen, the game plays, and a picture of it is left in the build folder to be looked at.
#include "model/solver.h"
#include "playing_fixture.h"

#include <QtTest>

using namespace tessaloop;

class ScreensTest : public PlayingFixture {
    Q_OBJECT

private slots:
    void init() { Restart({}); }
    void cleanup() { form.reset(); }
    void theWindowFitsTheLaptop();
};

void ScreensTest::theWindowFitsTheLaptop()
{
    const QRect area = form->screen()->availableGeometry();
    QCOMPARE(area.size(), QSize(1366, 768));
    const double chosen = FittingScale(1366, 768 - title_bar_allowance);
    QCOMPARE(form->size(), QSize(qRound(1440 * chosen), qRound(860 * chosen)));
    QVERIFY(std::abs(form->scale() - chosen) < 0.001);
    // The window lies on the screen with room for a title bar, and every control lies in the window.
    QVERIFY(area.contains(form->frameGeometry()));
    QVERIFY(form->frameGeometry().height() + title_bar_allowance <= area.height());
    for (QWidget *control : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (control->isVisible() && control != form->Board)
            QVERIFY2(form->rect().contains(control->geometry()), qPrintable(control->objectName()));
    // The name box's text is shown at the window's scale from the start, as the captions are.
    const qreal name_size = form->PlayerNameEdit->font().pointSizeF();
    QVERIFY2(qFuzzyCompare(name_size, QApplication::font(form->PlayerNameEdit).pointSizeF() * form->scale()),
             qPrintable(QStringLiteral("%1 pt").arg(name_size)));

    // It plays: a piece dragged onto a slot glides into it and is seated there.
    Drag(4, {100, 100}, {slot_left(9) + 10, slot_top(9) - 10});
    FinishAnimations();
    QCOMPARE(form->board().slot_content[9], 4);
    QCOMPARE(form->Piece(4)->pos(), Shown(QPointF(slot_left(9), slot_top(9))));
    QCOMPARE(form->Piece(4)->size(), QSize(qRound(200 * form->scale()), qRound(200 * form->scale())));

    const QString path = QCoreApplication::applicationDirPath() + "/tessaloop-1366x768.png";
    QVERIFY(form->grab().save(path));
    qInfo("window picture at 1366 x 768: %s", qPrintable(path));
}

QTEST_MAIN(ScreensTest)
#include "test_screens.moc"
