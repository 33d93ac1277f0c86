<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;Tessaloop %1&lt;/h3&gt;&lt;p&gt;A puzzle of thirteen spiked hexagons.&lt;/p&gt;&lt;p&gt;By the Tessaloop developers.&lt;/p&gt;&lt;p&gt;Tessaloop is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later): you may share and change it under its terms, below. It comes with no warranty.&lt;/p&gt;&lt;p&gt;Running on Qt %2.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Tessaloop %1&lt;/h3&gt;&lt;p&gt;Un rompecabezas de trece hexágonos con púas.&lt;/p&gt;&lt;p&gt;Por los desarrolladores de Tessaloop.&lt;/p&gt;&lt;p&gt;Tessaloop es software libre bajo la Licencia Pública General de GNU, versión 3 o cualquier versión posterior (GPL-3.0-or-later): puedes compartirlo y modificarlo según sus términos, abajo. Se ofrece sin ninguna garantía.&lt;/p&gt;&lt;p&gt;Funciona con Qt %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Tessaloop</source>
        <translation>Acerca de Tessaloop</translation>
    </message>
</context>
<context>
    <name>AccessibleBoard</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Clash</source>
        <translation>Choque</translation>
    </message>
    <message>
        <source>Piece %1</source>
        <translation>Pieza %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>one sentence, then the next</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Solved.</source>
        <translation>Resuelto.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 slots filled.</source>
        <translation>
            <numerusform>%n casilla ocupada de %1.</numerusform>
            <numerusform>%n casillas ocupadas de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Casilla %1</translation>
    </message>
    <message>
        <source>Empty.</source>
        <translation>Vacía.</translation>
    </message>
    <message>
        <source>Top row: slots 1 to 4, each between two slots of the middle row</source>
        <translation>Fila superior: casillas 1 a 4, cada una entre dos casillas de la fila central</translation>
    </message>
    <message>
        <source>Middle row: slots 5 to 9</source>
        <translation>Fila central: casillas 5 a 9</translation>
    </message>
    <message>
        <source>Bottom row: slots 10 to 13, each between two slots of the middle row</source>
        <translation>Fila inferior: casillas 10 a 13, cada una entre dos casillas de la fila central</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a line said as a sentence</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list: all but the last, then the last</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list: the first items, then one more</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no spikes</source>
        <translation>sin puntas</translation>
    </message>
    <message>
        <source>spikes at every corner</source>
        <translation>puntas en todas las esquinas</translation>
    </message>
    <message>
        <source>a spike at %1</source>
        <translation>una punta %1</translation>
    </message>
    <message>
        <source>spikes at %1</source>
        <translation>puntas %1</translation>
    </message>
    <message>
        <source>Spikes meet between slot %1, %2, and slot %3, %4.</source>
        <translation>Coinciden puntas entre la casilla %1, %2, y la casilla %3, %4.</translation>
    </message>
    <message>
        <source>top</source>
        <comment>a corner</comment>
        <translation>arriba</translation>
    </message>
    <message>
        <source>upper right</source>
        <comment>a corner</comment>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>lower right</source>
        <comment>a corner</comment>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>bottom</source>
        <comment>a corner</comment>
        <translation>abajo</translation>
    </message>
    <message>
        <source>lower left</source>
        <comment>a corner</comment>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>upper left</source>
        <comment>a corner</comment>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>in slot %1, turned %2 degrees, mirrored</source>
        <translation>en la casilla %1, girada %2 grados, volteada</translation>
    </message>
    <message>
        <source>in slot %1, turned %2 degrees</source>
        <translation>en la casilla %1, girada %2 grados</translation>
    </message>
    <message>
        <source>in slot %1, mirrored</source>
        <translation>en la casilla %1, volteada</translation>
    </message>
    <message>
        <source>in slot %1</source>
        <translation>en la casilla %1</translation>
    </message>
    <message>
        <source>in the tray, turned %1 degrees, mirrored</source>
        <translation>en la bandeja, girada %1 grados, volteada</translation>
    </message>
    <message>
        <source>in the tray, turned %1 degrees</source>
        <translation>en la bandeja, girada %1 grados</translation>
    </message>
    <message>
        <source>in the tray, mirrored</source>
        <translation>en la bandeja, volteada</translation>
    </message>
    <message>
        <source>in the tray</source>
        <translation>en la bandeja</translation>
    </message>
    <message>
        <source>not in a slot, turned %1 degrees, mirrored</source>
        <translation>fuera de las casillas, girada %1 grados, volteada</translation>
    </message>
    <message>
        <source>not in a slot, turned %1 degrees</source>
        <translation>fuera de las casillas, girada %1 grados</translation>
    </message>
    <message>
        <source>not in a slot, mirrored</source>
        <translation>fuera de las casillas, volteada</translation>
    </message>
    <message>
        <source>not in a slot</source>
        <translation>fuera de las casillas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>how a piece lies, then its spiked corners</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Holds piece %1: %2.</source>
        <translation>Contiene la pieza %1: %2.</translation>
    </message>
    <message>
        <source>slot %1, empty</source>
        <translation>casilla %1, vacía</translation>
    </message>
    <message>
        <source>slot %1, a spike</source>
        <translation>casilla %1, una punta</translation>
    </message>
    <message>
        <source>slot %1, no spike</source>
        <translation>casilla %1, sin punta</translation>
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
        <translation>Fila %1, columna %2.</translation>
    </message>
    <message>
        <source>Player: %1.</source>
        <translation>Jugador: %1.</translation>
    </message>
</context>
<context>
    <name>BoardFile</name>
    <message>
        <source>a board file</source>
        <translation>un archivo de tablero</translation>
    </message>
    <message>
        <source>is not a board file this version of the game can read</source>
        <translation>no es un archivo de tablero que esta versión del juego pueda leer</translation>
    </message>
    <message>
        <source>The board you were playing could not be brought back, so a fresh board is shown. Its file %1; it stays where it was, as %2.</source>
        <translation>No se pudo recuperar el tablero con el que estabas jugando, así que se muestra un tablero nuevo. Su archivo %1; sigue donde estaba, como %2.</translation>
    </message>
    <message>
        <source>The board you were playing could not be brought back, so a fresh board is shown. Its file %1; it is kept as %2.</source>
        <translation>No se pudo recuperar el tablero con el que estabas jugando, así que se muestra un tablero nuevo. Su archivo %1; se conserva como %2.</translation>
    </message>
    <message>
        <source>The board in play could not be kept in %1: %2</source>
        <translation>No se pudo guardar el tablero en juego en %1: %2</translation>
    </message>
    <message>
        <source>there is no board in play to keep.</source>
        <translation>no hay ningún tablero en juego que guardar.</translation>
    </message>
    <message>
        <source>a board&apos;s stamp is not one the game makes.</source>
        <translation>la fecha de un tablero no es de las que crea el juego.</translation>
    </message>
    <message>
        <source>a board of its history is not one the game can show.</source>
        <translation>un tablero de su historial no es uno que el juego pueda mostrar.</translation>
    </message>
</context>
<context>
    <name>BoardKeeper</name>
    <message>
        <source>The solve of %1 is recorded in your journal now.</source>
        <translation>La resolución del %1 ya está anotada en tu diario.</translation>
    </message>
    <message>
        <source>It is kept, and will be added as soon as it can be.</source>
        <translation>Se guarda aparte y se anotará en cuanto se pueda.</translation>
    </message>
</context>
<context>
    <name>Collection</name>
    <message>
        <source>Solution %1, still to find</source>
        <translation>Solución %1, por encontrar</translation>
    </message>
    <message>
        <source>Solution %1, found</source>
        <translation>Solución %1, encontrada</translation>
    </message>
    <message>
        <source>Solution %1, found %2</source>
        <translation>Solución %1, encontrada el %2</translation>
    </message>
</context>
<context>
    <name>CollectionWindow</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Encontradas</translation>
    </message>
    <message>
        <source>Still to find</source>
        <translation>Por encontrar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>By number</source>
        <translation>Por número</translation>
    </message>
    <message>
        <source>By date found</source>
        <translation>Por fecha de hallazgo</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Save the chosen board&apos;s picture as a PNG file</source>
        <translation>Guarda la imagen del tablero elegido como archivo PNG</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Collection — %1</source>
        <translation>Colección — %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Counting…</source>
        <translation>Contando…</translation>
    </message>
    <message>
        <source>The picture of solution %1 is copied.</source>
        <translation>Se ha copiado la imagen de la solución %1.</translation>
    </message>
    <message>
        <source>Choose a board you have found to save its picture.</source>
        <translation>Elige un tablero que hayas encontrado para guardar su imagen.</translation>
    </message>
    <message>
        <source>Tessaloop solution %1.png</source>
        <translation>Solución %1 de Tessaloop.png</translation>
    </message>
    <message>
        <source>the picture could not be made.</source>
        <translation>no se pudo crear la imagen.</translation>
    </message>
    <message>
        <source>The picture of solution %1 is saved as %2.</source>
        <translation>La imagen de la solución %1 se ha guardado como %2.</translation>
    </message>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>No se pudo guardar la imagen: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>It is a pipe, not a plain file: the game does not read it, and leaves it as it is.</source>
        <translation>Es una tubería, no un archivo normal: el juego no lo lee y lo deja como está.</translation>
    </message>
    <message>
        <source>It is a folder, not a plain file: the game does not read it, and leaves it as it is.</source>
        <translation>Es una carpeta, no un archivo normal: el juego no lo lee y lo deja como está.</translation>
    </message>
    <message>
        <source>It is a device, not a plain file: the game does not read it, and leaves it as it is.</source>
        <translation>Es un dispositivo, no un archivo normal: el juego no lo lee y lo deja como está.</translation>
    </message>
    <message>
        <source>It is a socket, not a plain file: the game does not read it, and leaves it as it is.</source>
        <translation>Es un socket, no un archivo normal: el juego no lo lee y lo deja como está.</translation>
    </message>
    <message>
        <source>It is something else, not a plain file: the game does not read it, and leaves it as it is.</source>
        <translation>Es otra cosa, no un archivo normal: el juego no lo lee y lo deja como está.</translation>
    </message>
    <message>
        <source>It is longer than the game reads (%1 bytes at most): the game reads none of it, and leaves it as it is.</source>
        <translation>Es más grande de lo que el juego puede leer (%1 bytes como máximo): el juego no lee nada de él y lo deja como está.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>El archivo %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>%1 leads out of the folder of players and saved solutions, through a link, to %2: the game writes nothing there, and leaves the link as it is.</source>
        <translation>%1 lleva fuera de la carpeta de jugadores y soluciones guardadas, por un enlace, a %2: el juego no escribe nada allí y deja el enlace como está.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>Another copy of the game is changing the files in
%1
Please try again in a moment.</source>
        <translation>Otra copia del juego está modificando los archivos de
%1
Inténtalo de nuevo dentro de un momento.</translation>
    </message>
    <message>
        <source>The files in
%1
cannot be changed: the folder cannot be locked.</source>
        <translation>Los archivos de
%1
no se pueden modificar: no se puede bloquear la carpeta.</translation>
    </message>
    <message>
        <source>The files in
%1
cannot be changed: the folder cannot be locked:
%2</source>
        <translation>Los archivos de
%1
no se pueden modificar: no se puede bloquear la carpeta:
%2</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Error: cannot create the folder for players and saved solutions:
%1
Solutions will not be saved.</source>
        <translation>Error: no se puede crear la carpeta de jugadores y soluciones guardadas:
%1
Las soluciones no se guardarán.</translation>
    </message>
    <message>
        <source>Error: the players list and the saved solutions cannot be changed now:
%1</source>
        <translation>Error: ahora no se pueden modificar la lista de jugadores ni las soluciones guardadas:
%1</translation>
    </message>
    <message>
        <source>Error: cannot write the players list:
%1
%2</source>
        <translation>Error: no se puede escribir la lista de jugadores:
%1
%2</translation>
    </message>
    <message>
        <source>Error: the players list cannot be read:
%1
%2
Only the default player can play now.</source>
        <translation>Error: no se puede leer la lista de jugadores:
%1
%2
Ahora solo puede jugar el jugador predeterminado.</translation>
    </message>
    <message>
        <source>Error: cannot create the file of saved solutions:
%1
%2</source>
        <translation>Error: no se puede crear el archivo de soluciones guardadas:
%1
%2</translation>
    </message>
</context>
<context>
    <name>GameText</name>
    <message>
        <source>is a pipe, not a plain file</source>
        <extracomment>What is wrong with a file, after &quot;Its file &quot; or &quot;Your journal of solves &quot;</extracomment>
        <translation>es una tubería, no un archivo normal</translation>
    </message>
    <message>
        <source>is a folder, not a plain file</source>
        <translation>es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>is a device, not a plain file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>is a socket, not a plain file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>is longer than %1 can be (%2 bytes)</source>
        <translation>es más grande de lo que puede ser %1 (%2 bytes)</translation>
    </message>
    <message>
        <source>could not be read (%1)</source>
        <translation>no se pudo leer (%1)</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
</context>
<context>
    <name>HelpBox</name>
    <message>
        <source>How to play Tessaloop</source>
        <translation>Cómo jugar a Tessaloop</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The rule.&lt;/b&gt; Put all thirteen pieces on the board&apos;s thirteen slots so that every corner point where slots meet holds exactly one spike. Two spikes that meet are marked with a red ring.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;La regla.&lt;/b&gt; Coloca las trece piezas en las trece casillas del tablero de modo que cada esquina donde se juntan casillas tenga exactamente una punta. Dos puntas que coinciden se marcan con un anillo rojo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;With the pointer.&lt;/b&gt; Press a piece near its middle and drag it onto a slot: it glides into place. Press it near its rim and sweep round to turn it. &lt;i&gt;Flip&lt;/i&gt; mirrors the piece you touched last. A piece let go on a slot that holds another sends that one back to the tray.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Con el puntero.&lt;/b&gt; Pulsa una pieza cerca del centro y arrástrala a una casilla: se deslizará hasta su sitio. Púlsala cerca del borde y arrastra en círculo para girarla. &lt;i&gt;Voltear&lt;/i&gt; voltea la última pieza tocada. Si sueltas una pieza en una casilla ocupada, la que estaba allí vuelve a la bandeja.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;With the keys.&lt;/b&gt; %1 and %2 choose a piece. The digits choose a slot: 1 to 9, 0 for 10, and 1 followed by 1, 2 or 3 for 11, 12 and 13; %3 puts the piece there. R and L turn it a sixth to the right or the left, F flips it, %4 sends it back to the tray. While you hold a piece with the pointer, F, R and L flip and turn it in your hand, and %5 puts it back where it lay.&lt;/p&gt;</source>
        <extracomment>%1 and %2 are the keys Tab and Shift+Tab, %3 Return, %4 Home, %5 Ctrl+Z, as the keyboard names them</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Con el teclado.&lt;/b&gt; %1 y %2 eligen una pieza. Los números eligen una casilla: del 1 al 9, 0 para la 10, y 1 seguido de 1, 2 o 3 para la 11, la 12 y la 13; %3 coloca la pieza allí. R y L la giran un sexto de vuelta a la derecha o a la izquierda, F la voltea y %4 la devuelve a la bandeja. Mientras sostienes una pieza con el puntero, F, R y L la voltean y la giran en tu mano, y %5 la devuelve a donde estaba.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;More keys.&lt;/b&gt; H takes one step toward the nearest solved board. C opens your collection: every solution, those you have found as pictures. %1 undoes a move, %2 or %3 makes it again. D shows or hides the diagnostics. %4 opens this help.&lt;/p&gt;</source>
        <extracomment>%1 is the key Ctrl+Z, %2 and %3 Ctrl+Shift+Z and Ctrl+Y, %4 F1, as the keyboard names them</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Más teclas.&lt;/b&gt; H da un paso hacia el tablero resuelto más cercano. C abre tu colección: todas las soluciones, con imagen las que has encontrado. %1 deshace un movimiento; %2 o %3 lo rehace. D muestra u oculta los diagnósticos. %4 abre esta ayuda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Your collection.&lt;/b&gt; %1 or a double-click lays the chosen board out on the board in play; %2 copies its picture, and &lt;i&gt;Save picture…&lt;/i&gt; saves it as a file.&lt;/p&gt;</source>
        <extracomment>%1 is the key Return, %2 Ctrl+C, as the keyboard names them</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Tu colección.&lt;/b&gt; %1 o un doble clic coloca el tablero elegido para jugar con él; %2 copia su imagen y &lt;i&gt;Guardar imagen…&lt;/i&gt; la guarda en un archivo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Your solves.&lt;/b&gt; A board solved from the empty board is timed, only while the window is active, and the time and the moves are shown beside the board. A solve the hint helped says how many hints it took (“Solved in 1 min 5 s, 21 moves, 4 hints”) and never counts as your best.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tus resoluciones.&lt;/b&gt; Un tablero resuelto desde el tablero vacío se cronometra, solo mientras la ventana está activa, y el tiempo y los movimientos se muestran junto al tablero. Una resolución con pistas dice cuántas usó («Resuelto en 1 min 5 s, 21 movimientos, 4 pistas») y nunca cuenta como tu récord.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Your solutions.&lt;/b&gt; A solved board is saved for the player chosen at the top. &lt;i&gt;Show saved solutions&lt;/i&gt; replays them, one a second: %1 pauses, %2 pauses and goes on, %3 or %4 steps back, %5 or %6 steps on.&lt;/p&gt;</source>
        <extracomment>%1 is the key Esc, %2 Space, %3 Left, %4 Page Up, %5 Right, %6 Page Down, as the keyboard names them</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Tus soluciones.&lt;/b&gt; Cada tablero resuelto se guarda para el jugador elegido arriba. &lt;i&gt;Ver mis soluciones&lt;/i&gt; las reproduce, una por segundo: %1 pausa, %2 pausa y continúa, %3 o %4 retrocede, %5 o %6 avanza.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>To begin, drag a piece from the tray onto a slot; ? or %1 tells how to play.</source>
        <extracomment>The first screen&apos;s line for a player who has found nothing yet; %1 is the key F1</extracomment>
        <translation>Arrastra una pieza de la bandeja a una casilla; ? o %1 explica cómo jugar.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Your files.&lt;/b&gt; The players and their saved solutions are kept in&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;and the board each player left and the journal of their solves in its hidden folder &lt;tt&gt;.boards&lt;/tt&gt;.&lt;/p&gt;</source>
        <extracomment>%1 is the data folder</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Tus archivos.&lt;/b&gt; Los jugadores y sus soluciones guardadas están en&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;y el tablero que dejó cada jugador y el diario de sus resoluciones, en su carpeta oculta &lt;tt&gt;.boards&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Tessaloop</source>
        <translation>Acerca de Tessaloop</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Every control by keys.&lt;/b&gt; From the last piece, %1 goes on to the player list and the buttons, in the order they read, and from the last button back to the first piece; %2 goes the other way round. %3 or %4 jumps between the board and the controls. The control the keys use has a white frame: %5 or %6 presses it, or opens the player list, where the arrows choose a player. %7 starts a new game; S starts and stops the slideshow, in which %5 still pauses. While you type a player&apos;s name, %1 leaves the box and %8 gives up adding or deleting.&lt;/p&gt;</source>
        <extracomment>%1 is the key Tab, %2 Shift+Tab, %3 F6, %4 Ctrl+Tab, %5 Space, %6 Return, %7 Ctrl+N, %8 Esc, as the keyboard names them</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;Todos los controles con el teclado.&lt;/b&gt; Desde la última pieza, %1 pasa a la lista de jugadores y a los botones, en el orden en que se leen, y desde el último botón vuelve a la primera pieza; %2 recorre el camino inverso. %3 o %4 salta entre el tablero y los controles. El control que usa el teclado lleva un marco blanco: %5 o %6 lo pulsa, o abre la lista de jugadores, donde las flechas eligen un jugador. %7 empieza una partida nueva; S inicia y detiene la presentación, en la que %5 sigue pausando. Mientras escribes el nombre de un jugador, %1 sale del cuadro y %8 renuncia a añadirlo o borrarlo.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The solve could not be recorded in your journal %1: %2</source>
        <translation>No se pudo anotar la resolución en tu diario %1: %2</translation>
    </message>
    <message>
        <source>its stamp or counts are not ones the game makes.</source>
        <extracomment>The end of &quot;The solve could not be recorded in your journal &lt;file&gt;: &quot;</extracomment>
        <translation>su fecha o sus cifras no son de las que crea el juego.</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>is not a journal this version of the game can read</source>
        <translation>no es un diario que esta versión del juego pueda leer</translation>
    </message>
    <message>
        <source>it %1, and could not be put aside.</source>
        <translation>%1, y no se pudo apartar.</translation>
    </message>
    <message>
        <source>Your journal of solves %1; it is kept as %2, and a new one is begun.</source>
        <translation>Tu diario de resoluciones %1; se conserva como %2 y se empieza uno nuevo.</translation>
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
        <translation>1 movimiento</translation>
    </message>
    <message numerus="yes">
        <source>%1 moves</source>
        <translation>
            <numerusform>%1 movimiento</numerusform>
            <numerusform>%1 movimientos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The time a solve took, and its moves: &quot;3 min 12 s, 41 moves&quot;</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Solved in %1 — a new best</source>
        <translation>Resuelto en %1 — nuevo récord</translation>
    </message>
    <message>
        <source>Solved in %1 — your best: %2</source>
        <translation>Resuelto en %1 — tu récord: %2</translation>
    </message>
    <message>
        <source>Solved in %1</source>
        <translation>Resuelto en %1</translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation>1 pista</translation>
    </message>
    <message numerus="yes">
        <source>%1 hints</source>
        <translation>
            <numerusform>%1 pista</numerusform>
            <numerusform>%1 pistas</numerusform>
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
        <translation>Se acaba de guardar %1</translation>
    </message>
    <message>
        <source>Your progress cannot be counted from
%1
%2</source>
        <translation>No se puede contar tu progreso a partir de
%1
%2</translation>
    </message>
</context>
<context>
    <name>PieceViews</name>
    <message>
        <source>The picture PART%1 of the game could not be loaded: its piece cannot be shown.</source>
        <translation>No se pudo cargar la imagen PART%1 del juego: su pieza no se puede mostrar.</translation>
    </message>
</context>
<context>
    <name>PlaySession</name>
    <message>
        <source>Congratulations. You have solved the puzzle.</source>
        <translation>¡Felicidades! Has resuelto el rompecabezas.</translation>
    </message>
    <message>
        <source>The solution could not be saved in
%1
%2</source>
        <translation>No se pudo guardar la solución en
%1
%2</translation>
    </message>
    <message>
        <source>The solve of %1 is saved now in
%2</source>
        <translation>La resolución del %1 ya está guardada en
%2</translation>
    </message>
    <message>
        <source>It is kept, and will be saved as soon as it can be.</source>
        <translation>Se guarda aparte y se guardará en cuanto se pueda.</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Add new player</source>
        <translation>Añadir jugador nuevo</translation>
    </message>
    <message>
        <source>Delete player</source>
        <translation>Eliminar jugador</translation>
    </message>
    <message>
        <source>The folder for players and saved solutions is not available.</source>
        <translation>La carpeta de jugadores y soluciones guardadas no está disponible.</translation>
    </message>
    <message>
        <source>The players list could not be read:
%1
%2</source>
        <translation>No se pudo leer la lista de jugadores:
%1
%2</translation>
    </message>
    <message>
        <source>The players list could not be saved:
%1
%2</source>
        <translation>No se pudo guardar la lista de jugadores:
%1
%2</translation>
    </message>
    <message>
        <source>Something other than a file is in its place.</source>
        <translation>En su lugar hay algo que no es un archivo.</translation>
    </message>
    <message>
        <source>Player name %1 is reserved by the game.
Please choose another name.</source>
        <translation>El nombre de jugador %1 está reservado por el juego.
Elige otro nombre, por favor.</translation>
    </message>
    <message>
        <source>Player with %1 name already exists.
Please choose another name or delete old %1 player.</source>
        <translation>Ya existe un jugador llamado %1.
Elige otro nombre o elimina antes al jugador %1.</translation>
    </message>
    <message>
        <source>The file for player %1 cannot be made:
%2
%3</source>
        <translation>No se puede crear el archivo del jugador %1:
%2
%3</translation>
    </message>
    <message>
        <source>Unable to delete player with name %1.
%1 was not found.
Hint: please write the name case-sensitive.</source>
        <translation>No se puede eliminar al jugador %1.
No se ha encontrado a %1.
Consejo: escribe el nombre respetando mayúsculas y minúsculas.</translation>
    </message>
    <message>
        <source>Player %1 deleted.</source>
        <translation>Jugador %1 eliminado.</translation>
    </message>
    <message>
        <source>The player&apos;s saved solutions are kept in %1</source>
        <translation>Las soluciones guardadas del jugador se conservan en %1</translation>
    </message>
    <message>
        <source>The player&apos;s saved solutions stay in %1</source>
        <translation>Las soluciones guardadas del jugador siguen en %1</translation>
    </message>
    <message>
        <source>The player&apos;s board in play is kept in %1</source>
        <translation>El tablero en juego del jugador se conserva en %1</translation>
    </message>
    <message>
        <source>The player&apos;s board in play stays in %1</source>
        <translation>El tablero en juego del jugador sigue en %1</translation>
    </message>
    <message>
        <source>The player&apos;s journal of solves is kept in %1</source>
        <translation>El diario de resoluciones del jugador se conserva en %1</translation>
    </message>
    <message>
        <source>The player&apos;s journal of solves stays in %1</source>
        <translation>El diario de resoluciones del jugador sigue en %1</translation>
    </message>
    <message>
        <source>Player name %1 is too long.
A name may be up to %2 plain letters, digits or spaces long; other characters count as two to four.
Please choose a shorter name.</source>
        <translation>El nombre de jugador %1 es demasiado largo.
Un nombre puede tener hasta %2 letras simples, cifras o espacios; los demás caracteres cuentan como dos a cuatro.
Elige un nombre más corto, por favor.</translation>
    </message>
</context>
<context>
    <name>PlayersPanel</name>
    <message>
        <source>Error: file not found:
%1</source>
        <translation>Error: no se encuentra el archivo:
%1</translation>
    </message>
    <message>
        <source>%1
The choice of player will not be remembered.</source>
        <translation>%1
No se recordará qué jugador has elegido.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Found %1 of %2 solutions (%3 of %4 boards)</source>
        <translation>Encontradas %1 de %2 soluciones (%3 de %4 tableros)</translation>
    </message>
    <message>
        <source>a new solution</source>
        <extracomment>What a solve added, after &quot;Just saved: &quot;</extracomment>
        <translation>una solución nueva</translation>
    </message>
    <message>
        <source>a new board, the mirror image of one you had</source>
        <translation>un tablero nuevo: el reflejo de uno que tenías</translation>
    </message>
    <message>
        <source>a new board, the half turn of one you had</source>
        <translation>un tablero nuevo: media vuelta de uno que tenías</translation>
    </message>
    <message>
        <source>a board you had, written another way</source>
        <translation>un tablero que ya tenías, escrito de otra forma</translation>
    </message>
    <message>
        <source>No solution contains this board</source>
        <translation>Ninguna solución contiene este tablero</translation>
    </message>
    <message>
        <source>1 board still possible</source>
        <translation>1 tablero aún posible</translation>
    </message>
    <message numerus="yes">
        <source>%1 boards still possible</source>
        <translation>
            <numerusform>%1 tablero aún posible</numerusform>
            <numerusform>%1 tableros aún posibles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Return</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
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
        <translation>Soluciones de %1</translation>
    </message>
    <message>
        <source>%1 from %2 (total 1641 variants of solution exists)</source>
        <translation>%1 de %2 (existen 1641 variantes de solución en total)</translation>
    </message>
    <message>
        <source>date unknown</source>
        <translation>fecha desconocida</translation>
    </message>
    <message>
        <source>It holds more lines than the game reads (%1 at most): the game reads none of it, and leaves it as it is.</source>
        <translation>Tiene más líneas de las que el juego lee (%1 como máximo): el juego no lee nada de él y lo deja como está.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd   HH:mm</source>
        <extracomment>How the date and time of a solve are shown, in Qt&apos;s date format letters: yyyy the year, MM the month, dd the day, HH the hour (00 to 23), mm the minute</extracomment>
        <translation>dd/MM/yyyy, HH:mm</translation>
    </message>
</context>
<context>
    <name>SlideshowScreen</name>
    <message>
        <source>Show saved solutions</source>
        <translation>Ver mis soluciones</translation>
    </message>
    <message>
        <source>Stop slideshow</source>
        <translation>Parar presentación</translation>
    </message>
    <message>
        <source>Error: puzzle saved solutions file not found.
%1</source>
        <translation>Error: no se encuentra el archivo de soluciones guardadas.
%1</translation>
    </message>
    <message>
        <source>The saved solutions could not be read:
%1
%2</source>
        <translation>No se pudieron leer las soluciones guardadas:
%1
%2</translation>
    </message>
</context>
<context>
    <name>Solutions</name>
    <message>
        <source>This solution already exists in saved file as #%1 solution
which was saved %2</source>
        <translation>Esta solución ya está en el archivo guardado como la solución #%1,
guardada el %2</translation>
    </message>
    <message>
        <source>Solution saved.</source>
        <translation>Solución guardada.</translation>
    </message>
</context>
<context>
    <name>TPuzzleGameForm</name>
    <message>
        <source>Add player</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete player</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Show saved solutions</source>
        <translation>Ver mis soluciones</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Take one step toward the solved board nearest to yours (H)</source>
        <translation>Da un paso hacia el tablero resuelto más cercano al tuyo (H)</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Colección</translation>
    </message>
    <message>
        <source>Every solution of the puzzle: those you have found, as pictures (C)</source>
        <translation>Todas las soluciones del rompecabezas: con imagen las que has encontrado (C)</translation>
    </message>
    <message>
        <source>A board, its two mirror images and its half turn count as one solution; every distinct board counts once among the boards.</source>
        <translation>Un tablero, sus dos reflejos y su media vuelta cuentan como una sola solución; cada tablero distinto cuenta una vez entre los tableros.</translation>
    </message>
    <message>
        <source>Mirror the piece you touched last (F)</source>
        <translation>Voltea la última pieza tocada (F)</translation>
    </message>
    <message>
        <source>Choose the player whose solutions are saved, or add or delete one</source>
        <translation>Elige el jugador cuyas soluciones se guardan, o añade o elimina uno</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>How many solved boards the board in play can still become</source>
        <translation>Cuántos tableros resueltos puede llegar a ser aún el tablero en juego</translation>
    </message>
    <message>
        <source>The congratulation on a solved board, and the slideshow&apos;s titles</source>
        <translation>La felicitación por un tablero resuelto y los títulos de la presentación</translation>
    </message>
    <message>
        <source>When the board shown was solved</source>
        <translation>Cuándo se resolvió el tablero mostrado</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Take back the last move (%1)</source>
        <translation>Deshace el último movimiento (%1)</translation>
    </message>
    <message>
        <source>Make the move taken back again (%1 or %2)</source>
        <translation>Rehace el movimiento deshecho (%1 o %2)</translation>
    </message>
    <message>
        <source>How to play (%1)</source>
        <translation>Cómo jugar (%1)</translation>
    </message>
    <message>
        <source>Add or delete the player named in the box (%1)</source>
        <translation>Añade o elimina al jugador escrito en el cuadro (%1)</translation>
    </message>
    <message>
        <source>The name of the player to add or delete (%1)</source>
        <translation>El nombre del jugador que añadir o eliminar (%1)</translation>
    </message>
    <message>
        <source>Replay your saved solutions, one a second; press again to stop (S)</source>
        <translation>Reproduce tus soluciones guardadas, una por segundo; pulsa otra vez para parar (S)</translation>
    </message>
    <message>
        <source>Send every piece back to the tray (%1)</source>
        <translation>Devuelve todas las piezas a la bandeja (%1)</translation>
    </message>
</context>
</TS>
