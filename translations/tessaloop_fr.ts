<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;Tessaloop %1&lt;/h3&gt;&lt;p&gt;A puzzle of thirteen spiked hexagons.&lt;/p&gt;&lt;p&gt;By the Tessaloop developers.&lt;/p&gt;&lt;p&gt;Tessaloop is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later): you may share and change it under its terms, below. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Running on Qt %2.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessaloop %1&lt;/h3&gt;&lt;p&gt;Un puzzle de treize hexagones à pointes.&lt;/p&gt;&lt;p&gt;Par les développeurs de Tessaloop.&lt;/p&gt;&lt;p&gt;Tessaloop est un logiciel libre sous la licence publique générale GNU, version 3 ou toute version ultérieure (GPL-3.0-or-later) : vous pouvez le partager et le modifier selon ses termes, ci-dessous. Il est fourni sans aucune garantie.&lt;/p&gt;&lt;p&gt;Fonctionne avec Qt %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Tessaloop</source>
        <translation>À propos de Tessaloop</translation>
    </message>
</context>
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Clash</source>
        <translation>Collision</translation>
    </message>
    <message>
        <source>Piece %1</source>
        <translation>Pièce %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>one sentence, then the next</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Résolu.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 slots filled.</source>
        <translation>
            <numerusform>%n case remplie sur %1.</numerusform>
            <numerusform>%n cases remplies sur %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>Empty.</source>
        <translation>Vide.</translation>
    </message>
    <message>
        <source>Top row: slots 1 to 4, each between two slots of the middle row</source>
        <translation>Rangée du haut&#xa0;: cases 1 à 4, chacune entre deux cases de la rangée du milieu</translation>
    </message>
    <message>
        <source>Middle row: slots 5 to 9</source>
        <translation>Rangée du milieu&#xa0;: cases 5 à 9</translation>
    </message>
    <message>
        <source>Bottom row: slots 10 to 13, each between two slots of the middle row</source>
        <translation>Rangée du bas&#xa0;: cases 10 à 13, chacune entre deux cases de la rangée du milieu</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a line said as a sentence</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list: all but the last, then the last</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list: the first items, then one more</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no spikes</source>
        <translation>aucune pointe</translation>
    </message>
    <message>
        <source>spikes at every corner</source>
        <translation>des pointes à chaque coin</translation>
    </message>
    <message>
        <source>a spike at %1</source>
        <translation>une pointe %1</translation>
    </message>
    <message>
        <source>spikes at %1</source>
        <translation>des pointes %1</translation>
    </message>
    <message>
        <source>Spikes meet between slot %1, %2, and slot %3, %4.</source>
        <translation>Des pointes se rencontrent entre la case %1, %2, et la case %3, %4.</translation>
    </message>
    <message>
        <source>top</source>
        <comment>a corner</comment>
        <translation>en haut</translation>
    </message>
    <message>
        <source>upper right</source>
        <comment>a corner</comment>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>lower right</source>
        <comment>a corner</comment>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>bottom</source>
        <comment>a corner</comment>
        <translation>en bas</translation>
    </message>
    <message>
        <source>lower left</source>
        <comment>a corner</comment>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>upper left</source>
        <comment>a corner</comment>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>in slot %1, turned %2 degrees, mirrored</source>
        <translation>dans la case %1, tournée de %2 degrés, retournée</translation>
    </message>
    <message>
        <source>in slot %1, turned %2 degrees</source>
        <translation>dans la case %1, tournée de %2 degrés</translation>
    </message>
    <message>
        <source>in slot %1, mirrored</source>
        <translation>dans la case %1, retournée</translation>
    </message>
    <message>
        <source>in slot %1</source>
        <translation>dans la case %1</translation>
    </message>
    <message>
        <source>in the tray, turned %1 degrees, mirrored</source>
        <translation>dans la réserve, tournée de %1 degrés, retournée</translation>
    </message>
    <message>
        <source>in the tray, turned %1 degrees</source>
        <translation>dans la réserve, tournée de %1 degrés</translation>
    </message>
    <message>
        <source>in the tray, mirrored</source>
        <translation>dans la réserve, retournée</translation>
    </message>
    <message>
        <source>in the tray</source>
        <translation>dans la réserve</translation>
    </message>
    <message>
        <source>not in a slot, turned %1 degrees, mirrored</source>
        <translation>hors des cases, tournée de %1 degrés, retournée</translation>
    </message>
    <message>
        <source>not in a slot, turned %1 degrees</source>
        <translation>hors des cases, tournée de %1 degrés</translation>
    </message>
    <message>
        <source>not in a slot, mirrored</source>
        <translation>hors des cases, retournée</translation>
    </message>
    <message>
        <source>not in a slot</source>
        <translation>hors des cases</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>how a piece lies, then its spiked corners</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Holds piece %1: %2.</source>
        <translation>Contient la pièce %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>case %1, vide</translation>
    </message>
    <message>
        <source>slot %1, a spike</source>
        <translation>case %1, une pointe</translation>
    </message>
    <message>
        <source>slot %1, no spike</source>
        <translation>case %1, sans pointe</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>a corner of the slot, then what the neighbours show there</comment>
        <translation>%1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a piece&apos;s name, then how it lies</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Row %1, column %2.</source>
        <comment>a slot&apos;s place in the board&apos;s table</comment>
        <translation>Rangée %1, colonne %2.</translation>
    </message>
    <message>
        <source>Player: %1.</source>
        <translation>Joueur&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>BoardFile</name>
    <message>
        <source>a board file</source>
        <translation>un fichier de plateau</translation>
    </message>
    <message>
        <source>is not a board file this version of the game can read</source>
        <translation>n’est pas un fichier de plateau que cette version du jeu sait lire</translation>
    </message>
    <message>
        <source>The board you were playing could not be brought back, so a fresh board is shown. Its file %1; it stays where it was, as %2.</source>
        <translation>Le plateau sur lequel vous jouiez n’a pas pu être restauré&#xa0;: un nouveau plateau est affiché. Son fichier %1&#xa0;; il reste où il était, sous %2.</translation>
    </message>
    <message>
        <source>The board you were playing could not be brought back, so a fresh board is shown. Its file %1; it is kept as %2.</source>
        <translation>Le plateau sur lequel vous jouiez n’a pas pu être restauré&#xa0;: un nouveau plateau est affiché. Son fichier %1&#xa0;; il est conservé sous %2.</translation>
    </message>
    <message>
        <source>The board in play could not be kept in %1: %2</source>
        <translation>Le plateau en cours n’a pas pu être conservé dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>there is no board in play to keep.</source>
        <translation>il n’y a aucun plateau en cours à conserver.</translation>
    </message>
    <message>
        <source>a board&apos;s stamp is not one the game makes.</source>
        <translation>l’horodatage d’un plateau n’est pas de ceux que produit le jeu.</translation>
    </message>
    <message>
        <source>a board of its history is not one the game can show.</source>
        <translation>un plateau de son historique ne peut pas être affiché par le jeu.</translation>
    </message>
</context>
<context>
    <name>BoardKeeper</name>
    <message>
        <source>The solve of %1 is recorded in your journal now.</source>
        <translation>La résolution du %1 est maintenant inscrite dans votre journal.</translation>
    </message>
    <message>
        <source>It is kept, and will be added as soon as it can be.</source>
        <translation>Elle est gardée, et sera inscrite dès que possible.</translation>
    </message>
</context>
<context>
    <name>Collection</name>
    <message>
        <source>Solution %1, still to find</source>
        <translation>Solution %1, encore à trouver</translation>
    </message>
    <message>
        <source>Solution %1, found</source>
        <translation>Solution %1, trouvée</translation>
    </message>
    <message>
        <source>Solution %1, found %2</source>
        <translation>Solution %1, trouvée le %2</translation>
    </message>
</context>
<context>
    <name>CollectionWindow</name>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trouvées</translation>
    </message>
    <message>
        <source>Still to find</source>
        <translation>Encore à trouver</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Par numéro</translation>
    </message>
    <message>
        <source>By date found</source>
        <translation>Par date de découverte</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Save the chosen board&apos;s picture as a PNG file</source>
        <translation>Enregistrer l’image du plateau choisi dans un fichier PNG</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Collection — %1</source>
        <translation>Collection — %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%L1 sur %L2</translation>
    </message>
    <message>
        <source>Counting…</source>
        <translation>Calcul en cours…</translation>
    </message>
    <message>
        <source>The picture of solution %1 is copied.</source>
        <translation>L’image de la solution %1 est copiée.</translation>
    </message>
    <message>
        <source>Choose a board you have found to save its picture.</source>
        <translation>Choisissez un plateau que vous avez trouvé pour enregistrer son image.</translation>
    </message>
    <message>
        <source>Tessaloop solution %1.png</source>
        <translation>Solution Tessaloop %1.png</translation>
    </message>
    <message>
        <source>the picture could not be made.</source>
        <translation>l’image n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>The picture of solution %1 is saved as %2.</source>
        <translation>L’image de la solution %1 est enregistrée sous %2.</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>L’image n’a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>It is a pipe, not a plain file: the game does not read it, and leaves it as it is.</source>
        <translation>C’est un tube nommé, pas un fichier ordinaire&#xa0;: le jeu ne le lit pas et le laisse tel quel.</translation>
    </message>
    <message>
        <source>It is a folder, not a plain file: the game does not read it, and leaves it as it is.</source>
        <translation>C’est un dossier, pas un fichier ordinaire&#xa0;: le jeu ne le lit pas et le laisse tel quel.</translation>
    </message>
    <message>
        <source>It is a device, not a plain file: the game does not read it, and leaves it as it is.</source>
        <translation>C’est un périphérique, pas un fichier ordinaire&#xa0;: le jeu ne le lit pas et le laisse tel quel.</translation>
    </message>
    <message>
        <source>It is a socket, not a plain file: the game does not read it, and leaves it as it is.</source>
        <translation>C’est un socket, pas un fichier ordinaire&#xa0;: le jeu ne le lit pas et le laisse tel quel.</translation>
    </message>
    <message>
        <source>It is something else, not a plain file: the game does not read it, and leaves it as it is.</source>
        <translation>C’est autre chose qu’un fichier ordinaire&#xa0;: le jeu ne le lit pas et le laisse tel quel.</translation>
    </message>
    <message>
        <source>It is longer than the game reads (%1 bytes at most): the game reads none of it, and leaves it as it is.</source>
        <translation>Il est plus long que ce que le jeu lit (%L1 octets au plus)&#xa0;: le jeu n’en lit rien et le laisse tel quel.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Le fichier %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>%1 leads out of the folder of players and saved solutions, through a link, to %2: the game writes nothing there, and leaves the link as it is.</source>
        <translation>%1 mène hors du dossier des joueurs et des solutions enregistrées, par un lien, vers %2&#xa0;: le jeu n’y écrit rien et laisse le lien tel quel.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Another copy of the game is changing the files in
%1
Please try again in a moment.</source>
        <translation>Une autre instance du jeu est en train de modifier les fichiers de
%1
Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>The files in
%1
cannot be changed: the folder cannot be locked.</source>
        <translation>Les fichiers de
%1
ne peuvent pas être modifiés&#xa0;: le dossier ne peut pas être verrouillé.</translation>
    </message>
    <message>
        <source>The files in
%1
cannot be changed: the folder cannot be locked:
%2</source>
        <translation>Les fichiers de
%1
ne peuvent pas être modifiés&#xa0;: le dossier ne peut pas être verrouillé&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Error: cannot create the folder for players and saved solutions:
%1
Solutions will not be saved.</source>
        <translation>Erreur&#xa0;: impossible de créer le dossier des joueurs et des solutions enregistrées&#xa0;:
%1
Les solutions ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>Error: the players list and the saved solutions cannot be changed now:
%1</source>
        <translation>Erreur&#xa0;: la liste des joueurs et les solutions enregistrées ne peuvent pas être modifiées pour l’instant&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Error: cannot write the players list:
%1
%2</source>
        <translation>Erreur&#xa0;: impossible d’écrire la liste des joueurs&#xa0;:
%1
%2</translation>
    </message>
    <message>
        <source>Error: the players list cannot be read:
%1
%2
Only the default player can play now.</source>
        <translation>Erreur&#xa0;: la liste des joueurs ne peut pas être lue&#xa0;:
%1
%2
Seul le joueur par défaut peut jouer pour l’instant.</translation>
    </message>
    <message>
        <source>Error: cannot create the file of saved solutions:
%1
%2</source>
        <translation>Erreur&#xa0;: impossible de créer le fichier des solutions enregistrées&#xa0;:
%1
%2</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>is a pipe, not a plain file</source>
        <extracomment>What is wrong with a file, after &quot;Its file &quot; or &quot;Your journal of solves &quot;</extracomment>
        <translation>est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a folder, not a plain file</source>
        <translation>est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a device, not a plain file</source>
        <translation>est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a socket, not a plain file</source>
        <translation>est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is longer than %1 can be (%2 bytes)</source>
        <translation>est trop long pour %1 (%L2 octets)</translation>
    </message>
    <message>
        <source>could not be read (%1)</source>
        <translation>n’a pas pu être lu (%1)</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n’est pas un dossier.</translation>
    </message>
</context>
<context>
    <name>HelpBox</name>
    <message>
        <source>How to play Tessaloop</source>
        <translation>Comment jouer à Tessaloop</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The rule.&lt;/b&gt; Put all thirteen pieces on the board&apos;s thirteen slots so that every corner point where slots meet holds exactly one spike. Two spikes that meet are marked with a red ring.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;La règle.&lt;/b&gt; Placez les treize pièces sur les treize cases du plateau de sorte que chaque coin commun à plusieurs cases porte exactement une pointe. Deux pointes qui se rencontrent sont signalées par un anneau rouge.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;With the pointer.&lt;/b&gt; Press a piece near its middle and drag it onto a slot: it glides into place. Press it near its rim and sweep round to turn it. &lt;i&gt;Flip&lt;/i&gt; mirrors the piece you touched last. A piece let go on a slot that holds another sends that one back to the tray.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Avec la souris.&lt;/b&gt; Appuyez sur une pièce près de son centre et faites-la glisser sur une case&#xa0;: elle s’y met en place. Appuyez près de son bord et décrivez un cercle pour la tourner. &lt;i&gt;Retourner&lt;/i&gt; retourne la dernière pièce que vous avez touchée. Une pièce lâchée sur une case déjà occupée renvoie l’autre pièce dans la réserve.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;With the keys.&lt;/b&gt; %1 and %2 choose a piece. The digits choose a slot: 1 to 9, 0 for 10, and 1 followed by 1, 2 or 3 for 11, 12 and 13; %3 puts the piece there. R and L turn it a sixth to the right or the left, F flips it, %4 sends it back to the tray. While you hold a piece with the pointer, F, R and L flip and turn it in your hand, and %5 puts it back where it lay.&lt;/p&gt;</source>
        <extracomment>%1 and %2 are the keys Tab and Shift+Tab, %3 Return, %4 Home, %5 Ctrl+Z, as the keyboard names them</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Au clavier.&lt;/b&gt; %1 et %2 choisissent une pièce. Les chiffres choisissent une case&#xa0;: de 1 à 9, 0 pour 10, et 1 suivi de 1, 2 ou 3 pour 11, 12 et 13&#xa0;; %3 y place la pièce. R et L la tournent d’un sixième de tour vers la droite ou vers la gauche, F la retourne, %4 la renvoie dans la réserve. Pendant que vous tenez une pièce avec la souris, F, R et L la retournent et la tournent dans votre main, et %5 la remet là où elle était.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;More keys.&lt;/b&gt; H takes one step toward the nearest solved board. C opens your collection: every solution, those you have found as pictures. %1 undoes a move, %2 or %3 makes it again. D shows or hides the diagnostics. %4 opens this help.&lt;/p&gt;</source>
        <extracomment>%1 is the key Ctrl+Z, %2 and %3 Ctrl+Shift+Z and Ctrl+Y, %4 F1, as the keyboard names them</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Autres touches.&lt;/b&gt; H fait un pas vers le plateau résolu le plus proche. C ouvre votre collection&#xa0;: toutes les solutions, avec en images celles que vous avez trouvées. %1 annule un coup, %2 ou %3 le rétablit. D affiche ou masque les diagnostics. %4 ouvre cette aide.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Your collection.&lt;/b&gt; %1 or a double-click lays the chosen board out on the board in play; %2 copies its picture, and &lt;i&gt;Save picture…&lt;/i&gt; saves it as a file.&lt;/p&gt;</source>
        <extracomment>%1 is the key Return, %2 Ctrl+C, as the keyboard names them</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Votre collection.&lt;/b&gt; %1 ou un double-clic dispose le plateau choisi pour y jouer&#xa0;; %2 copie son image, et &lt;i&gt;Enregistrer l’image…&lt;/i&gt; l’enregistre dans un fichier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Your solves.&lt;/b&gt; A board solved from the empty board is timed, only while the window is active, and the time and the moves are shown beside the board. A solve the hint helped says how many hints it took (“Solved in 1 min 5 s, 21 moves, 4 hints”) and never counts as your best.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Vos résolutions.&lt;/b&gt; Un plateau résolu à partir du plateau vide est chronométré, seulement tant que la fenêtre est active, et le temps et les coups s’affichent à côté du plateau. Une résolution aidée par des indices dit combien elle en a pris («&#xa0;Résolu en 1&#xa0;min 5&#xa0;s, 21 coups, 4 indices&#xa0;») et ne compte jamais comme votre record.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Your solutions.&lt;/b&gt; A solved board is saved for the player chosen at the top. &lt;i&gt;Show saved solutions&lt;/i&gt; replays them, one a second: %1 pauses, %2 pauses and goes on, %3 or %4 steps back, %5 or %6 steps on.&lt;/p&gt;</source>
        <extracomment>%1 is the key Esc, %2 Space, %3 Left, %4 Page Up, %5 Right, %6 Page Down, as the keyboard names them</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Vos solutions.&lt;/b&gt; Chaque plateau résolu est enregistré pour le joueur choisi en haut. &lt;i&gt;Revoir vos solutions&lt;/i&gt; les rejoue, une par seconde&#xa0;: %1 met en pause, %2 met en pause ou reprend, %3 ou %4 revient en arrière, %5 ou %6 avance.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>To begin, drag a piece from the tray onto a slot; ? or %1 tells how to play.</source>
        <extracomment>The first screen&apos;s line for a player who has found nothing yet; %1 is the key F1</extracomment>
        <translation>Glissez une pièce de la réserve sur une case&#xa0;; ? ou %1 explique le jeu.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Your files.&lt;/b&gt; The players and their saved solutions are kept in&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;and the board each player left and the journal of their solves in its hidden folder &lt;tt&gt;.boards&lt;/tt&gt;.&lt;/p&gt;</source>
        <extracomment>%1 is the data folder</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Vos fichiers.&lt;/b&gt; Les joueurs et leurs solutions enregistrées sont conservés dans&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;et le plateau que chaque joueur a laissé ainsi que le journal de ses résolutions, dans son dossier caché &lt;tt&gt;.boards&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Tessaloop</source>
        <translation>À propos de Tessaloop</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Every control by keys.&lt;/b&gt; From the last piece, %1 goes on to the player list and the buttons, in the order they read, and from the last button back to the first piece; %2 goes the other way round. %3 or %4 jumps between the board and the controls. The control the keys use has a white frame: %5 or %6 presses it, or opens the player list, where the arrows choose a player. %7 starts a new game; S starts and stops the slideshow, in which %5 still pauses. While you type a player&apos;s name, %1 leaves the box and %8 gives up adding or deleting.&lt;/p&gt;</source>
        <extracomment>%1 is the key Tab, %2 Shift+Tab, %3 F6, %4 Ctrl+Tab, %5 Space, %6 Return, %7 Ctrl+N, %8 Esc, as the keyboard names them</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Toutes les commandes au clavier.&lt;/b&gt; Depuis la dernière pièce, %1 passe à la liste des joueurs et aux boutons, dans l’ordre de lecture, et du dernier bouton revient à la première pièce&#xa0;; %2 fait le chemin inverse. %3 ou %4 passe du plateau aux commandes et inversement. La commande qu’utilise le clavier porte un cadre blanc&#xa0;: %5 ou %6 l’actionne, ou ouvre la liste des joueurs, où les flèches choisissent un joueur. %7 commence une nouvelle partie&#xa0;; S lance et arrête le diaporama, où %5 met toujours en pause. Pendant que vous tapez le nom d’un joueur, %1 quitte la zone de saisie et %8 renonce à l’ajout ou à la suppression.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The solve could not be recorded in your journal %1: %2</source>
        <translation>La résolution n’a pas pu être inscrite dans votre journal %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>its stamp or counts are not ones the game makes.</source>
        <extracomment>The end of &quot;The solve could not be recorded in your journal &lt;file&gt;: &quot;</extracomment>
        <translation>son horodatage ou ses compteurs ne sont pas de ceux que produit le jeu.</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is not a journal this version of the game can read</source>
        <translation>n’est pas un journal que cette version du jeu sait lire</translation>
    </message>
    <message>
        <source>it %1, and could not be put aside.</source>
        <translation>il %1 et n’a pas pu être mis de côté.</translation>
    </message>
    <message>
        <source>Your journal of solves %1; it is kept as %2, and a new one is begun.</source>
        <translation>Votre journal des résolutions %1&#xa0;; il est conservé sous %2 et un nouveau journal est commencé.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hours</comment>
        <translation>%1&#xa0;h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutes</comment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>seconds</comment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>1 move</source>
        <translation>1 coup</translation>
    </message>
    <message numerus="yes">
        <source>%1 moves</source>
        <translation>
            <numerusform>%1 coup</numerusform>
            <numerusform>%1 coups</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The time a solve took, and its moves: &quot;3 min 12 s, 41 moves&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Solved in %1 — a new best</source>
        <translation>Résolu en %1 — nouveau record</translation>
    </message>
    <message>
        <source>Solved in %1 — your best: %2</source>
        <translation>Résolu en %1 — votre record&#xa0;: %2</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Résolu en %1</translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation>1 indice</translation>
    </message>
    <message numerus="yes">
        <source>%1 hints</source>
        <translation>
            <numerusform>%1 indice</numerusform>
            <numerusform>%1 indices</numerusform>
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
        <translation>Vous venez d’enregistrer %1</translation>
    </message>
    <message>
        <source>Your progress cannot be counted from
%1
%2</source>
        <translation>Votre progression ne peut pas être comptée à partir de
%1
%2</translation>
    </message>
</context>
<context>
    <name>PieceViews</name>
    <message>
        <source>The picture PART%1 of the game could not be loaded: its piece cannot be shown.</source>
        <translation>L’image PART%1 du jeu n’a pas pu être chargée&#xa0;: sa pièce ne peut pas être affichée.</translation>
    </message>
</context>
<context>
    <name>PlaySession</name>
    <message>
        <source>Congratulations. You have solved the puzzle.</source>
        <translation>Félicitations&#xa0;! Vous avez résolu le casse-tête.</translation>
    </message>
    <message>
        <source>The solution could not be saved in
%1
%2</source>
        <translation>La solution n’a pas pu être enregistrée dans
%1
%2</translation>
    </message>
    <message>
        <source>The solve of %1 is saved now in
%2</source>
        <translation>La résolution du %1 est maintenant enregistrée dans
%2</translation>
    </message>
    <message>
        <source>It is kept, and will be saved as soon as it can be.</source>
        <translation>Elle est gardée, et sera enregistrée dès que possible.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Add new player</source>
        <translation>Ajouter un joueur</translation>
    </message>
    <message>
        <source>Delete player</source>
        <translation>Supprimer un joueur</translation>
    </message>
    <message>
        <source>The folder for players and saved solutions is not available.</source>
        <translation>Le dossier des joueurs et des solutions enregistrées n’est pas disponible.</translation>
    </message>
    <message>
        <source>The players list could not be read:
%1
%2</source>
        <translation>La liste des joueurs n’a pas pu être lue&#xa0;:
%1
%2</translation>
    </message>
    <message>
        <source>The players list could not be saved:
%1
%2</source>
        <translation>La liste des joueurs n’a pas pu être enregistrée&#xa0;:
%1
%2</translation>
    </message>
    <message>
        <source>Something other than a file is in its place.</source>
        <translation>Autre chose qu’un fichier se trouve à sa place.</translation>
    </message>
    <message>
        <source>Player name %1 is reserved by the game.
Please choose another name.</source>
        <translation>Le nom de joueur %1 est réservé par le jeu.
Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Player with %1 name already exists.
Please choose another name or delete old %1 player.</source>
        <translation>Un joueur nommé %1 existe déjà.
Veuillez choisir un autre nom ou supprimer l’ancien joueur %1.</translation>
    </message>
    <message>
        <source>The file for player %1 cannot be made:
%2
%3</source>
        <translation>Le fichier du joueur %1 ne peut pas être créé&#xa0;:
%2
%3</translation>
    </message>
    <message>
        <source>Unable to delete player with name %1.
%1 was not found.
Hint: please write the name case-sensitive.</source>
        <translation>Impossible de supprimer le joueur nommé %1.
%1 est introuvable.
Astuce&#xa0;: respectez les majuscules et les minuscules du nom.</translation>
    </message>
    <message>
        <source>Player %1 deleted.</source>
        <translation>Joueur %1 supprimé.</translation>
    </message>
    <message>
        <source>The player&apos;s saved solutions are kept in %1</source>
        <translation>Les solutions enregistrées du joueur sont conservées dans %1</translation>
    </message>
    <message>
        <source>The player&apos;s saved solutions stay in %1</source>
        <translation>Les solutions enregistrées du joueur restent dans %1</translation>
    </message>
    <message>
        <source>The player&apos;s board in play is kept in %1</source>
        <translation>Le plateau en cours du joueur est conservé dans %1</translation>
    </message>
    <message>
        <source>The player&apos;s board in play stays in %1</source>
        <translation>Le plateau en cours du joueur reste dans %1</translation>
    </message>
    <message>
        <source>The player&apos;s journal of solves is kept in %1</source>
        <translation>Le journal des résolutions du joueur est conservé dans %1</translation>
    </message>
    <message>
        <source>The player&apos;s journal of solves stays in %1</source>
        <translation>Le journal des résolutions du joueur reste dans %1</translation>
    </message>
    <message>
        <source>Player name %1 is too long.
A name may be up to %2 plain letters, digits or spaces long; other characters count as two to four.
Please choose a shorter name.</source>
        <translation>Le nom de joueur %1 est trop long.
Un nom peut compter jusqu’à %2 lettres simples, chiffres ou espaces&#xa0;; les autres caractères comptent pour deux à quatre.
Veuillez choisir un nom plus court.</translation>
    </message>
</context>
<context>
    <name>PlayersPanel</name>
    <message>
        <source>Error: file not found:
%1</source>
        <translation>Erreur&#xa0;: fichier introuvable&#xa0;:
%1</translation>
    </message>
    <message>
        <source>%1
The choice of player will not be remembered.</source>
        <translation>%1
Le choix du joueur ne sera pas mémorisé.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Found %1 of %2 solutions (%3 of %4 boards)</source>
        <translation>Solutions trouvées&#xa0;: %L1 sur %L2 (plateaux&#xa0;: %L3 sur %L4)</translation>
    </message>
    <message>
        <source>a new solution</source>
        <extracomment>What a solve added, after &quot;Just saved: &quot;</extracomment>
        <translation>une nouvelle solution</translation>
    </message>
    <message>
        <source>a new board, the mirror image of one you had</source>
        <translation>un nouveau plateau, image miroir d’un des vôtres</translation>
    </message>
    <message>
        <source>a new board, the half turn of one you had</source>
        <translation>un nouveau plateau, demi-tour d’un des vôtres</translation>
    </message>
    <message>
        <source>a board you had, written another way</source>
        <translation>un plateau que vous aviez déjà, noté autrement</translation>
    </message>
    <message>
        <source>No solution contains this board</source>
        <translation>Aucune solution ne contient ce plateau</translation>
    </message>
    <message>
        <source>1 board still possible</source>
        <translation>1 plateau encore possible</translation>
    </message>
    <message numerus="yes">
        <source>%1 boards still possible</source>
        <translation>
            <numerusform>%1 plateau encore possible</numerusform>
            <numerusform>%1 plateaux encore possibles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Return</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
</context>
<context>
    <name>Slideshow</name>
    <message>
        <source>%1’s solutions</source>
        <extracomment>The slideshow&apos;s title: the player&apos;s name and their solutions</extracomment>
        <translation>Solutions de %1</translation>
    </message>
    <message>
        <source>%1 from %2 (total 1641 variants of solution exists)</source>
        <translation>%1 sur %2 (1641 variantes de solution au total)</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>date inconnue</translation>
    </message>
    <message>
        <source>It holds more lines than the game reads (%1 at most): the game reads none of it, and leaves it as it is.</source>
        <translation>Il contient plus de lignes que ce que le jeu lit (%L1 au plus)&#xa0;: le jeu n’en lit rien et le laisse tel quel.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd   HH:mm</source>
        <extracomment>How the date and time of a solve are shown, in Qt&apos;s date format letters: yyyy the year, MM the month, dd the day, HH the hour (00 to 23), mm the minute</extracomment>
        <translation>dd/MM/yyyy &apos;à&apos; HH:mm</translation>
    </message>
</context>
<context>
    <name>SlideshowScreen</name>
    <message>
        <source>Show saved solutions</source>
        <translation>Revoir vos solutions</translation>
    </message>
    <message>
        <source>Stop slideshow</source>
        <translation>Arrêter le diaporama</translation>
    </message>
    <message>
        <source>Error: puzzle saved solutions file not found.
%1</source>
        <translation>Erreur&#xa0;: fichier des solutions enregistrées introuvable.
%1</translation>
    </message>
    <message>
        <source>The saved solutions could not be read:
%1
%2</source>
        <translation>Les solutions enregistrées n’ont pas pu être lues&#xa0;:
%1
%2</translation>
    </message>
</context>
<context>
    <name>Solutions</name>
    <message>
        <source>This solution already exists in saved file as #%1 solution
which was saved %2</source>
        <translation>Cette solution figure déjà dans le fichier des solutions enregistrées, au n°&#xa0;%1,
enregistrée le %2</translation>
    </message>
    <message>
        <source>Solution saved.</source>
        <translation>Solution enregistrée.</translation>
    </message>
</context>
<context>
    <name>TPuzzleGameForm</name>
    <message>
        <source>Add player</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete player</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Show saved solutions</source>
        <translation>Revoir vos solutions</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Take one step toward the solved board nearest to yours (H)</source>
        <translation>Faire un pas vers le plateau résolu le plus proche du vôtre (H)</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Every solution of the puzzle: those you have found, as pictures (C)</source>
        <translation>Toutes les solutions du casse-tête, avec en images celles que vous avez trouvées (C)</translation>
    </message>
    <message>
        <source>A board, its two mirror images and its half turn count as one solution; every distinct board counts once among the boards.</source>
        <translation>Un plateau, ses deux images miroir et son demi-tour comptent pour une seule solution&#xa0;; chaque plateau distinct compte une fois parmi les plateaux.</translation>
    </message>
    <message>
        <source>Mirror the piece you touched last (F)</source>
        <translation>Retourner la dernière pièce touchée (F)</translation>
    </message>
    <message>
        <source>Choose the player whose solutions are saved, or add or delete one</source>
        <translation>Choisir le joueur pour qui les solutions sont enregistrées, ou en ajouter ou en supprimer un</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>How many solved boards the board in play can still become</source>
        <translation>Nombre de plateaux résolus que le plateau en cours peut encore donner</translation>
    </message>
    <message>
        <source>The congratulation on a solved board, and the slideshow&apos;s titles</source>
        <translation>Les félicitations pour un plateau résolu et les titres du diaporama</translation>
    </message>
    <message>
        <source>When the board shown was solved</source>
        <translation>Date à laquelle le plateau affiché a été résolu</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Take back the last move (%1)</source>
        <translation>Annuler le dernier coup (%1)</translation>
    </message>
    <message>
        <source>Make the move taken back again (%1 or %2)</source>
        <translation>Rétablir le coup annulé (%1 ou %2)</translation>
    </message>
    <message>
        <source>How to play (%1)</source>
        <translation>Comment jouer (%1)</translation>
    </message>
    <message>
        <source>Add or delete the player named in the box (%1)</source>
        <translation>Ajouter ou supprimer le joueur nommé dans le champ (%1)</translation>
    </message>
    <message>
        <source>The name of the player to add or delete (%1)</source>
        <translation>Nom du joueur à ajouter ou à supprimer (%1)</translation>
    </message>
    <message>
        <source>Replay your saved solutions, one a second; press again to stop (S)</source>
        <translation>Rejouer vos solutions enregistrées, une par seconde&#xa0;; appuyez à nouveau pour arrêter (S)</translation>
    </message>
    <message>
        <source>Send every piece back to the tray (%1)</source>
        <translation>Renvoyer toutes les pièces dans la réserve (%1)</translation>
    </message>
</context>
</TS>
