<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;Tessaloop %1&lt;/h3&gt;&lt;p&gt;A puzzle of thirteen spiked hexagons.&lt;/p&gt;&lt;p&gt;By the Tessaloop developers.&lt;/p&gt;&lt;p&gt;Tessaloop is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later): you may share and change it under its terms, below. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Running on Qt %2.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessaloop %1&lt;/h3&gt;&lt;p&gt;Ein Puzzle aus dreizehn stacheligen Sechsecken.&lt;/p&gt;&lt;p&gt;Von den Tessaloop-Entwicklern.&lt;/p&gt;&lt;p&gt;Tessaloop ist freie Software unter der GNU General Public License, Version 3 oder einer späteren Version (GPL-3.0-or-later): Du darfst es unter ihren Bedingungen, unten, weitergeben und ändern. Es kommt ohne jede Gewährleistung.&lt;/p&gt;&lt;p&gt;Läuft mit Qt %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Tessaloop</source>
        <translation>Über Tessaloop</translation>
    </message>
</context>
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Clash</source>
        <translation>Kollision</translation>
    </message>
    <message>
        <source>Piece %1</source>
        <translation>Teil %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>one sentence, then the next</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Gelöst.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 slots filled.</source>
        <translation>
            <numerusform>%n von %1 Feldern belegt.</numerusform>
            <numerusform>%n von %1 Feldern belegt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>Empty.</source>
        <translation>Leer.</translation>
    </message>
    <message>
        <source>Top row: slots 1 to 4, each between two slots of the middle row</source>
        <translation>Obere Reihe: Felder 1 bis 4, jedes zwischen zwei Feldern der mittleren Reihe</translation>
    </message>
    <message>
        <source>Middle row: slots 5 to 9</source>
        <translation>Mittlere Reihe: Felder 5 bis 9</translation>
    </message>
    <message>
        <source>Bottom row: slots 10 to 13, each between two slots of the middle row</source>
        <translation>Untere Reihe: Felder 10 bis 13, jedes zwischen zwei Feldern der mittleren Reihe</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a line said as a sentence</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list: all but the last, then the last</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list: the first items, then one more</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no spikes</source>
        <translation>keine Spitzen</translation>
    </message>
    <message>
        <source>spikes at every corner</source>
        <translation>Spitzen an allen Ecken</translation>
    </message>
    <message>
        <source>a spike at %1</source>
        <translation>eine Spitze %1</translation>
    </message>
    <message>
        <source>spikes at %1</source>
        <translation>Spitzen %1</translation>
    </message>
    <message>
        <source>Spikes meet between slot %1, %2, and slot %3, %4.</source>
        <translation>Spitzen treffen aufeinander zwischen Feld %1, %2, und Feld %3, %4.</translation>
    </message>
    <message>
        <source>top</source>
        <comment>a corner</comment>
        <translation>oben</translation>
    </message>
    <message>
        <source>upper right</source>
        <comment>a corner</comment>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>lower right</source>
        <comment>a corner</comment>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>bottom</source>
        <comment>a corner</comment>
        <translation>unten</translation>
    </message>
    <message>
        <source>lower left</source>
        <comment>a corner</comment>
        <translation>unten links</translation>
    </message>
    <message>
        <source>upper left</source>
        <comment>a corner</comment>
        <translation>oben links</translation>
    </message>
    <message>
        <source>in slot %1, turned %2 degrees, mirrored</source>
        <translation>auf Feld %1, um %2 Grad gedreht, gespiegelt</translation>
    </message>
    <message>
        <source>in slot %1, turned %2 degrees</source>
        <translation>auf Feld %1, um %2 Grad gedreht</translation>
    </message>
    <message>
        <source>in slot %1, mirrored</source>
        <translation>auf Feld %1, gespiegelt</translation>
    </message>
    <message>
        <source>in slot %1</source>
        <translation>auf Feld %1</translation>
    </message>
    <message>
        <source>in the tray, turned %1 degrees, mirrored</source>
        <translation>in der Ablage, um %1 Grad gedreht, gespiegelt</translation>
    </message>
    <message>
        <source>in the tray, turned %1 degrees</source>
        <translation>in der Ablage, um %1 Grad gedreht</translation>
    </message>
    <message>
        <source>in the tray, mirrored</source>
        <translation>in der Ablage, gespiegelt</translation>
    </message>
    <message>
        <source>in the tray</source>
        <translation>in der Ablage</translation>
    </message>
    <message>
        <source>not in a slot, turned %1 degrees, mirrored</source>
        <translation>auf keinem Feld, um %1 Grad gedreht, gespiegelt</translation>
    </message>
    <message>
        <source>not in a slot, turned %1 degrees</source>
        <translation>auf keinem Feld, um %1 Grad gedreht</translation>
    </message>
    <message>
        <source>not in a slot, mirrored</source>
        <translation>auf keinem Feld, gespiegelt</translation>
    </message>
    <message>
        <source>not in a slot</source>
        <translation>auf keinem Feld</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>how a piece lies, then its spiked corners</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Holds piece %1: %2.</source>
        <translation>Belegt mit Teil %1: %2.</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>Feld %1, leer</translation>
    </message>
    <message>
        <source>slot %1, a spike</source>
        <translation>Feld %1, eine Spitze</translation>
    </message>
    <message>
        <source>slot %1, no spike</source>
        <translation>Feld %1, keine Spitze</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>a corner of the slot, then what the neighbours show there</comment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a piece&apos;s name, then how it lies</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2.</source>
        <comment>a slot&apos;s place in the board&apos;s table</comment>
        <translation>Reihe %1, Spalte %2.</translation>
    </message>
    <message>
        <source>Player: %1.</source>
        <translation>Spieler: %1.</translation>
    </message>
</context>
<context>
    <name>BoardFile</name>
    <message>
        <source>a board file</source>
        <translation>eine Brettdatei</translation>
    </message>
    <message>
        <source>is not a board file this version of the game can read</source>
        <translation>ist keine Brettdatei, die diese Version des Spiels lesen kann</translation>
    </message>
    <message>
        <source>The board you were playing could not be brought back, so a fresh board is shown. Its file %1; it stays where it was, as %2.</source>
        <translation>Dein Brett konnte nicht wiederhergestellt werden, daher siehst du ein neues Brett. Seine Datei %1; sie bleibt, wo sie war: %2.</translation>
    </message>
    <message>
        <source>The board you were playing could not be brought back, so a fresh board is shown. Its file %1; it is kept as %2.</source>
        <translation>Dein Brett konnte nicht wiederhergestellt werden, daher siehst du ein neues Brett. Seine Datei %1; sie wird als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The board in play could not be kept in %1: %2</source>
        <translation>Das laufende Brett konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>there is no board in play to keep.</source>
        <translation>Es gibt kein laufendes Brett zum Speichern.</translation>
    </message>
    <message>
        <source>a board&apos;s stamp is not one the game makes.</source>
        <translation>Der Zeitstempel eines Bretts ist keiner, den das Spiel erzeugt.</translation>
    </message>
    <message>
        <source>a board of its history is not one the game can show.</source>
        <translation>Ein Brett in seinem Verlauf kann das Spiel nicht zeigen.</translation>
    </message>
</context>
<context>
    <name>BoardKeeper</name>
    <message>
        <source>The solve of %1 is recorded in your journal now.</source>
        <translation>Die Lösung vom %1 steht jetzt in deinem Tagebuch.</translation>
    </message>
    <message>
        <source>It is kept, and will be added as soon as it can be.</source>
        <translation>Sie wird aufbewahrt und eingetragen, sobald es geht.</translation>
    </message>
</context>
<context>
    <name>Collection</name>
    <message>
        <source>Solution %1, still to find</source>
        <translation>Lösung %1, noch nicht gefunden</translation>
    </message>
    <message>
        <source>Solution %1, found</source>
        <translation>Lösung %1, gefunden</translation>
    </message>
    <message>
        <source>Solution %1, found %2</source>
        <translation>Lösung %1, gefunden am %2</translation>
    </message>
</context>
<context>
    <name>CollectionWindow</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefundene</translation>
    </message>
    <message>
        <source>Still to find</source>
        <translation>Noch nicht gefundene</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Nach Nummer</translation>
    </message>
    <message>
        <source>By date found</source>
        <translation>Nach Funddatum</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Bild speichern …</translation>
    </message>
    <message>
        <source>Save the chosen board&apos;s picture as a PNG file</source>
        <translation>Das Bild des gewählten Bretts als PNG-Datei speichern</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Collection — %1</source>
        <translation>Sammlung — %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%L1 von %L2</translation>
    </message>
    <message>
        <source>Counting…</source>
        <translation>Wird gezählt …</translation>
    </message>
    <message>
        <source>The picture of solution %1 is copied.</source>
        <translation>Das Bild von Lösung %1 wurde kopiert.</translation>
    </message>
    <message>
        <source>Choose a board you have found to save its picture.</source>
        <translation>Wähle ein gefundenes Brett, um sein Bild zu speichern.</translation>
    </message>
    <message>
        <source>Tessaloop solution %1.png</source>
        <translation>Tessaloop-Lösung %1.png</translation>
    </message>
    <message>
        <source>the picture could not be made.</source>
        <translation>Das Bild konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The picture of solution %1 is saved as %2.</source>
        <translation>Das Bild von Lösung %1 wurde als %2 gespeichert.</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>Das Bild konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>It is a pipe, not a plain file: the game does not read it, and leaves it as it is.</source>
        <translation>Es ist eine Pipe, keine gewöhnliche Datei: Das Spiel liest sie nicht und lässt sie unverändert.</translation>
    </message>
    <message>
        <source>It is a folder, not a plain file: the game does not read it, and leaves it as it is.</source>
        <translation>Es ist ein Ordner, keine gewöhnliche Datei: Das Spiel liest ihn nicht und lässt ihn unverändert.</translation>
    </message>
    <message>
        <source>It is a device, not a plain file: the game does not read it, and leaves it as it is.</source>
        <translation>Es ist ein Gerät, keine gewöhnliche Datei: Das Spiel liest es nicht und lässt es unverändert.</translation>
    </message>
    <message>
        <source>It is a socket, not a plain file: the game does not read it, and leaves it as it is.</source>
        <translation>Es ist ein Socket, keine gewöhnliche Datei: Das Spiel liest ihn nicht und lässt ihn unverändert.</translation>
    </message>
    <message>
        <source>It is something else, not a plain file: the game does not read it, and leaves it as it is.</source>
        <translation>Es ist etwas anderes als eine gewöhnliche Datei: Das Spiel liest es nicht und lässt es unverändert.</translation>
    </message>
    <message>
        <source>It is longer than the game reads (%1 bytes at most): the game reads none of it, and leaves it as it is.</source>
        <translation>Die Datei ist länger, als das Spiel liest (höchstens %L1 Byte): Das Spiel liest nichts davon und lässt sie unverändert.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Die Datei %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1 leads out of the folder of players and saved solutions, through a link, to %2: the game writes nothing there, and leaves the link as it is.</source>
        <translation>%1 führt über eine Verknüpfung aus dem Ordner für Spieler und gespeicherte Lösungen hinaus, nach %2: Das Spiel schreibt dort nichts und lässt die Verknüpfung unverändert.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Another copy of the game is changing the files in
%1
Please try again in a moment.</source>
        <translation>Eine andere Instanz des Spiels ändert gerade die Dateien in
%1
Bitte versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The files in
%1
cannot be changed: the folder cannot be locked.</source>
        <translation>Die Dateien in
%1
können nicht geändert werden: Der Ordner lässt sich nicht sperren.</translation>
    </message>
    <message>
        <source>The files in
%1
cannot be changed: the folder cannot be locked:
%2</source>
        <translation>Die Dateien in
%1
können nicht geändert werden: Der Ordner lässt sich nicht sperren:
%2</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Error: cannot create the folder for players and saved solutions:
%1
Solutions will not be saved.</source>
        <translation>Fehler: Der Ordner für Spieler und gespeicherte Lösungen kann nicht angelegt werden:
%1
Lösungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Error: the players list and the saved solutions cannot be changed now:
%1</source>
        <translation>Fehler: Die Spielerliste und die gespeicherten Lösungen können gerade nicht geändert werden:
%1</translation>
    </message>
    <message>
        <source>Error: cannot write the players list:
%1
%2</source>
        <translation>Fehler: Die Spielerliste kann nicht geschrieben werden:
%1
%2</translation>
    </message>
    <message>
        <source>Error: the players list cannot be read:
%1
%2
Only the default player can play now.</source>
        <translation>Fehler: Die Spielerliste kann nicht gelesen werden:
%1
%2
Jetzt kann nur der Standardspieler spielen.</translation>
    </message>
    <message>
        <source>Error: cannot create the file of saved solutions:
%1
%2</source>
        <translation>Fehler: Die Datei für gespeicherte Lösungen kann nicht angelegt werden:
%1
%2</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>is a pipe, not a plain file</source>
        <extracomment>What is wrong with a file, after &quot;Its file &quot; or &quot;Your journal of solves &quot;</extracomment>
        <translation>ist eine Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is a folder, not a plain file</source>
        <translation>ist ein Ordner, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is a device, not a plain file</source>
        <translation>ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is a socket, not a plain file</source>
        <translation>ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is longer than %1 can be (%2 bytes)</source>
        <translation>ist länger, als %1 sein darf (%L2 Byte)</translation>
    </message>
    <message>
        <source>could not be read (%1)</source>
        <translation>konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
</context>
<context>
    <name>HelpBox</name>
    <message>
        <source>How to play Tessaloop</source>
        <translation>So spielst du Tessaloop</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The rule.&lt;/b&gt; Put all thirteen pieces on the board&apos;s thirteen slots so that every corner point where slots meet holds exactly one spike. Two spikes that meet are marked with a red ring.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Die Regel.&lt;/b&gt; Lege alle dreizehn Teile so auf die dreizehn Felder des Bretts, dass an jedem Eckpunkt, an dem Felder zusammentreffen, genau eine Spitze sitzt. Zwei Spitzen, die aufeinandertreffen, werden mit einem roten Ring markiert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;With the pointer.&lt;/b&gt; Press a piece near its middle and drag it onto a slot: it glides into place. Press it near its rim and sweep round to turn it. &lt;i&gt;Flip&lt;/i&gt; mirrors the piece you touched last. A piece let go on a slot that holds another sends that one back to the tray.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Mit der Maus.&lt;/b&gt; Fasse ein Teil nahe der Mitte an und ziehe es auf ein Feld: Es gleitet an seinen Platz. Fasse es nahe am Rand an und ziehe im Kreis, um es zu drehen. &lt;i&gt;Spiegeln&lt;/i&gt; spiegelt das zuletzt berührte Teil. Lässt du ein Teil auf einem belegten Feld los, kommt das Teil, das dort lag, zurück in die Ablage.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;With the keys.&lt;/b&gt; %1 and %2 choose a piece. The digits choose a slot: 1 to 9, 0 for 10, and 1 followed by 1, 2 or 3 for 11, 12 and 13; %3 puts the piece there. R and L turn it a sixth to the right or the left, F flips it, %4 sends it back to the tray. While you hold a piece with the pointer, F, R and L flip and turn it in your hand, and %5 puts it back where it lay.&lt;/p&gt;</source>
        <extracomment>%1 and %2 are the keys Tab and Shift+Tab, %3 Return, %4 Home, %5 Ctrl+Z, as the keyboard names them</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Mit der Tastatur.&lt;/b&gt; %1 und %2 wählen ein Teil. Die Ziffern wählen ein Feld: 1 bis 9, 0 für 10, und 1 gefolgt von 1, 2 oder 3 für 11, 12 und 13; %3 legt das Teil dorthin. R und L drehen es um ein Sechstel nach rechts oder links, F spiegelt es, %4 legt es zurück in die Ablage. Während du ein Teil mit der Maus hältst, spiegelt F es in deiner Hand, R und L drehen es dort, und %5 legt es zurück, wo es lag.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;More keys.&lt;/b&gt; H takes one step toward the nearest solved board. C opens your collection: every solution, those you have found as pictures. %1 undoes a move, %2 or %3 makes it again. D shows or hides the diagnostics. %4 opens this help.&lt;/p&gt;</source>
        <extracomment>%1 is the key Ctrl+Z, %2 and %3 Ctrl+Shift+Z and Ctrl+Y, %4 F1, as the keyboard names them</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Weitere Tasten.&lt;/b&gt; H geht einen Schritt auf das nächstgelegene gelöste Brett zu. C öffnet deine Sammlung: alle Lösungen, die gefundenen als Bilder. %1 macht einen Zug rückgängig, %2 oder %3 wiederholt ihn. D blendet die Diagnose ein oder aus. %4 öffnet diese Hilfe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Your collection.&lt;/b&gt; %1 or a double-click lays the chosen board out on the board in play; %2 copies its picture, and &lt;i&gt;Save picture…&lt;/i&gt; saves it as a file.&lt;/p&gt;</source>
        <extracomment>%1 is the key Return, %2 Ctrl+C, as the keyboard names them</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Deine Sammlung.&lt;/b&gt; %1 oder ein Doppelklick legt das gewählte Brett zum Weiterspielen aus; %2 kopiert sein Bild, und &lt;i&gt;Bild speichern …&lt;/i&gt; speichert es als Datei.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Your solves.&lt;/b&gt; A board solved from the empty board is timed, only while the window is active, and the time and the moves are shown beside the board. A solve the hint helped says how many hints it took (“Solved in 1 min 5 s, 21 moves, 4 hints”) and never counts as your best.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Deine Partien.&lt;/b&gt; Löst du ein Brett vom leeren Brett an, wird die Zeit gemessen, nur solange das Fenster aktiv ist; Zeit und Züge stehen dann neben dem Brett. Hast du dabei Tipps genommen, steht dabei, wie viele („Gelöst in 1 min 5 s, 21 Züge, 4 Tipps“), und die Partie zählt nie als deine Bestzeit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Your solutions.&lt;/b&gt; A solved board is saved for the player chosen at the top. &lt;i&gt;Show saved solutions&lt;/i&gt; replays them, one a second: %1 pauses, %2 pauses and goes on, %3 or %4 steps back, %5 or %6 steps on.&lt;/p&gt;</source>
        <extracomment>%1 is the key Esc, %2 Space, %3 Left, %4 Page Up, %5 Right, %6 Page Down, as the keyboard names them</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Deine Lösungen.&lt;/b&gt; Jedes gelöste Brett wird für den oben gewählten Spieler gespeichert. &lt;i&gt;Lösungen zeigen&lt;/i&gt; führt sie vor, eine pro Sekunde: %1 hält an, %2 hält an oder setzt fort, %3 oder %4 geht zurück, %5 oder %6 geht weiter.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>To begin, drag a piece from the tray onto a slot; ? or %1 tells how to play.</source>
        <extracomment>The first screen&apos;s line for a player who has found nothing yet; %1 is the key F1</extracomment>
        <translation>Ziehe ein Teil aus der Ablage auf ein Feld; ? oder %1 erklärt das Spiel.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Your files.&lt;/b&gt; The players and their saved solutions are kept in&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;and the board each player left and the journal of their solves in its hidden folder &lt;tt&gt;.boards&lt;/tt&gt;.&lt;/p&gt;</source>
        <extracomment>%1 is the data folder</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Deine Dateien.&lt;/b&gt; Die Spieler und ihre gespeicherten Lösungen liegen in&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;und das zuletzt gespielte Brett jedes Spielers samt seinem Spielprotokoll in dessen verborgenem Ordner &lt;tt&gt;.boards&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Tessaloop</source>
        <translation>Über Tessaloop</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Every control by keys.&lt;/b&gt; From the last piece, %1 goes on to the player list and the buttons, in the order they read, and from the last button back to the first piece; %2 goes the other way round. %3 or %4 jumps between the board and the controls. The control the keys use has a white frame: %5 or %6 presses it, or opens the player list, where the arrows choose a player. %7 starts a new game; S starts and stops the slideshow, in which %5 still pauses. While you type a player&apos;s name, %1 leaves the box and %8 gives up adding or deleting.&lt;/p&gt;</source>
        <extracomment>%1 is the key Tab, %2 Shift+Tab, %3 F6, %4 Ctrl+Tab, %5 Space, %6 Return, %7 Ctrl+N, %8 Esc, as the keyboard names them</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Alle Bedienelemente mit der Tastatur.&lt;/b&gt; Vom letzten Teil aus geht %1 weiter zur Spielerliste und zu den Knöpfen, in der Reihenfolge, in der man sie liest, und vom letzten Knopf zurück zum ersten Teil; %2 geht den umgekehrten Weg. %3 oder %4 springt zwischen dem Brett und den Bedienelementen. Das Bedienelement, das die Tastatur gerade bedient, hat einen weißen Rahmen: %5 oder %6 drückt es oder öffnet die Spielerliste, in der die Pfeiltasten einen Spieler wählen. %7 beginnt ein neues Spiel; S startet und beendet die Diashow, in der %5 weiterhin anhält. Während du den Namen eines Spielers eintippst, verlässt %1 die Namenseingabe, und %8 bricht das Hinzufügen oder Löschen ab.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The solve could not be recorded in your journal %1: %2</source>
        <translation>Die Partie konnte nicht in dein Spielprotokoll %1 eingetragen werden: %2</translation>
    </message>
    <message>
        <source>its stamp or counts are not ones the game makes.</source>
        <extracomment>The end of &quot;The solve could not be recorded in your journal &lt;file&gt;: &quot;</extracomment>
        <translation>Ihr Zeitstempel oder ihre Zählwerte stammen nicht vom Spiel.</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is not a journal this version of the game can read</source>
        <translation>ist kein Spielprotokoll, das diese Version des Spiels lesen kann</translation>
    </message>
    <message>
        <source>it %1, and could not be put aside.</source>
        <translation>Es %1 und konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>Your journal of solves %1; it is kept as %2, and a new one is begun.</source>
        <translation>Dein Spielprotokoll %1; es wird als %2 aufbewahrt, und ein neues wird begonnen.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 Zug</translation>
    </message>
    <message numerus="yes">
        <source>%1 moves</source>
        <translation>
            <numerusform>%1 Zug</numerusform>
            <numerusform>%1 Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The time a solve took, and its moves: &quot;3 min 12 s, 41 moves&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Solved in %1 — a new best</source>
        <translation>Gelöst in %1 — neuer Rekord</translation>
    </message>
    <message>
        <source>Solved in %1 — your best: %2</source>
        <translation>Gelöst in %1 — deine Bestzeit: %2</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Gelöst in %1</translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation>1 Tipp</translation>
    </message>
    <message numerus="yes">
        <source>%1 hints</source>
        <translation>
            <numerusform>%1 Tipp</numerusform>
            <numerusform>%1 Tipps</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>The time a solve took, its moves, and how many of them the hint played: &quot;1 min 5 s, 21 moves, 4 hints&quot;</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>Knowledge</name>
    <message>
        <source>Just saved: %1</source>
        <translation>Soeben gespeichert: %1</translation>
    </message>
    <message>
        <source>Your progress cannot be counted from
%1
%2</source>
        <translation>Dein Fortschritt kann nicht gezählt werden aus
%1
%2</translation>
    </message>
</context>
<context>
    <name>PieceViews</name>
    <message>
        <source>The picture PART%1 of the game could not be loaded: its piece cannot be shown.</source>
        <translation>Das Bild PART%1 des Spiels konnte nicht geladen werden: Das zugehörige Teil kann nicht gezeigt werden.</translation>
    </message>
</context>
<context>
    <name>PlaySession</name>
    <message>
        <source>Congratulations. You have solved the puzzle.</source>
        <translation>Glückwunsch! Du hast das Rätsel gelöst.</translation>
    </message>
    <message>
        <source>The solution could not be saved in
%1
%2</source>
        <translation>Die Lösung konnte nicht in dieser Datei gespeichert werden:
%1
%2</translation>
    </message>
    <message>
        <source>The solve of %1 is saved now in
%2</source>
        <translation>Die Lösung von %1 ist jetzt gespeichert in
%2</translation>
    </message>
    <message>
        <source>It is kept, and will be saved as soon as it can be.</source>
        <translation>Sie wird aufbewahrt und gespeichert, sobald es geht.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Add new player</source>
        <translation>Neuen Spieler hinzufügen</translation>
    </message>
    <message>
        <source>Delete player</source>
        <translation>Spieler löschen</translation>
    </message>
    <message>
        <source>The folder for players and saved solutions is not available.</source>
        <translation>Der Ordner für Spieler und gespeicherte Lösungen ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The players list could not be read:
%1
%2</source>
        <translation>Die Spielerliste konnte nicht gelesen werden:
%1
%2</translation>
    </message>
    <message>
        <source>The players list could not be saved:
%1
%2</source>
        <translation>Die Spielerliste konnte nicht gespeichert werden:
%1
%2</translation>
    </message>
    <message>
        <source>Something other than a file is in its place.</source>
        <translation>An ihrer Stelle liegt etwas anderes als eine Datei.</translation>
    </message>
    <message>
        <source>Player name %1 is reserved by the game.
Please choose another name.</source>
        <translation>Der Spielername %1 ist für das Spiel reserviert.
Bitte wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>Player with %1 name already exists.
Please choose another name or delete old %1 player.</source>
        <translation>Einen Spieler namens %1 gibt es schon.
Bitte wähle einen anderen Namen oder lösche den bisherigen Spieler %1.</translation>
    </message>
    <message>
        <source>The file for player %1 cannot be made:
%2
%3</source>
        <translation>Die Datei für den Spieler %1 kann nicht angelegt werden:
%2
%3</translation>
    </message>
    <message>
        <source>Unable to delete player with name %1.
%1 was not found.
Hint: please write the name case-sensitive.</source>
        <translation>Der Spieler %1 kann nicht gelöscht werden.
%1 wurde nicht gefunden.
Tipp: Achte auf Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <source>Player %1 deleted.</source>
        <translation>Spieler %1 gelöscht.</translation>
    </message>
    <message>
        <source>The player&apos;s saved solutions are kept in %1</source>
        <translation>Die gespeicherten Lösungen des Spielers werden in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The player&apos;s saved solutions stay in %1</source>
        <translation>Die gespeicherten Lösungen des Spielers bleiben in %1.</translation>
    </message>
    <message>
        <source>The player&apos;s board in play is kept in %1</source>
        <translation>Das laufende Brett des Spielers wird in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The player&apos;s board in play stays in %1</source>
        <translation>Das laufende Brett des Spielers bleibt in %1.</translation>
    </message>
    <message>
        <source>The player&apos;s journal of solves is kept in %1</source>
        <translation>Das Spielprotokoll des Spielers wird in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The player&apos;s journal of solves stays in %1</source>
        <translation>Das Spielprotokoll des Spielers bleibt in %1.</translation>
    </message>
    <message>
        <source>Player name %1 is too long.
A name may be up to %2 plain letters, digits or spaces long; other characters count as two to four.
Please choose a shorter name.</source>
        <translation>Der Spielername %1 ist zu lang.
Ein Name darf bis zu %2 einfache Buchstaben, Ziffern oder Leerzeichen lang sein; andere Zeichen zählen doppelt bis vierfach.
Bitte wähle einen kürzeren Namen.</translation>
    </message>
</context>
<context>
    <name>PlayersPanel</name>
    <message>
        <source>Error: file not found:
%1</source>
        <translation>Fehler: Datei nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>%1
The choice of player will not be remembered.</source>
        <translation>%1
Das Spiel merkt sich die Spielerauswahl nicht.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Found %1 of %2 solutions (%3 of %4 boards)</source>
        <translation>%L1 von %L2 Lösungen gefunden (%L3 von %L4 Brettern)</translation>
    </message>
    <message>
        <source>a new solution</source>
        <extracomment>What a solve added, after &quot;Just saved: &quot;</extracomment>
        <translation>eine neue Lösung</translation>
    </message>
    <message>
        <source>a new board, the mirror image of one you had</source>
        <translation>ein neues Brett (ein gefundenes, gespiegelt)</translation>
    </message>
    <message>
        <source>a new board, the half turn of one you had</source>
        <translation>ein neues Brett (ein gefundenes, um 180° gedreht)</translation>
    </message>
    <message>
        <source>a board you had, written another way</source>
        <translation>ein schon gefundenes Brett, anders notiert</translation>
    </message>
    <message>
        <source>No solution contains this board</source>
        <translation>Keine Lösung enthält dieses Brett</translation>
    </message>
    <message>
        <source>1 board still possible</source>
        <translation>1 Brett noch möglich</translation>
    </message>
    <message numerus="yes">
        <source>%1 boards still possible</source>
        <translation>
            <numerusform>%1 Brett noch möglich</numerusform>
            <numerusform>%1 Bretter noch möglich</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>%1’s solutions</source>
        <extracomment>The slideshow&apos;s title: the player&apos;s name and their solutions</extracomment>
        <translation>Lösungen von %1</translation>
    </message>
    <message>
        <source>%1 from %2 (total 1641 variants of solution exists)</source>
        <translation>%1 von %2 (insgesamt gibt es 1641 Lösungsvarianten)</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>Datum unbekannt</translation>
    </message>
    <message>
        <source>It holds more lines than the game reads (%1 at most): the game reads none of it, and leaves it as it is.</source>
        <translation>Die Datei hat mehr Zeilen, als das Spiel liest (höchstens %L1): Das Spiel liest nichts davon und lässt sie unverändert.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd   HH:mm</source>
        <extracomment>How the date and time of a solve are shown, in Qt&apos;s date format letters: yyyy the year, MM the month, dd the day, HH the hour (00 to 23), mm the minute</extracomment>
        <translation>dd.MM.yyyy, HH:mm</translation>
    </message>
</context>
<context>
    <name>SlideshowScreen</name>
    <message>
        <source>Show saved solutions</source>
        <translation>Lösungen zeigen</translation>
    </message>
    <message>
        <source>Stop slideshow</source>
        <translation>Diashow beenden</translation>
    </message>
    <message>
        <source>Error: puzzle saved solutions file not found.
%1</source>
        <translation>Fehler: Die Datei mit den gespeicherten Lösungen wurde nicht gefunden.
%1</translation>
    </message>
    <message>
        <source>The saved solutions could not be read:
%1
%2</source>
        <translation>Die gespeicherten Lösungen konnten nicht gelesen werden:
%1
%2</translation>
    </message>
</context>
<context>
    <name>Solutions</name>
    <message>
        <source>This solution already exists in saved file as #%1 solution
which was saved %2</source>
        <translation>Diese Lösung ist bereits als Lösung Nr. %1 gespeichert,
und zwar am %2.</translation>
    </message>
    <message>
        <source>Solution saved.</source>
        <translation>Lösung gespeichert.</translation>
    </message>
</context>
<context>
    <name>TPuzzleGameForm</name>
    <message>
        <source>Add player</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete player</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Show saved solutions</source>
        <translation>Lösungen zeigen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Take one step toward the solved board nearest to yours (H)</source>
        <translation>Einen Schritt auf das gelöste Brett zugehen, das deinem am nächsten ist (H)</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Every solution of the puzzle: those you have found, as pictures (C)</source>
        <translation>Alle Lösungen des Rätsels, die gefundenen als Bilder (C)</translation>
    </message>
    <message>
        <source>A board, its two mirror images and its half turn count as one solution; every distinct board counts once among the boards.</source>
        <translation>Ein Brett, seine beiden Spiegelbilder und seine Drehung um 180° zählen als eine Lösung; bei den Brettern zählt jedes verschiedene Brett einmal.</translation>
    </message>
    <message>
        <source>Mirror the piece you touched last (F)</source>
        <translation>Das zuletzt berührte Teil spiegeln (F)</translation>
    </message>
    <message>
        <source>Choose the player whose solutions are saved, or add or delete one</source>
        <translation>Den Spieler wählen, dessen Lösungen gespeichert werden, oder einen hinzufügen oder löschen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>How many solved boards the board in play can still become</source>
        <translation>Wie viele gelöste Bretter aus dem laufenden Brett noch werden können</translation>
    </message>
    <message>
        <source>The congratulation on a solved board, and the slideshow&apos;s titles</source>
        <translation>Der Glückwunsch zu einem gelösten Brett und die Titel der Diashow</translation>
    </message>
    <message>
        <source>When the board shown was solved</source>
        <translation>Wann das gezeigte Brett gelöst wurde</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Take back the last move (%1)</source>
        <translation>Den letzten Zug rückgängig machen (%1)</translation>
    </message>
    <message>
        <source>Make the move taken back again (%1 or %2)</source>
        <translation>Den rückgängig gemachten Zug wiederholen (%1 oder %2)</translation>
    </message>
    <message>
        <source>How to play (%1)</source>
        <translation>Spielanleitung (%1)</translation>
    </message>
    <message>
        <source>Add or delete the player named in the box (%1)</source>
        <translation>Den eingetragenen Spieler hinzufügen oder löschen (%1)</translation>
    </message>
    <message>
        <source>The name of the player to add or delete (%1)</source>
        <translation>Der Name des Spielers, der hinzugefügt oder gelöscht werden soll (%1)</translation>
    </message>
    <message>
        <source>Replay your saved solutions, one a second; press again to stop (S)</source>
        <translation>Deine gespeicherten Lösungen vorführen, eine pro Sekunde; zum Beenden erneut drücken (S)</translation>
    </message>
    <message>
        <source>Send every piece back to the tray (%1)</source>
        <translation>Alle Teile zurück in die Ablage legen (%1)</translation>
    </message>
</context>
</TS>
