<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>&quot;Quorbix2&quot; is a maths game for 2 players, dealing with division and dividers. The aim of the game is to find those numbers, that (eventually modified by addition or subtraction of a given operation number; see below) have as divider the number indicated (A number X is a divider of a number Y, if Y/X is an integer; e.g. numbers with divider = 4: 4, 8, 12, 16...).</source>
        <comment>help line 01</comment>
        <translation>«Quorbix2» è un gioco di matematica per 2 giocatori sulla divisione e sui divisori. Lo scopo del gioco è trovare i numeri che (a volte solo dopo che gli hai aggiunto o tolto un altro numero; vedi sotto) sono divisibili per il divisore indicato (un numero X è un divisore di un numero Y se Y/X è un numero intero; per esempio, numeri con divisore = 4: 4, 8, 12, 16…).</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>Quando premi «Inizia», per un certo tempo appare un numero, insieme al divisore (e all&apos;addendo o al sottraendo, se c&apos;è). Ora i giocatori possono premere il «loro» tasto (se non li cambi: «Y» per Giocatore1 e «M» per Giocatore2). Se il numero che appare (dopo che gli hai aggiunto l&apos;addendo o tolto il sottraendo, se c&apos;è) è davvero una soluzione per il divisore dato, il giocatore che ha premuto per primo il suo tasto guadagna un punto (se il numero non è una soluzione, perde punti).</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>Menu «Gioco»</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>============</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>Gioco semplice</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>Inizia una nuova partita «semplice». In questo tipo di gioco devi trovare i numeri che sono divisibili per il divisore indicato. Per esempio, con divisore = 6: 12, 24 e 48 sono soluzioni; 21, 28 e 45 no.</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>Gioco di addizione</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>------------------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>Inizia una nuova partita di addizione. In questo gioco devi trovare i numeri che diventano divisibili per il divisore indicato quando gli aggiungi il numero che appare nel campo «Addendo». Per esempio, con divisore = 6 e addendo = 2: 10, 22 e 46 sono soluzioni (10 + 2 = 12 è divisibile per 6, e anche 22 + 2 e 46 + 2).</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>Gioco di sottrazione</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>--------------------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>Inizia una nuova partita di sottrazione. In questo gioco devi trovare i numeri che diventano divisibili per il divisore indicato quando gli togli il numero che appare nel campo «Sottraendo». Per esempio, con divisore = 6 e sottraendo = 2: 14, 26 e 50 sono soluzioni (14 - 2 = 12 è divisibile per 6, e anche 26 - 2 e 50 - 2).</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>----</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>Chiude il programma.</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>Menu «Impostazioni»</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>===================</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>Attenzione: dopo aver cambiato le impostazioni (tranne «Anima i numeri», «Penalità doppia» e «Tasti dei giocatori»), devi iniziare una nuova partita perché le modifiche che hai fatto funzionino!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>Numero massimo</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>Scegli il valore più alto per i numeri che appaiono. Per una partita «facile» scegli 100 (predefinito), per una partita «difficile» scegli 1000.</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>Divisore massimo</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>Scegli il valore più alto per il divisore. È un&apos;altra opzione che cambia molto la difficoltà del gioco. Con divisore massimo = 10 (predefinito), la risposta è abbastanza facile da trovare (almeno se il numero massimo è 100); con divisore massimo = 100 e numero massimo = 1000, il gioco può diventare davvero difficile per quasi tutti (187 è divisibile per 17? 274 è divisibile per 21?). Attenzione: con numero massimo = 100, per il divisore massimo si possono scegliere solo i valori 10 e 20.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>Escludi divisori</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>Escludi uno o più numeri della lista (2, 5, 10, 20, 25, 50, 100), così non vengono usati come divisori (i divisori esclusi hanno il segno di spunta). Questa opzione serve a evitare soluzioni «troppo facili» (trovare numeri divisibili per 2 o per 10 non è proprio difficile…).</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>Tempo massimo</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>Scegli per quanto tempo al massimo appare il numero (con il suo divisore e, se c&apos;è, l&apos;addendo o il sottraendo). Puoi scegliere 1, 2 o 5 secondi.</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>Penalità doppia.</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>Di solito i punti si contano così: +1 per una risposta giusta (tasto premuto), -1 per una risposta sbagliata. Se questa opzione ha il segno di spunta, una risposta sbagliata toglie 2 punti (-2).</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>Anima i numeri.</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>I numeri che appaiono stanno su forme colorate che si muovono nel riquadro. Se non ti piace, o se così fai fatica a leggere il numero in fretta, togli la spunta a questa opzione.</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>Tasti dei giocatori…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>--------------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>Scegli i tasti che i giocatori devono premere per reagire, cioè per indicare che il numero che appare è una soluzione per il divisore (e per l&apos;addendo o il sottraendo, se c&apos;è) che appare. I tasti devono essere lettere (maiuscole o minuscole non importa) o numeri. Tasti predefiniti: Giocatore1: «Y», Giocatore2: «M».</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>Menu «Aiuto»</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>Guida</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>-----</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>Mostra la guida su come usare il programma «Quorbix2» (questo testo).</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>Informazioni su Quorbix2</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>------------------------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>Mostra la versione, l&apos;autore e la data del programma «Quorbix2».</translation>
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
        <translation>Puoi cambiare «Giocatore1» e «Giocatore2» con i veri nomi dei giocatori: basta scriverli nei campi corrispondenti…</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>Gioco di matematica: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo della guida</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2: tasti dei giocatori</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>Scegli i tasti che i giocatori dovranno
premere per indicare che un numero è
una soluzione giusta. Tasti: A–Z o 0–9.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Impostazioni non valide</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>I tasti dei giocatori devono essere lettere o numeri!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>I tasti dei giocatori devono essere diversi tra loro!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>Tasto di risposta di %1</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>Tasto di risposta di %1: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2: gioco di matematica per 2 giocatori</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>Gioco di matematica:  Quorbix (semplice)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>Gioco di matematica:  Quorbix (addizione)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>Gioco di matematica:  Quorbix (sottrazione)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>Tra i numeri che appaiono, trova quelli che sono divisibili per il divisore dato!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>Tra i numeri che appaiono, trova quelli che diventano divisibili per il divisore se aggiungi l&apos;addendo!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>Tra i numeri che appaiono, trova quelli che diventano divisibili per il divisore se togli il sottraendo!</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>Scegli un numero con il tuo tasto; %1: «%2», %3: «%4».</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Divisore</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>Secondo numero</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>Addendo</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>Sottraendo</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>Giocatore1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>Giocatore2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>Corrette</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>Errate</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Continues a stopped game; the scores are kept.</extracomment>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>Tasti di risposta</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>Premi il tuo tasto di risposta se questo numero è una soluzione</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Tabella dei punti</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>Gioco semplice</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>Gioco di addizione</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>Gioco di sottrazione</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>Numero massimo</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>Divisore massimo</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Escludi divisori</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>Tempo massimo</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   1 secondo</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   2 secondi</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5 secondi</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>Penalità doppia</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>Anima i numeri</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>Tasti dei giocatori…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni su Quorbix2</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Impostazioni non valide</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>Il valore attuale del divisore massimo non si può usare con numero massimo = 100! Il divisore massimo tornerà a 20.</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>Informazioni su «Quorbix2»</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>Gioco di matematica per 2 giocatori: trova i numeri con un divisore dato.<byte value="xd"/>
<byte value="xd"/>
Versione 1.0, febbraio 2019, scritto dagli sviluppatori di Quorbix2.</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1, divisore %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, divisore %2, più %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, divisore %2, meno %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken when a number shows, once the player has heard the word for the divider: %1 the number, %2 the divider.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, plus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, %2, più %3</translation>
    </message>
    <message>
        <source>%1, %2, minus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, %2, meno %3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 giusto</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 sbagliato</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 giusto, punti %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 sbagliato, punti %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>Adesso non c&apos;è nessun numero</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Gioco iniziato</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>Gioco fermato</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Gioco ripreso</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nuovo gioco semplice. %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nuovo gioco di addizione. %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nuovo gioco di sottrazione. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1: attivo</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1: disattivo</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>Divisore %1 escluso</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>Divisore %1 di nuovo ammesso</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1, non selezionato</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
</context>
</TS>
