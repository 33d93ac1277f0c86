// SPDX-License-Identifier: GPL-3.0-or-later
// The game in each of its languages: the system's language chosen, every caption fitting its control at the
// window's scale, and English, with no translation, reading as the game's own texts.
#include "board_setup.h"
#include "longest_texts.h"
#include "playing_fixture.h"
#include "store/collection.h"
#include "store/journal.h"
#include "store/progress.h"
#include "store/slideshow.h"
#include "ui/help.h"
#include "ui/languages.h"
#include "ui/slideshow_screen.h"
#include "ui/styles.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

using namespace tessaloop;

namespace {

// How much a label's text had to be made smaller to fit it: 1 where it fits at the label's own size.
qreal Shrunk(const QLabel *label, const QString &text, qreal padding)
{
    const QFont fitted = FittingFont(label->font(), text, QSizeF(label->width() - 2 * padding, label->height()));
    return qreal(fitted.pixelSize()) / label->font().pixelSize();
}

} // namespace

class LanguagesTest : public PlayingFixture {
    Q_OBJECT

private slots:
    void cleanup()
    {
        form.reset();
        language.reset();
    }
    void theSystemsLanguageIsSpoken_data();
    void theSystemsLanguageIsSpoken();
    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
    void englishReadsAsTheGameWritesIt();
    void qtsOwnWordsSpeakTheLanguage_data();
    void qtsOwnWordsSpeakTheLanguage();
    void keysAreNamedAsTheKeyboardsPrintThem_data();
    void keysAreNamedAsTheKeyboardsPrintThem();
    void aShownDateFollowsTheLanguageTheFileKeepsTheStamp_data();
    void aShownDateFollowsTheLanguageTheFileKeepsTheStamp();

private:
    std::unique_ptr<GameLanguage> language;
};

// The game started with the system's language variables as a desktop sets them.
void LanguagesTest::theSystemsLanguageIsSpoken_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("new_game");
    QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << "de" << "Neues Spiel";
    QTest::newRow("French") << QStringList{"LANG=fr_FR.UTF-8"} << "fr" << "Nouvelle partie";
    QTest::newRow("Spanish") << QStringList{"LANG=es_ES.UTF-8"} << "es" << "Nueva partida";
    QTest::newRow("Austrian German") << QStringList{"LANG=de_AT.UTF-8"} << "de" << "Neues Spiel";
    QTest::newRow("LC_ALL over LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=es_ES.UTF-8"} << "es"
                                      << "Nueva partida";
    QTest::newRow("LANGUAGE's first spoken") << QStringList{"LANG=en_GB.UTF-8", "LANGUAGE=it:fr:de"} << "fr"
                                             << "Nouvelle partie";
    QTest::newRow("English before German") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_GB:en:de"} << "en"
                                           << "New game";
    QTest::newRow("C") << QStringList{"LANG=C"} << "en" << "New game";
    QTest::newRow("nothing set") << QStringList{} << "en" << "New game";
    QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << "en" << "New game";
    QTest::newRow("untranslated") << QStringList{"LANG=it_IT.UTF-8"} << "en" << "New game";
}

void LanguagesTest::theSystemsLanguageIsSpoken()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, spoken);
    QFETCH(QString, new_game);
    QProcess probe;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC"})
        variables.remove(name);
    for (const QString &variable : environment)
        variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    probe.setProcessEnvironment(variables);
    probe.start(QStringLiteral(LANGUAGE_PROBE), {});
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);
    const QStringList said = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    QCOMPARE(said.value(0), spoken);
    QCOMPARE(said.value(1), new_game);
    // Numbers as the language writes them; English groups thousands with a comma, as the game always has.
    QCOMPARE(said.value(2), spoken == "en" ? QString("7,188") : QLocale(spoken).toString(7188));
}

// Each caption at the size its control draws it, in the game's units (a caption is laid out in units and drawn
// scaled, so what fits at scale 1 fits at every scale), and the labels at the window's own scale.
void LanguagesTest::everyCaptionFitsItsControl_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "en_US";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("French") << "fr_FR";
    QTest::newRow("Spanish") << "es_ES";
}

void LanguagesTest::everyCaptionFitsItsControl()
{
    QFETCH(QString, locale);
    language = std::make_unique<GameLanguage>(QLocale(locale));
    QCOMPARE(language->name(), locale.left(2));
    Restart({});
    const qreal scale = form->scale();
    qInfo("window %dx%d at scale %.3f", form->width(), form->height(), scale);

    // The buttons: their captions, and the captions they take on, clear of the buttons' edges. A caption longer
    // than its button is made smaller, never below seven eighths of the buttons' size, so that it reads as
    // their equal.
    const std::vector<std::pair<StyledButton *, QString>> captions{
        {form->FlipButton, form->FlipButton->text()},
        {form->NewGameButton, form->NewGameButton->text()},
        {form->ShowSavedSolutionsButton, form->ShowSavedSolutionsButton->text()},
        {form->ShowSavedSolutionsButton, SlideshowScreen::tr("Stop slideshow")},
        {form->AddDeletePlayerButton, TPuzzleGameForm::tr("Add player")},
        {form->AddDeletePlayerButton, TPuzzleGameForm::tr("Delete player")},
        {form->UndoButton, form->UndoButton->text()},
        {form->RedoButton, form->RedoButton->text()},
        {form->HelpButton, form->HelpButton->text()},
        {form->HintButton, form->HintButton->text()},
        {form->CollectionButton, form->CollectionButton->text()},
    };
    for (const auto &[button, caption] : captions) {
        const QFont drawn = button->CaptionFont(caption);
        const qreal room = button->width() / scale - 2 * StyledButton::caption_room;
        const qreal needed = QFontMetricsF(drawn).horizontalAdvance(caption);
        QVERIFY2(needed <= room, qPrintable(QString("\"%1\" needs %2 of %3 units").arg(caption).arg(needed).arg(room)));
        QVERIFY2(drawn.pixelSize() * 8 >= button->font().pixelSize() * 7,
                 qPrintable(QString("\"%1\" is drawn at %2 pixels").arg(caption).arg(drawn.pixelSize())));
    }
    // The selector's fixed entries, beside its arrow.
    for (int entry = 0; entry < 3; ++entry) {
        const QString text = form->PlayerSelectComboBox->itemText(entry);
        const qreal room = form->PlayerSelectComboBox->width() / scale - 18 - 50;
        QVERIFY2(QFontMetricsF(form->PlayerSelectComboBox->font()).horizontalAdvance(text) <= room, qPrintable(text));
    }

    // The notes beside the board, at the size the window shows them: every line within the label's width, and
    // the progress label's three lines within its height.
    const QFontMetricsF notes(form->ProgressLabel->font());
    for (const QString &line : LongestProgressLines() + QStringList{StillPossibleText(7188), StillPossibleText(0)}) {
        QVERIFY2(notes.horizontalAdvance(line) <= form->ProgressLabel->width(),
                 qPrintable(QString("\"%1\" needs %2 of %3 pixels").arg(line).arg(notes.horizontalAdvance(line))
                                .arg(form->ProgressLabel->width())));
    }
    QVERIFY(3 * notes.lineSpacing() <= form->ProgressLabel->height() + notes.leading());
    QVERIFY(notes.height() <= form->PossibleLabel->height());

    // The congratulation and the slideshow's texts are made smaller where they would not fit their label; none
    // is made smaller than three quarters of its size, so that each still reads large.
    const QStringList large{QCoreApplication::translate("PlaySession", "Congratulations. You have solved the puzzle."),
                            SlideshowTitle(2, {}), SlideshowCounter(11187, 11188)};
    for (const QString &text : large) {
        // In units, as the label lays it out.
        QLabel units;
        units.setFont(form->OutputLabel->font());
        units.resize(qRound(form->OutputLabel->width() / scale), qRound(form->OutputLabel->height() / scale));
        QVERIFY2(Shrunk(&units, text, 16) >= 0.75, qPrintable(QString("\"%1\" is made %2 of its size")
                                                                 .arg(text).arg(Shrunk(&units, text, 16))));
    }

    // The collection window's row of choices fits its width.
    QTest::keyClick(form.get(), Qt::Key_C);
    QTRY_VERIFY(form->collection() && form->collection()->isVisible());
    QVERIFY2(form->collection()->minimumSizeHint().width() <= form->collection()->width(),
             qPrintable(QString::number(form->collection()->minimumSizeHint().width())));
    for (auto *button : form->collection()->findChildren<QAbstractButton *>())
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    for (auto *choices : form->collection()->findChildren<QComboBox *>())
        QVERIFY2(choices->width() >= choices->sizeHint().width(), qPrintable(choices->currentText()));
}

// With no translation, every text is the game's own English: the sources' texts, numbers grouped as English
// groups them.
void LanguagesTest::englishReadsAsTheGameWritesIt()
{
    language = std::make_unique<GameLanguage>(QLocale::c());
    QCOMPARE(language->name(), QString("en"));
    QVERIFY(GameLanguage::Translated().contains("de"));
    QCOMPARE(GameLanguage::Translated().size(), 3);
    Restart({});
    QCOMPARE(form->NewGameButton->text(), QString("New game"));
    QCOMPARE(form->HelpButton->text(), QString("?"));
    QCOMPARE(form->PlayerSelectComboBox->itemText(0), QString("Add new player"));
    QCOMPARE(StillPossibleText(7188), QString("7,188 boards still possible"));
    QCOMPARE(StillPossibleText(1), QString("1 board still possible"));
    QCOMPARE(SolveText({"x", 1, 61000}, std::nullopt), QString("Solved in 1 min 1 s, 1 move"));
    QCOMPARE(SolveText({"x", 1204, 61000, 1204}, std::nullopt), QString("Solved in 1 min 1 s, 1,204 moves, 1,204 hints"));
    QCOMPARE(SlideshowTitle(2, {}), QString("Player\u2019s solutions"));
}

void LanguagesTest::qtsOwnWordsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("save");
    QTest::newRow("English") << "en_US" << "OK" << "Close" << "&Save";
    QTest::newRow("German") << "de_DE" << "OK" << "Schließen" << "S&peichern";
    QTest::newRow("French") << "fr_FR" << "OK" << "Fermer" << "&Enregistrer";
    QTest::newRow("Spanish") << "es_ES" << "Aceptar" << "Cerrar" << "&Guardar";
}

// Qt's own words in the game's dialogs speak the game's language: the message box's button, the help's Close
// and the Save of the dialog that saves a picture of the collection.
void LanguagesTest::qtsOwnWordsSpeakTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, ok);
    QFETCH(QString, close);
    QFETCH(QString, save);
    language = std::make_unique<GameLanguage>(QLocale(locale));
    Restart({});
    // Each dialog's word read as the dialog shows, and the dialog closed.
    QString said;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        said = box->button(QMessageBox::Ok)->text();
        box->done(QMessageBox::Ok);
    });
    form->display_message(MessageKind::Plain, QStringLiteral("Solution saved."));
    QCOMPARE(said, ok);

    Key(Qt::Key_F1);
    QTRY_VERIFY(form->Help && form->Help->isVisible());
    QCOMPARE(form->Help->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->text(), close);
    form->Help->reject();

    form->CollectionButton->click();
    QTRY_VERIFY(form->collection() && form->collection()->isVisible());
    said.clear();
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        said = dialog->labelText(QFileDialog::Accept);
        dialog->reject();
    });
    QCOMPARE(form->collection()->ask_file_name(QStringLiteral("Tessaloop 1.png")), QString());
    QCOMPARE(said, save);
}

void LanguagesTest::keysAreNamedAsTheKeyboardsPrintThem_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("named");  // Ctrl+Z, Shift+Tab, Ctrl+Shift+Z, Return, Esc, Space, Ctrl+C
    QTest::addColumn<QStringList>("never");
    QTest::newRow("English") << "en_US"
                             << QStringList{"Ctrl+Z", "Shift+Tab", "Ctrl+Shift+Z", "Return", "Esc", "Space", "Ctrl+C"}
                             << QStringList{};
    QTest::newRow("German") << "de_DE"
                            << QStringList{"Strg+Z", "Umschalt+Tab", "Strg+Umschalt+Z", "Eingabe", "Esc",
                                           "Leertaste", "Strg+C"}
                            << QStringList{"Ctrl", "Shift", "Return", "Space"};
    QTest::newRow("French") << "fr_FR"
                            << QStringList{"Ctrl+Z", "Maj+Tab", "Ctrl+Maj+Z", "Entrée", "Échap", "Espace", "Ctrl+C"}
                            << QStringList{"Shift", "Return", "Esc", "Space"};  // "Retour" is in "Retourner"
    QTest::newRow("Spanish") << "es_ES"
                             << QStringList{"Ctrl+Z", "Mayús+Tab", "Ctrl+Mayús+Z", "Intro", "Esc", "Espacio", "Ctrl+C"}
                             << QStringList{"Shift", "Mayúsculas", "Control", "Return", "Retorno", "Space"};
}

// The help and the tooltips name the keys as the keyboards of the game's language print them, never in English.
void LanguagesTest::keysAreNamedAsTheKeyboardsPrintThem()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, named);
    QFETCH(QStringList, never);
    language = std::make_unique<GameLanguage>(QLocale(locale));
    Restart({});
    const QString help = HelpBox(form.get(), QStringLiteral("/data")).findChild<QLabel *>()->text();
    const QString tips = form->UndoButton->toolTip() + form->RedoButton->toolTip() + form->HelpButton->toolTip()
                         + form->AddDeletePlayerButton->toolTip() + form->PlayerNameEdit->accessibleDescription();
    for (const QString &name : named)
        QVERIFY2(help.contains(name), qPrintable(name));
    for (const QString &name : never)
        QVERIFY2(!help.contains(name) && !tips.contains(name), qPrintable(name));
    QVERIFY2(form->UndoButton->toolTip().contains(named[0]), qPrintable(form->UndoButton->toolTip()));
    QVERIFY2(form->RedoButton->toolTip().contains(named[2]), qPrintable(form->RedoButton->toolTip()));
    QVERIFY2(form->AddDeletePlayerButton->toolTip().contains(named[3]),
             qPrintable(form->AddDeletePlayerButton->toolTip()));
}

void LanguagesTest::aShownDateFollowsTheLanguageTheFileKeepsTheStamp_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("English") << "en_US" << "2024-03-07   09:05";
    QTest::newRow("German") << "de_DE" << "07.03.2024, 09:05";
    QTest::newRow("French") << "fr_FR" << "07/03/2024 à 09:05";
    QTest::newRow("Spanish") << "es_ES" << "07/03/2024, 09:05";
}

// A solve's date and time read as the player's language writes them: in the date label, in the message of a
// solution saved before and in the collection's tooltip. The file keeps the game's stamp, byte for byte.
void LanguagesTest::aShownDateFollowsTheLanguageTheFileKeepsTheStamp()
{
    QFETCH(QString, locale);
    QFETCH(QString, shown);
    language = std::make_unique<GameLanguage>(QLocale(locale));
    Restart({});  // its clock says 2024-03-07 09:05
    const Solution solution = FindSolution([](const Solution &) { return true; });
    PlaySolution(*form, solution);
    QVERIFY(form->OutputLabel->isVisible());
    QCOMPARE(form->DateLabel->text(), shown);
    const QByteArray saved = GameFolders::Read(folders->data + "Player.txt");
    QCOMPARE(saved.count('\n'), 1);
    QVERIFY2(saved.endsWith(";\"2024-03-07   09:05\"\n"), saved.constData());

    form->NewGameButtonClick();
    PlaySolution(*form, solution);  // the same board again: the message names the day the file holds
    QVERIFY2(messages.back().second.contains(shown), qPrintable(messages.back().second));
    QCOMPARE(GameFolders::Read(folders->data + "Player.txt"), saved);

    FoundSolution found{0, ReadSavedLine(QString::fromUtf8(saved.trimmed())), std::nullopt};
    QVERIFY2(FoundText(1, found).contains(shown), qPrintable(FoundText(1, found)));
    QCOMPARE(found.saved.stamp, QString("2024-03-07   09:05"));
    // A stamp the game does not make is shown as it is.
    QCOMPARE(StampText("tuesday 9 o'clock"), QString("tuesday 9 o'clock"));
}

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
