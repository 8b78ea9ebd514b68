<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>&quot;Quorbix2&quot; is a maths game for 2 players, dealing with division and dividers. The aim of the game is to find those numbers, that (eventually modified by addition or subtraction of a given operation number; see below) have as divider the number indicated (A number X is a divider of a number Y, if Y/X is an integer; e.g. numbers with divider = 4: 4, 8, 12, 16...).</source>
        <comment>help line 01</comment>
        <translation>«Quorbix2» es un juego de matemáticas para 2 jugadores sobre la división y los divisores. El objetivo del juego es encontrar los números que (a veces después de sumarles o restarles otro número; mira más abajo) son divisibles por el divisor indicado (un número X es divisor de un número Y si Y/X es un número entero; por ejemplo, números con divisor = 4: 4, 8, 12, 16…).</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>Después de pulsar «Empezar», aparece durante un tiempo un número, junto con el divisor (y el sumando o el sustraendo, si lo hay). Ahora los jugadores pueden pulsar «su» tecla (si no las cambias: «Y» para Jugador1 y «M» para Jugador2). Si el número que aparece (después de sumarle el sumando o restarle el sustraendo, si lo hay) es de verdad una solución para el divisor dado, el jugador que pulsa su tecla primero gana un punto (si el número no es una solución, pierde puntos).</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>Menú «Juego»</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>============</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>Juego sencillo</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>Empieza una nueva partida sencilla. En este juego tienes que encontrar los números que son divisibles por el divisor indicado. Por ejemplo, con divisor = 6: 12, 24 y 48 son soluciones; 21, 28 y 45 no lo son.</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>Juego de sumas</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>Empieza una nueva partida de sumas. En este juego tienes que encontrar los números que, después de sumarles el número que aparece en el campo «Sumando», son divisibles por el divisor indicado. Por ejemplo, con divisor = 6 y sumando = 2: 10, 22 y 46 son soluciones (10 + 2 = 12 es divisible por 6, igual que 22 + 2 y 46 + 2).</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>Juego de restas</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>Empieza una nueva partida de restas. En este juego tienes que encontrar los números que, después de restarles el número que aparece en el campo «Sustraendo», son divisibles por el divisor indicado. Por ejemplo, con divisor = 6 y sustraendo = 2: 14, 26 y 50 son soluciones (14 - 2 = 12 es divisible por 6, igual que 26 - 2 y 50 - 2).</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>-----</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>Cierra el programa.</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>Menú «Ajustes»</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>==============</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>Atención: después de cambiar los ajustes (excepto «Animar números», «Penalización doble» y «Teclas de los jugadores»), ¡tienes que empezar una nueva partida para que los cambios funcionen!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>Número máximo</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>Elige el valor más alto de los números que aparecen. Para que el juego sea «fácil», elige 100 (por defecto); para que sea «difícil», elige 1000.</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>Divisor máximo</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>Elige el valor más alto del divisor. Es otra opción que cambia mucho la dificultad del juego. Con divisor máximo = 10 (por defecto), la respuesta es bastante fácil de encontrar (por lo menos si el número máximo es 100); con divisor máximo = 100 y número máximo = 1000, el juego puede ser muy difícil para casi todos (¿es 187 divisible por 17? ¿es 274 divisible por 21?). Atención: con número máximo = 100, los únicos valores que se pueden elegir para el divisor máximo son 10 y 20.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>Excluir divisores</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>Excluye uno o más de los números de la lista (2, 5, 10, 20, 25, 50, 100) para que no se usen como divisores (los divisores excluidos aparecen marcados). Esta opción sirve para evitar soluciones «demasiado fáciles» (encontrar números divisibles por 2 o por 10 no es nada difícil…).</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>Tiempo máximo</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>Elige cuánto tiempo como máximo aparece el número (con su divisor y, si lo hay, el sumando o el sustraendo). Puedes elegir 1, 2 o 5 segundos.</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>Penalización doble.</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>-------------------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>Normalmente los puntos se cuentan así: +1 por una respuesta correcta (pulsar la tecla), -1 por una respuesta incorrecta. Si marcas esta opción, una respuesta incorrecta resta 2 puntos (-2).</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>Animar números.</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>Los números aparecen sobre formas de colores que se mueven por el recuadro. Si no te gusta, o si así te cuesta leer el número rápido, desmarca esta opción.</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>Teclas de los jugadores…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>------------------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>Elige las teclas que los jugadores tienen que pulsar para reaccionar, es decir, para indicar que el número que aparece es una solución para el divisor (y el sumando o el sustraendo, si lo hay) que aparece. Las teclas deben ser letras (da igual si son mayúsculas o minúsculas) o números. Por defecto: Jugador1: «Y», Jugador2: «M».</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>Menú «Ayuda»</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>-----</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>Muestra esta ayuda sobre cómo usar el programa «Quorbix2».</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>Acerca de Quorbix2</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>------------------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>Muestra la versión, el autor y la fecha del programa «Quorbix2».</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>Nota.</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>=====</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>Puedes cambiar «Jugador1» y «Jugador2» por los nombres de verdad de los jugadores: solo tienes que escribirlos en los campos correspondientes…</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>Juego de matemáticas: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Teclas de los jugadores de Quorbix2</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>Elige las teclas que los jugadores tendrán
que pulsar para indicar que un número es
una solución correcta. Teclas: A–Z o 0–9.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Ajustes no válidos</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>¡Las teclas de los jugadores deben ser letras o números!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>¡Las teclas de los jugadores deben ser distintas entre sí!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>Tecla de respuesta de %1</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>Tecla de respuesta de %1: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2: juego de matemáticas para 2 jugadores</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>Juego de matemáticas:  Quorbix (sencillo)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>Juego de matemáticas:  Quorbix (sumas)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>Juego de matemáticas:  Quorbix (restas)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>Entre los números que aparecen, encuentra los que son divisibles por el divisor indicado.</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>Entre los números que aparecen, encuentra los que, al sumarles el sumando, son divisibles por el divisor.</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>Entre los números que aparecen, encuentra los que, al restarles el sustraendo, son divisibles por el divisor.</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>Para elegir un número, pulsa tu tecla; %1: «%2», %3: «%4».</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>Segundo número</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>Sumando</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>Sustraendo</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>Jugador1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>Jugador2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Continues a stopped game; the scores are kept.</extracomment>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>Teclas de respuesta</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>Pulsa tu tecla de respuesta si este número es una solución</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Tabla de puntos</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>Juego sencillo</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>Juego de sumas</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>Juego de restas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>Número máximo</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>Divisor máximo</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Excluir divisores</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>Tiempo máximo</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   1 segundo</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   2 segundos</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5 segundos</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>Penalización doble</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>Animar números</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>Teclas de los jugadores…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de Quorbix2</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Ajustes no válidos</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>¡El valor actual del divisor máximo no se puede usar con número máximo = 100! El divisor máximo volverá a ser 20.</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>Acerca de «Quorbix2»</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>Juego de matemáticas para 2 jugadores: encuentra números con un divisor dado.<byte value="xd"/>
<byte value="xd"/>
Versión 1.0, febrero de 2019, escrito por los desarrolladores de Quorbix2.</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1, divisor %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, divisor %2, más %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, divisor %2, menos %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken when a number shows, once the player has heard the word for the divider: %1 the number, %2 the divider.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, plus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, %2, más %3</translation>
    </message>
    <message>
        <source>%1, %2, minus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, %2, menos %3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 bien</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 mal</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 bien, puntos %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 mal, puntos %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>Ahora no hay ningún número</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Juego empezado</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>Juego parado</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Juego reanudado</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nuevo juego sencillo. %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nuevo juego de sumas. %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nuevo juego de restas. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1: activado</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1: desactivado</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>Divisor %1 excluido</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>Divisor %1 permitido de nuevo</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1, sin marcar</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
</context>
</TS>
