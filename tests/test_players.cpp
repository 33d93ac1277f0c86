// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing, adding and deleting players, and the slideshow of saved solutions, on the real window.
#include "board_setup.h"
#include "game_folders.h"
#include "playing_fixture.h"
#include "model/solver.h"
#include "store/slideshow.h"
#include "store/solutions.h"
#include "ui/puzzle_game_main_unit.h"

#include <QtTest>

using namespace tessaloop;

namespace {

// Builds one line of a solutions file: the solution's record with an optional stamp field appended
// as given, so the caller supplies the leading separator, as in ";\"2024-03-07   09:05\"". Without
// a stamp the slideshow shows "date unknown" for the line.
QString Line(const Solution &solution, const QString &stamp_field = QString())
{
    return SolutionRecord(solution) + stamp_field;
}

} // namespace

// Every test builds its own form through the fixture, using form, folders, messages, Restart and
// PlaySolution, and cleanup tears it all down again. The combo box always lists "Add new player"
// at 0, "Delete player" at 1, the default "Player" at 2, and the list's names from 3 on, in file
// order.
class PlayersTest : public PlayingFixture {
    Q_OBJECT

private slots:
    // One desktop serves the whole run; its trash is repaired and emptied after every test rather
    // than rebuilt.
    void initTestCase();
    // The form goes before the folders it works in, and the recorded messages are cleared so the
    // next test counts from zero. MendTrash undoes a BreakTrash from one data row so the next row
    // starts with a working trash.
    void cleanup();
    void addingPlayers();
    void addingIgnoresEmptyAndSlashNames();
    void deletingPlayers();
    void deletingKeepsThePlayersSolutions_data();
    void deletingKeepsThePlayersSolutions();
    void deletingUnknownNames_data();
    void deletingUnknownNames();
    void choosingAPlayerIsRemembered();
    void aPlayersListThatCannotBeWritten();
    void namesOfTheGamesOwnFiles_data();
    void namesOfTheGamesOwnFiles();
    void aHandEditedListNeverReachesTheGamesOwnFiles();
    void namesWhoseFileCannotBeMade_data();
    void namesWhoseFileCannotBeMade();
    void hostileNamesStayInTheDataFolder_data();
    void hostileNamesStayInTheDataFolder();
    void aDataFolderThatCannotBeMadeLeavesTheGamePlayable();
    void anEmptyHomeUsesTheTemporaryFolder();
    void aFullDiskNeverSaysSaved();
    void slideshowShowsEveryLineInTurn();
    void slideshowStepsBackFromTheStart();
    void slideshowReadsDamagedLines();
    void slideshowFollowsAFileThatShrinks();
    void slideshowCounterFitsItsLabel();
    void slideshowReadsTheFileOnlyWhenItChanges();
    void slideshowNeverSaves();
    void slideshowOfTheBuiltInPlayer();
    void slideshowEndsOnAnEmptyOrMissingFile();
    void newGameEndsTheSlideshow();

private:
    // A null players_list leaves the players list file out entirely and lets the game make its
    // own, which the tests see as "0\n". Any non-null list, even an empty one, is written as
    // given.
    void Start(const QByteArray &players_list = QByteArray(), const QMap<QString, QByteArray> &files = {});
    void Choose(int entry);
    void Type(const QString &name);
    void StartSlideshow();
    QStringList Entries() const;
    // The first line of the list holds the chosen entry as its combo index minus 2, so 0 is the
    // default player and 1 is the first name. For example, choosing index 4 of "0\nAnn\nBob\n"
    // writes "2\nAnn\nBob\n".
    QByteArray PlayersFile() const { return GameFolders::Read(folders->data + "puzzle_game_players.txt"); }

    std::unique_ptr<TestDesktop> desktop;
    // Filled once per test object from the solver; tests index these directly, up to
    // solutions[100], and treat each as a complete solve.
    std::vector<Solution> solutions = Solver().AllSolutions();
};

void PlayersTest::initTestCase()
{
    desktop = std::make_unique<TestDesktop>();
}

void PlayersTest::cleanup()
{
    form.reset();
    folders.reset();
    messages.clear();
    desktop->MendTrash();
    desktop->EmptyTrash();
}

void PlayersTest::Start(const QByteArray &players_list, const QMap<QString, QByteArray> &files)
{
    // The players list goes in alongside the other files, and it replaces any entry of the same
    // name in files.
    QMap<QString, QByteArray> all = files;
    if (!players_list.isNull())
        all.insert("puzzle_game_players.txt", players_list);
    Restart(all);
}

// The change handler is called right after the index is set, so the test does not depend on how
// the form wires the combo box's signals.
void PlayersTest::Choose(int entry)
{
    form->PlayerSelectComboBox->setCurrentIndex(entry);
    form->PlayerSelectComboBoxChange();
}

// The same button adds or deletes, according to the last Choose (entry 0 or 1); its text says
// which.
void PlayersTest::Type(const QString &name)
{
    form->PlayerNameEdit->setText(name);
    form->AddDeletePlayerButton->click();
}

// A click only starts the title pause; the timer's slot is called directly to end it, so the
// slideshow is running on return with no step taken yet.
void PlayersTest::StartSlideshow()
{
    form->ShowSavedSolutionsButton->click();
    QVERIFY(form->SlideshowTitlePauseTimer->isActive());
    form->SlideshowTitlePauseTimerTimer();  // the three seconds of the title are over
    QVERIFY(form->slideshow_running());
}

// Lists every entry's text, including the two action entries and the default player.
QStringList PlayersTest::Entries() const
{
    QStringList entries;
    for (int i = 0; i < form->PlayerSelectComboBox->count(); ++i)
        entries << form->PlayerSelectComboBox->itemText(i);
    return entries;
}

void PlayersTest::addingPlayers()
{
    Start();
    // Adding hides the play controls and shows the name field until a name is taken or the choice
    // changes.
    Choose(0);
    QVERIFY(form->PlayerNameEdit->isVisible());
    QCOMPARE(form->AddDeletePlayerButton->text(), QString("Add player"));
    QVERIFY(!form->FlipButton->isVisible() && !form->NewGameButton->isVisible());

    Type("Ann");
    // Ann is the first name and the one chosen, hence "1". Her solutions file is made at once,
    // empty.
    QCOMPARE(PlayersFile(), QByteArray("1\nAnn\n"));
    QCOMPARE(GameFolders::Read(folders->data + "Ann.txt"), QByteArray());
    QVERIFY(QFileInfo::exists(folders->data + "Ann.txt"));
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Ann"));
    QVERIFY(form->FlipButton->isVisible() && !form->PlayerNameEdit->isVisible());
    QCOMPARE(form->storage().solutions_file_path, folders->data + "Ann.txt");
    QVERIFY(messages.empty());

    // A second Ann is refused with a message; the list stays and the name field stays open for
    // another try.
    Choose(0);
    Type("Ann");
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0], std::make_pair(MessageKind::CenteredInformation,
                                         QString("Player with Ann name already exists.\n"
                                                 "Please choose another name or delete old Ann player.")));
    QCOMPARE(PlayersFile(), QByteArray("1\nAnn\n"));
    QVERIFY(form->PlayerNameEdit->isVisible());  // still adding

    Type("ann");  // names are compared case-sensitively
    QCOMPARE(PlayersFile(), QByteArray("2\nAnn\nann\n"));
    Choose(0);
    // "0" is stored as an ordinary name; only the first line of the file is read as the choice, so
    // the new "3" points at it.
    Type("0");  // the selection line is not a name
    QCOMPARE(PlayersFile(), QByteArray("3\nAnn\nann\n0\n"));
    QCOMPARE(Entries(), (QStringList{"Add new player", "Delete player", "Player", "Ann", "ann", "0"}));
}

void PlayersTest::addingIgnoresEmptyAndSlashNames()
{
    Start();
    Choose(0);
    // The empty name and names with a slash are dropped without a message, and the form stays in
    // adding.
    for (const QString &name : {QString(), QString("../../evil"), QString("a/b")}) {
        Type(name);
        QVERIFY(form->PlayerNameEdit->isVisible());
    }
    QVERIFY(messages.empty());
    QCOMPARE(PlayersFile(), QByteArray("0\n"));
    // Only the two files made at start remain, the players list and the default player's file; no
    // file exists for the refused names.
    QCOMPARE(QDir(folders->data).entryList(QDir::Files).size(), 2);
    QVERIFY(!QFileInfo::exists(folders->root.filePath("evil.txt")));
}

void PlayersTest::deletingPlayers()
{
    // The list starts with Ann chosen; Bob's file has content, so its removal shows as the file
    // being gone, not merely emptied.
    Start("1\nAnn\nBob\nCy\n", {{"Ann.txt", ""}, {"Bob.txt", "Bob's\n"}, {"Cy.txt", ""}});
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Ann"));
    Choose(1);
    QCOMPARE(form->AddDeletePlayerButton->text(), QString("Delete player"));
    Type("Bob");
    // After a delete the choice falls back to the default player, "0", and Ann's file is left
    // alone.
    QCOMPARE(PlayersFile(), QByteArray("0\nAnn\nCy\n"));
    QVERIFY(!QFileInfo::exists(folders->data + "Bob.txt"));
    QVERIFY(QFileInfo::exists(folders->data + "Ann.txt"));
    QCOMPARE(Entries(), (QStringList{"Add new player", "Delete player", "Player", "Ann", "Cy"}));
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("Player"));
    QCOMPARE(messages.back(), std::make_pair(MessageKind::CenteredInformation, QString("Player Bob deleted.")));
    // Deleting ends the delete mode: play controls return and the add/delete button is hidden.
    QVERIFY(form->FlipButton->isVisible() && !form->AddDeletePlayerButton->isVisible());
}

void PlayersTest::deletingKeepsThePlayersSolutions_data()
{
    QTest::addColumn<bool>("trash_works");
    QTest::newRow("to the trash") << true;
    QTest::newRow("kept in the data folder when the trash cannot take it") << false;
}

// A deleted player's saved solutions can be brought back: they go to the desktop's trash, or else stay in the data
// folder under a name no player's file can have, and the message says where.
void PlayersTest::deletingKeepsThePlayersSolutions()
{
    // BreakTrash makes the desktop's trash refuse the file, which drives the fallback of keeping
    // it in the data folder.
    QFETCH(bool, trash_works);
    if (!trash_works)
        desktop->BreakTrash();
    // The working directory and its entries are captured so the test can show deletion neither
    // changes nor writes into it.
    const QString cwd_before = QDir::currentPath();
    const QStringList cwd_entries = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    Start("1\nAnn\nBob\n", {{"Ann.txt", "Ann's\n"}});
    Choose(1);
    Type("Ann");
    QCOMPARE(PlayersFile(), QByteArray("0\nBob\n"));
    QVERIFY(!QFileInfo::exists(folders->data + "Ann.txt"));
    QCOMPARE(messages.back().first, MessageKind::CenteredInformation);
    const QString message = messages.back().second;
    if (trash_works) {
        QCOMPARE(message, QString("Player Ann deleted."));
        // With a working trash the message is the short one, and the file's content is found in
        // the trash under its own name.
        QCOMPARE(GameFolders::Read(desktop->TrashedFile("Ann.txt")), QByteArray("Ann's\n"));
    } else {
        QVERIFY2(message.startsWith("Player Ann deleted.\nThe player's saved solutions are kept in " + folders->data),
                 qPrintable(message));
        // The kept path is everything after " kept in " on the message's second line.
        const QString kept = message.section('\n', 1).section(" kept in ", 1);
        QCOMPARE(GameFolders::Read(kept), QByteArray("Ann's\n"));
        // Player files are the name plus ".txt", so a kept name without that ending cannot be
        // taken by any later player's file.
        QVERIFY(!kept.endsWith(".txt"));
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), cwd_entries);  // nothing put elsewhere

        // A new Ann starts afresh, and the kept file stays as it is.
        Choose(0);
        // Adding Ann again makes a fresh empty Ann.txt rather than reusing the kept file.
        Type("Ann");
        QCOMPARE(GameFolders::Read(folders->data + "Ann.txt"), QByteArray());
        QCOMPARE(GameFolders::Read(kept), QByteArray("Ann's\n"));
    }
    // Checked for both rows: deletion leaves the working directory where it was.
    QCOMPARE(QDir::currentPath(), cwd_before);
}

void PlayersTest::deletingUnknownNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // Names are matched case-sensitively, so "ann" is not Ann.
    QTest::newRow("other case") << "ann"
                                << "Unable to delete player with name ann.\nann was not found.\n"
                                   "Hint: please write the name case-sensitive.";
    // The name is placed in the message as given, so an empty name leaves "with name ." and " was
    // not found.".
    QTest::newRow("empty name") << ""
                                << "Unable to delete player with name .\n was not found.\n"
                                   "Hint: please write the name case-sensitive.";
}

void PlayersTest::deletingUnknownNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    // Ann's file has content so any removal would show; after the refusal the list, the file and
    // the delete mode all remain.
    Start("1\nAnn\n", {{"Ann.txt", "kept\n"}});
    Choose(1);
    Type(name);
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0], std::make_pair(MessageKind::CenteredInformation, message));
    QCOMPARE(PlayersFile(), QByteArray("1\nAnn\n"));
    QCOMPARE(GameFolders::Read(folders->data + "Ann.txt"), QByteArray("kept\n"));
    QVERIFY(form->PlayerNameEdit->isVisible());
}

void PlayersTest::choosingAPlayerIsRemembered()
{
    Start("0\nAnn\nBob\n", {{"Ann.txt", ""}});
    // Bob has no file: choosing him still records the choice and sets his path, and reports the
    // missing file as an error.
    Choose(4);
    QCOMPARE(PlayersFile(), QByteArray("2\nAnn\nBob\n"));
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0], std::make_pair(MessageKind::CenteredError,
                                         "Error: file not found:\n" + folders->data + "Bob.txt"));
    QCOMPARE(form->storage().solutions_file_path, folders->data + "Bob.txt");
    // Ann's file exists, so choosing her adds no second message.
    Choose(3);
    QCOMPARE(PlayersFile(), QByteArray("1\nAnn\nBob\n"));
    QCOMPARE(messages.size(), std::size_t(1));

    // A name that would lead out of the data folder uses a file inside it, and deleting it removes nothing.
    cleanup();
    Start("1\n../outside\n");
    // This is where the raw name "../outside" would lead from the data folder; its content must
    // survive both choosing and deleting that player.
    GameFolders::Write(folders->home + "/Library/Application Support/Fenwarra/outside.txt", "not the game's\n");
    // The slash is written as "%2F", so the player's file stays inside the data folder.
    QCOMPARE(form->storage().solutions_file_path, folders->data + "..%2Foutside.txt");
    Choose(1);
    Type("../outside");
    QCOMPARE(GameFolders::Read(folders->home + "/Library/Application Support/Fenwarra/outside.txt"),
             QByteArray("not the game's\n"));
    QCOMPARE(PlayersFile(), QByteArray("0\n"));
}

void PlayersTest::aPlayersListThatCannotBeWritten()
{
    Start("1\nAnn\n", {{"Ann.txt", ""}});
    // A read-only players list makes every change to the list fail to be written.
    QVERIFY(QFile::setPermissions(folders->data + "puzzle_game_players.txt", QFileDevice::ReadOwner));
    Choose(0);
    Type("Bob");
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].first, MessageKind::GeneralError);
    QVERIFY(messages[0].second.contains("puzzle_game_players.txt"));
    // The in-memory lines stay those of the file, and the combo still has only its 4 entries: two
    // actions, Player and Ann.
    QCOMPARE(form->players_lines().lines, (QStringList{"1", "Ann"}));  // as the file still has it
    QCOMPARE(Entries().size(), 4);
    QVERIFY(!QFileInfo::exists(folders->data + "Bob.txt"));
    QVERIFY(form->PlayerNameEdit->isVisible());

    // Deleting Ann also fails to write the list, so a second error is shown and her file is kept.
    Choose(1);
    Type("Ann");
    QCOMPARE(messages.size(), std::size_t(2));
    QVERIFY(QFileInfo::exists(folders->data + "Ann.txt"));
    QCOMPARE(GameFolders::Read(folders->data + "puzzle_game_players.txt"), QByteArray("1\nAnn\n"));
}

void PlayersTest::namesOfTheGamesOwnFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("the players list") << "puzzle_game_players";
    QTest::newRow("the default player's file") << "Player";
}

// A new player whose file would be one the game itself keeps is refused, and nothing is written.
void PlayersTest::namesOfTheGamesOwnFiles()
{
    QFETCH(QString, name);
    // Ann is chosen and a default player's file with content exists, so any overwrite of it would
    // show.
    Start("0\nAnn\n", {{"Player.txt", "the default player's\n"}, {"Ann.txt", ""}});
    Choose(0);
    Type(name);
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0], std::make_pair(MessageKind::CenteredInformation,
                                         "Player name " + name + " is reserved by the game.\nPlease choose another name."));
    QVERIFY(form->PlayerNameEdit->isVisible());  // still adding
    QCOMPARE(Entries().size(), 4);
    QCOMPARE(PlayersFile(), QByteArray("0\nAnn\n"));
    QCOMPARE(GameFolders::Read(folders->data + "Player.txt"), QByteArray("the default player's\n"));
    // Only the files given at start exist, so no file was made for the refused name.
    QCOMPARE(QDir(folders->data).entryList(QDir::Files), (QStringList{"Ann.txt", "Player.txt", "puzzle_game_players.txt"}));
}

// A list edited by hand to hold such names: those players save and are deleted with files of their own, and the
// players list and the default player's solutions stay.
void PlayersTest::aHandEditedListNeverReachesTheGamesOwnFiles()
{
    // Index 2 chooses the name puzzle_game_players; its own solutions file is missing, which the
    // start reports.
    Start("2\nPlayer\npuzzle_game_players\n", {{"Player.txt", "the default player's\n"}});
    QCOMPARE(form->PlayerSelectComboBox->currentText(), QString("puzzle_game_players"));
    messages.clear();  // its file is missing, as the start said
    // The save succeeds and the list is unchanged, so this player's file is not the players list
    // file.
    PlaySolution(*form, solutions[0]);
    QCOMPARE(messages.back(), std::make_pair(MessageKind::Plain, QString("Solution saved.")));
    QCOMPARE(PlayersFile(), QByteArray("2\nPlayer\npuzzle_game_players\n"));
    // Entry 3 is the listed name "Player", not the default entry at 2; its save leaves the default
    // player's file untouched.
    Choose(3);
    form->NewGameButtonClick();
    PlaySolution(*form, solutions[1]);
    QCOMPARE(messages.back(), std::make_pair(MessageKind::Plain, QString("Solution saved.")));
    QCOMPARE(GameFolders::Read(folders->data + "Player.txt"), QByteArray("the default player's\n"));

    // Both names are deleted like any other player, and the list and the default player's file
    // remain.
    for (const QString &name : {"puzzle_game_players", "Player"}) {
        Choose(1);
        Type(name);
        QCOMPARE(messages.back(), std::make_pair(MessageKind::CenteredInformation, "Player " + name + " deleted."));
    }
    QCOMPARE(PlayersFile(), QByteArray("0\n"));
    QCOMPARE(GameFolders::Read(folders->data + "Player.txt"), QByteArray("the default player's\n"));
}

void PlayersTest::namesWhoseFileCannotBeMade_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder_in_the_way");  // a folder stands where the player's file would be made
    QTest::addColumn<QString>("message");         // how the refusal begins; empty when the name is taken
    // The limit counts UTF-8 bytes of the name: é takes two, so 126 of them are 252 bytes, over
    // 219, though only 130 characters with ".txt".
    const QString too_long = "Player name %1 is too long.\nA name may be up to 219 plain letters, digits or spaces long; "
                             "other characters count as two to four.\nPlease choose a shorter name.";
    QTest::newRow("300 characters") << QString(300, u'x') << false << too_long.arg(QString(300, u'x'));
    // 252 letters plus ".txt" make a 256-byte file name.
    QTest::newRow("256 bytes with .txt") << QString(252, u'x') << false << too_long.arg(QString(252, u'x'));
    QTest::newRow("256 bytes in 130 characters") << QString(126, u'\u00e9') << false << too_long.arg(QString(126, u'\u00e9'));
    QTest::newRow("255 bytes with .txt, too long for its journal")
        << QString(251, u'x') << false << too_long.arg(QString(251, u'x'));
    // 219 letters, 223 bytes with ".txt", are accepted; the empty message marks a name that is
    // taken.
    QTest::newRow("219 bytes, the longest name") << QString(219, u'x') << false << QString();
    // Only the start of the message is compared; the rest is the file system's own reason.
    QTest::newRow("a folder in its place") << "Ann" << true << "The file for player Ann cannot be made:\n";
}

// A name whose file the file system cannot hold is refused: nothing is added and nothing is written.
void PlayersTest::namesWhoseFileCannotBeMade()
{
    QFETCH(QString, name);
    QFETCH(bool, folder_in_the_way);
    QFETCH(QString, message);
    Start("0\n");
    if (folder_in_the_way)
        QVERIFY(QDir().mkpath(folders->data + name + ".txt"));
    const QStringList files_before = QDir(folders->data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    Choose(0);
    Type(name);
    // An accepted name has no message and becomes the list's only, chosen, entry.
    if (message.isEmpty()) {
        QVERIFY(messages.empty());
        QCOMPARE(PlayersFile(), "1\n" + name.toUtf8() + "\n");
        return;
    }
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].first, MessageKind::CenteredInformation);
    QVERIFY2(messages[0].second.startsWith(message), qPrintable(messages[0].second));
    QVERIFY(form->PlayerNameEdit->isVisible());
    // Three entries: the two actions and the default player.
    QCOMPARE(Entries().size(), 3);
    QCOMPARE(PlayersFile(), QByteArray("0\n"));
    // Nothing appears or vanishes in the data folder, folder in the way included.
    QCOMPARE(QDir(folders->data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files_before);
}

void PlayersTest::hostileNamesStayInTheDataFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("slash") << "../../escape";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("dot") << ".";
    QTest::newRow("300 characters") << QString(300, u'x');
    // Tab, a control byte and escape.
    QTest::newRow("control characters") << "tab\there\x01\x1b";
    QTest::newRow("line break") << "two\nlines";
    QTest::newRow("carriage return") << "a\rb";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë ✓ 名前");
    QTest::newRow("spaces only") << "   ";
}

// Adding and then deleting any name leaves every file outside the data folder as it was.
void PlayersTest::hostileNamesStayInTheDataFolder()
{
    QFETCH(QString, name);
    Start();
    const QString outside = folders->root.path();
    GameFolders::Write(outside + "/escape.txt", "keep\n");
    // Two decoys: one at the root, one where a name climbing one folder up from the data folder
    // would land.
    GameFolders::Write(folders->home + "/Library/Application Support/Fenwarra/escape.txt", "keep\n");
    // Every file under the root but outside the data folder, with its content, sorted so that
    // traversal order cannot change the comparison.
    auto files_outside = [&] {
        QStringList found;
        QDirIterator it(outside, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.startsWith(folders->data))
                found << path + "=" + GameFolders::Read(path);
        }
        found.sort();
        return found;
    };
    const QStringList before = files_outside();
    Choose(0);
    Type(name);
    QCOMPARE(files_outside(), before);
    // Some names may be refused; only an added one is checked for being chosen and for having its
    // file directly in the data folder.
    const bool added = form->players_lines().lines.contains(name);
    if (added) {
        QCOMPARE(form->PlayerSelectComboBox->currentText(), name);
        QCOMPARE(QFileInfo(form->storage().solutions_file_path).absolutePath() + "/", folders->data);
    }
    // No stored name may hold a line break, which would split one name into two lines of the list.
    for (const QString &line : form->players_lines().lines)
        QVERIFY(!line.contains('\n') && !line.contains('\r'));
    // Deleting by the same name afterwards leaves the list at "0\n" whether or not the name was
    // added.
    Choose(1);
    Type(name);
    QCOMPARE(files_outside(), before);
    QCOMPARE(PlayersFile(), QByteArray("0\n"));
}

void PlayersTest::aDataFolderThatCannotBeMadeLeavesTheGamePlayable()
{
    // Built by hand instead of through Start, so the data location can be pointed at a plain file.
    folders = std::make_unique<GameFolders>();
    const QString not_a_folder = folders->root.filePath("a-file");
    GameFolders::Write(not_a_folder, "x");
    // The second argument is an existing file, so the folder beneath it cannot be created.
    form = std::make_unique<TPuzzleGameForm>(StartupEnvironment{folders->root.filePath("app/bin/tessaloop"), not_a_folder});
    form->show_message = [this](MessageKind kind, const QString &text) { messages.emplace_back(kind, text); };
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The error arrives once the window is up, so the count is polled.
    QTRY_COMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].first, MessageKind::CenteredError);
    QVERIFY(messages[0].second.contains("cannot create the folder"));
    // Only the two actions and the default player are offered.
    QCOMPARE(Entries().size(), 3);

    // Solving still works; the save reports that it could not write, and nothing is written anywhere.
    PlaySolution(*form, solutions[0]);
    QVERIFY(form->OutputLabel->isVisible());
    QCOMPARE(messages.size(), std::size_t(2));
    QCOMPARE(messages[1].first, MessageKind::GeneralError);
    QVERIFY(messages[1].second.startsWith("The solution could not be saved"));
    // The plain file in the folder's place still holds its one byte.
    QCOMPARE(GameFolders::Read(not_a_folder), QByteArray("x"));

    // Adding a player says clearly that the list cannot be written.
    Choose(0);
    Type("Ann");
    // The failure is reported as a general error and no entry is added.
    QCOMPARE(messages.back().first, MessageKind::GeneralError);
    QCOMPARE(Entries().size(), 3);
}

void PlayersTest::anEmptyHomeUsesTheTemporaryFolder()
{
    folders = std::make_unique<GameFolders>();
    const QByteArray saved_tmpdir = qgetenv("TMPDIR");
    // TMPDIR points into the test's root before the form is built, and is restored once the form
    // is ready.
    qputenv("TMPDIR", folders->root.filePath("tmp").toUtf8());
    QDir().mkpath(folders->root.filePath("tmp"));
    form = std::make_unique<TPuzzleGameForm>(StartupEnvironment{folders->root.filePath("app/bin/tessaloop"), QString()});
    form->show_message = [this](MessageKind kind, const QString &text) { messages.emplace_back(kind, text); };
    form->show();
    QTRY_VERIFY(form->ready());
    qputenv("TMPDIR", saved_tmpdir);
    // With an empty home, the usual path under Library/Application Support is built under the
    // temporary folder.
    QCOMPARE(form->storage().data_dir, QDir::cleanPath(folders->root.filePath("tmp")) + "/Library/Application Support/Fenwarra/Tessaloop/");
    QVERIFY(QFileInfo::exists(form->storage().data_dir + "Player.txt"));
}

// A solve on a disk that fills up while the file is written: the failure is reported, "Solution saved." is not
// shown, and the player's file keeps all it had.
void PlayersTest::aFullDiskNeverSaysSaved()
{
    QByteArray file;
    for (int n = 0; n < 100; ++n)
        file += Line(solutions[std::size_t(n)], ";\"2024-03-07   09:05\"").toUtf8() + "\n";
    Start(QByteArray(), {{"Player.txt", file}});
    {
        // The limit is scoped to the solve alone and lifted when this block ends.
        const NearlyFullDisk full(file.size() / 2);
        PlaySolution(*form, solutions[100]);
    }
    QVERIFY(form->OutputLabel->isVisible());  // congratulated all the same
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].first, MessageKind::GeneralError);
    QVERIFY(messages[0].second.startsWith("The solution could not be saved"));
    // The player's file is byte for byte as before, so a failed save never leaves it cut short.
    QCOMPARE(GameFolders::Read(folders->data + "Player.txt"), file);
}

void PlayersTest::slideshowShowsEveryLineInTurn()
{
    // Lines end in "\n", "\r\n" and "\n", and the third has no stamp.
    const QByteArray file = Line(solutions[0], ";\"2024-03-07   09:05\"").toUtf8() + "\n"
                            + Line(solutions[1], ";\"2024-03-08   10:15\"").toUtf8() + "\r\n"
                            + Line(solutions[2]).toUtf8() + "\n";
    Start(QByteArray(), {{"Player.txt", file}});
    form->ShowSavedSolutionsButton->click();
    QCOMPARE(form->OutputLabel->text(), QString("Player\u2019s solutions"));
    QVERIFY(form->OutputLabel->isVisible());
    QVERIFY(!form->OutputImage->isVisible());
    QCOMPARE(form->ShowSavedSolutionsButton->text(), QString("Stop slideshow"));
    QVERIFY(!form->PlayerSelectComboBox->isVisible());
    // During the title nothing moves: no step, no piece, no second press.
    QVERIFY(!form->ShowSolutionsTimer->isActive());
    form->ShowSavedSolutionsButton->click();
    QVERIFY(form->SlideshowTitlePauseTimer->isActive());
    QCOMPARE(form->OutputLabel->text(), QString("Player\u2019s solutions"));

    form->SlideshowTitlePauseTimerTimer();
    QVERIFY(form->slideshow_running());
    QVERIFY(form->ShowSolutionsTimer->isActive());
    const int expected_line[] = {0, 1, 2, 0};
    const char *stamps[] = {"2024-03-07   09:05", "2024-03-08   10:15", "date unknown", "2024-03-07   09:05"};
    for (int tick = 0; tick < 4; ++tick) {
        form->ShowSolutionsTimerTimer();
        const Solution &shown = solutions[expected_line[tick]];
        QCOMPARE(form->OutputLabel->text(),
                 QString("%1 from 3 (total 1641 variants of solution exists)").arg(expected_line[tick] + 1));
        QCOMPARE(form->DateLabel->text(), QString(stamps[tick]));
        for (int p = 1; p <= 13; ++p) {
            const int slot = shown.piece_slot_address[p];
            QCOMPARE(form->board().piece_slot_address[p], slot);
            QCOMPARE(form->Piece(p)->pos(), QPoint(slot_left(slot), slot_top(slot)));
        }
        // The date shows only for a board recognised as solved, so it proves each line was placed
        // as a full solve.
        QVERIFY(form->DateLabel->isVisible());  // a full fitting board is recognised as solved
    }
    QVERIFY(messages.empty());

    // Esc pauses, Space resumes, the arrows and page keys step without waiting.
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QVERIFY(!form->ShowSolutionsTimer->isActive());
    QTest::keyClick(form.get(), Qt::Key_Space);
    QVERIFY(form->ShowSolutionsTimer->isActive());
    QTest::keyClick(form.get(), Qt::Key_Space);
    QVERIFY(!form->ShowSolutionsTimer->isActive());
    QTest::keyClick(form.get(), Qt::Key_PageDown);
    QCOMPARE(form->slideshow_index(), 1);
    QTest::keyClick(form.get(), Qt::Key_Left);
    QTest::keyClick(form.get(), Qt::Key_PageUp);
    QCOMPARE(form->slideshow_index(), 2);

    // Ending leaves the last solution on the board and brings the controls back.
    form->ShowSavedSolutionsButton->click();
    QVERIFY(!form->slideshow_running());
    QVERIFY(!form->ShowSolutionsTimer->isActive());
    QVERIFY(form->PlayerSelectComboBox->isVisible() && form->FlipButton->isVisible() && form->NewGameButton->isVisible());
    QCOMPARE(form->ShowSavedSolutionsButton->text(), QString("Show saved solutions"));
    QVERIFY(!form->OutputLabel->isVisible() && !form->DateLabel->isVisible());
    QCOMPARE(form->board().piece_slot_address[1], solutions[2].piece_slot_address[1]);
}

void PlayersTest::slideshowStepsBackFromTheStart()
{
    const QByteArray file = Line(solutions[5]).toUtf8() + "\n" + Line(solutions[6]).toUtf8() + "\n";
    Start(QByteArray(), {{"Player.txt", file}});
    StartSlideshow();
    // Before any step the index is 0, so Left wraps to the last of the two lines.
    QTest::keyClick(form.get(), Qt::Key_Left);
    QCOMPARE(form->slideshow_index(), 1);
    QCOMPARE(form->OutputLabel->text(), QString("2 from 2 (total 1641 variants of solution exists)"));
    QCOMPARE(form->board().piece_slot_address[4], solutions[6].piece_slot_address[4]);
}

void PlayersTest::slideshowReadsDamagedLines()
{
    Solution mirrored = solutions[0];
    // The record's fields are split on ';' so single fields can be damaged in place.
    QStringList fields = SolutionRecord(mirrored).split(';');
    const char *flags[] = {"-1", "1", "TRUE", "0", "false", ""};
    // Fields 26 to 31 hold the flip flags of pieces 1 to 6; "-1", "1" and "TRUE" read as flipped,
    // and "0", "false" and "" as not.
    for (int i = 0; i < 6; ++i)
        fields[26 + i] = flags[i];
    const QByteArray file = fields.join(';').toUtf8() + "\n"
                            + "0;0;0;0;0;0;0;0;0;0;0;0;0\n"
                            + "\n"
                            + "x;99;-4;\"half a line\n";
    Start(QByteArray(), {{"Player.txt", file}});
    StartSlideshow();
    form->ShowSolutionsTimerTimer();
    const bool expected[] = {true, true, true, false, false, false};
    for (int p = 1; p <= 6; ++p)
        QCOMPARE(form->board().piece_is_flipped[p], expected[p - 1]);
    QCOMPARE(form->DateLabel->text(), QString("date unknown"));

    form->ShowSolutionsTimerTimer();  // every slot 0: every piece in the tray
    for (int p = 1; p <= 13; ++p) {
        QCOMPARE(form->Piece(p)->pos(), QPoint(home_place(p).x, home_place(p).y));
        QCOMPARE(form->board().piece_slot_address[p], 0);
    }
    form->ShowSolutionsTimerTimer();  // an empty line counts, and shows nothing
    // The empty line still counts as a line, making four in all.
    QCOMPARE(form->OutputLabel->text(), QString("3 from 4 (total 1641 variants of solution exists)"));
    form->ShowSolutionsTimerTimer();  // out-of-range slots put pieces in the tray
    QCOMPARE(form->board().piece_slot_address[2], 0);
    QCOMPARE(form->board().piece_slot_address[3], 0);
    QCOMPARE(form->Piece(2)->pos(), QPoint(home_place(2).x, home_place(2).y));
    QVERIFY(form->slideshow_running());
}

// The file is replaced by a shorter one while the slideshow is paused on its last line: the next step wraps into
// the lines the file has now.
void PlayersTest::slideshowFollowsAFileThatShrinks()
{
    QByteArray file;
    for (int n = 0; n < 5; ++n)
        file += Line(solutions[std::size_t(n)]).toUtf8() + "\n";
    Start(QByteArray(), {{"Player.txt", file}});
    StartSlideshow();
    QTest::keyClick(form.get(), Qt::Key_Escape);
    QTest::keyClick(form.get(), Qt::Key_Left);
    QCOMPARE(form->OutputLabel->text(), QString("5 from 5 (total 1641 variants of solution exists)"));

    GameFolders::Write(folders->data + "Player.txt", Line(solutions[7]).toUtf8() + "\n");
    QTest::keyClick(form.get(), Qt::Key_Left);
    QCOMPARE(form->OutputLabel->text(), QString("1 from 1 (total 1641 variants of solution exists)"));
    QCOMPARE(form->board().piece_slot_address[1], solutions[7].piece_slot_address[1]);
    // Right from the only line wraps to 0.
    QTest::keyClick(form.get(), Qt::Key_Right);
    QCOMPARE(form->slideshow_index(), 0);
}

// A counter of seven-digit numbers (a file of over a million lines) is shown whole, at every scale of the window:
// the label's text is made smaller where it would not fit.
void PlayersTest::slideshowCounterFitsItsLabel()
{
    Start(QByteArray(), {{"Player.txt", Line(solutions[0]).toUtf8() + "\n"}});
    StartSlideshow();
    form->ShowSolutionsTimerTimer();
    // The counter text is set directly with seven-digit numbers instead of writing a million
    // lines.
    form->OutputLabel->setText(SlideshowCounter(1234566, 1234567));
    for (double scale : {0.5, 0.75, 1.0, 1.3}) {
        // The window's base size times each scale; the form's scale is polled until it follows the
        // resize.
        form->resize(qRound(1440 * scale), qRound(860 * scale));
        QTRY_VERIFY(qAbs(form->scale() - scale) < 0.01);
        const QImage shown = form->OutputLabel->grab().toImage();
        // The text is light green on the slideshow's brown; along the middle of the label, away from its rounded
        // corners, the letters' own pixels are the only ones that light.
        int left = shown.width(), right = -1;
        for (int y = shown.height() / 4; y < shown.height() * 3 / 4; ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                // A pixel counts as text when both its green and its red are high; the brown
                // ground fails this test.
                if (qGreen(pixel) >= 180 && qRed(pixel) >= 150) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        // Within the label's margins of 16 units, which cut off whatever reaches them, with room to spare.
        const double margin = 16 * form->scale() * shown.devicePixelRatio();
        QVERIFY2(right > left, "the counter is not shown");
        QVERIFY2(left > margin + 2 && right < shown.width() - margin - 2,
                 qPrintable(QString("at scale %1 the counter spans %2 to %3 of %4 pixels")
                                .arg(scale).arg(left).arg(right).arg(shown.width())));
    }
}

// A step reuses what the last one read while the file keeps its size and modification time, so that a long file
// costs one read, not one a second; a file that changes is read again.
void PlayersTest::slideshowReadsTheFileOnlyWhenItChanges()
{
    const QString path = "Player.txt";
    auto file = [&](const char *stamp) {
        return Line(solutions[0], QString(";\"%1\"").arg(stamp)).toUtf8() + "\n" + Line(solutions[1]).toUtf8() + "\n";
    };
    Start(QByteArray(), {{path, file("2024-03-07   09:05")}});
    // The first modification time is kept so that a rewrite can be given it back.
    const QDateTime modified = QFileInfo(folders->data + path).lastModified();
    StartSlideshow();
    form->ShowSolutionsTimerTimer();
    QCOMPARE(form->DateLabel->text(), QString("2024-03-07   09:05"));

    // The same size and time: what was read is shown.
    GameFolders::Write(folders->data + path, file("2025-11-30   23:59"));
    GameFolders::SetModified(folders->data + path, modified);
    form->ShowSolutionsTimerTimer();
    form->ShowSolutionsTimerTimer();
    QCOMPARE(form->DateLabel->text(), QString("2024-03-07   09:05"));

    // A line saved meanwhile is read, and shown in its turn.
    GameFolders::Write(folders->data + path, file("2025-11-30   23:59") + Line(solutions[2]).toUtf8() + "\n");
    form->ShowSolutionsTimerTimer();
    QCOMPARE(form->OutputLabel->text(), QString("2 from 3 (total 1641 variants of solution exists)"));
    QTest::keyClick(form.get(), Qt::Key_Left);
    QCOMPARE(form->DateLabel->text(), QString("2025-11-30   23:59"));

    // Another file put in its place (as an editor saves, or another copy writes the whole file), of the same size
    // and time: it is another file, and read.
    const QString full_path = folders->data + path;
    const QByteArray same_size = file("2026-01-01   00:00") + Line(solutions[2]).toUtf8() + "\n";
    // The new content has the same size as the file it replaces, so only the file's identity
    // differs.
    QCOMPARE(same_size.size(), QFileInfo(full_path).size());
    const QDateTime time = QFileInfo(full_path).lastModified();
    GameFolders::Write(full_path + ".new", same_size);
    GameFolders::SetModified(full_path + ".new", time);
    // The rename puts another file in place, with its time already set to the old one.
    QCOMPARE(::rename(QFile::encodeName(full_path + ".new").constData(), QFile::encodeName(full_path).constData()), 0);
    QCOMPARE(QFileInfo(full_path).lastModified(), time);
    QTest::keyClick(form.get(), Qt::Key_Right);
    QTest::keyClick(form.get(), Qt::Key_Left);
    QCOMPARE(form->DateLabel->text(), QString("2026-01-01   00:00"));
}

void PlayersTest::slideshowNeverSaves()
{
    // The shown line is a solve that is not in canonical form: recognised, congratulated, never written.
    Solution odd = solutions[3];
    // Piece 1's angle of 300 makes the line a valid solve that is not in canonical form.
    odd.piece_angle[1] = 300;
    const QByteArray file = Line(odd, ";\"2024-03-07   09:05\"").toUtf8() + "\n";
    Start(QByteArray(), {{"Player.txt", file}});
    StartSlideshow();
    form->ShowSolutionsTimerTimer();
    QVERIFY(form->OutputLabel->isVisible());
    // The shown solve is congratulated, yet the file keeps its single line and no message appears.
    QCOMPARE(GameFolders::Read(folders->data + "Player.txt"), file);
    QVERIFY(messages.empty());
    // Flipping is ignored while the slideshow runs, so piece 1 stays unflipped.
    form->FlipButtonClick();  // nothing during the slideshow
    QVERIFY(!form->board().piece_is_flipped[1]);
}

void PlayersTest::slideshowOfTheBuiltInPlayer()
{
    // Two names differing only in case; only the first has a solution to show.
    Start("1\nTamsilde\ntamsilde\n", {{"Tamsilde.txt", Line(solutions[0]).toUtf8() + "\n"}, {"tamsilde.txt", ""}});
    form->ShowSavedSolutionsButton->click();
    QCOMPARE(form->OutputLabel->text(), QString("Tamsilde\u2019s solutions"));
    // For the exact name "Tamsilde" the picture shows during the title and stays through the
    // steps, and ending the slideshow hides it.
    QVERIFY(form->OutputImage->isVisible());
    form->SlideshowTitlePauseTimerTimer();
    form->ShowSolutionsTimerTimer();
    QVERIFY(form->OutputImage->isVisible());
    form->ShowSavedSolutionsButton->click();
    QVERIFY(!form->OutputImage->isVisible());

    // Entry 4 is "tamsilde", whose title shows no picture.
    Choose(4);  // only the exact name shows the picture
    form->ShowSavedSolutionsButton->click();
    QVERIFY(!form->OutputImage->isVisible());
}

void PlayersTest::slideshowEndsOnAnEmptyOrMissingFile()
{
    Start();
    StartSlideshow();
    // Player.txt is made empty at start: the first step ends the slideshow with no message.
    form->ShowSolutionsTimerTimer();  // Player.txt is empty
    QVERIFY(!form->slideshow_running());
    QVERIFY(messages.empty());

    QFile::remove(folders->data + "Player.txt");
    // With the file gone, the end of the title reports it as an error, yet the slideshow still
    // starts.
    form->ShowSavedSolutionsButton->click();
    form->SlideshowTitlePauseTimerTimer();
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0], std::make_pair(MessageKind::CenteredError,
                                         "Error: file not found:\n" + folders->data + "Player.txt"));
    QVERIFY(form->slideshow_running());  // it starts all the same
    // The first step finds no file, ends the slideshow and shows a plain message.
    form->ShowSolutionsTimerTimer();
    QVERIFY(!form->slideshow_running());
    QCOMPARE(messages.back(), std::make_pair(MessageKind::Plain, "Error: puzzle saved solutions file not found.\n"
                                                                     + folders->data + "Player.txt"));
}

void PlayersTest::newGameEndsTheSlideshow()
{
    Start(QByteArray(), {{"Player.txt", Line(solutions[0]).toUtf8() + "\n"}});
    StartSlideshow();
    form->ShowSolutionsTimerTimer();
    // The counter label is painted on the slideshow's brown ground.
    QCOMPARE(form->OutputLabel->Ground(), QColor(133, 106, 86));
    // New game (its button is hidden while the slideshow runs) ends the slideshow and clears the board.
    form->NewGameButtonClick();
    QVERIFY(!form->slideshow_running());
    for (int p = 1; p <= 13; ++p)
        QCOMPARE(form->board().piece_slot_address[p], 0);
    QVERIFY(form->PlayerSelectComboBox->isVisible());
}

QTEST_MAIN(PlayersTest)
#include "test_players.moc"
