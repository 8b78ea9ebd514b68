<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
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
        <translation>„Quorbix2“ ist ein Mathespiel für 2 Spieler, in dem es ums Teilen und um Teiler geht. Ziel des Spiels ist es, die Zahlen zu finden, die (manchmal erst nach dem Addieren oder Subtrahieren einer angegebenen Zahl; siehe unten) durch den angezeigten Teiler teilbar sind (eine Zahl X ist ein Teiler einer Zahl Y, wenn Y/X eine ganze Zahl ist; zum Beispiel Zahlen, die durch 4 teilbar sind: 4, 8, 12, 16 …).</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>Wenn du „Start“ drückst, wird eine Zahl zusammen mit dem Teiler (und, falls es einen gibt, dem Summanden oder Subtrahenden) eine bestimmte Zeit lang angezeigt. Die Spieler können jetzt „ihre“ Taste auf der Tastatur drücken (voreingestellt: „Y“ für Spieler1 und „M“ für Spieler2). Wenn die angezeigte Zahl (eventuell nach dem Addieren des Summanden oder Subtrahieren des Subtrahenden) wirklich eine Lösung für den angegebenen Teiler ist, bekommt der Spieler, der seine Taste zuerst gedrückt hat, einen Punkt (ist die Zahl keine Lösung, gibt es stattdessen einen Strafpunkt).</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>Menü „Spiel“</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>============</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>Einfaches Spiel</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>Starte ein neues „einfaches“ Spiel. In dieser Spielart musst du Zahlen finden, die durch den angezeigten Teiler teilbar sind. Zum Beispiel beim Teiler 6: 12, 24 und 48 sind Lösungen; 21, 28 und 45 sind keine.</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>Additionsspiel</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>Starte ein neues „Additionsspiel“. In dieser Spielart musst du Zahlen finden, die durch den angezeigten Teiler teilbar sind, nachdem du die Zahl aus dem Feld „Summand“ dazugezählt hast. Zum Beispiel beim Teiler 6 und dem Summanden 2: 10, 22 und 46 sind Lösungen (10 + 2 = 12 ist durch 6 teilbar, ebenso 22 + 2 und 46 + 2).</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>Subtraktionsspiel</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>Starte ein neues „Subtraktionsspiel“. In dieser Spielart musst du Zahlen finden, die durch den angezeigten Teiler teilbar sind, nachdem du die Zahl aus dem Feld „Subtrahend“ abgezogen hast. Zum Beispiel beim Teiler 6 und dem Subtrahenden 2: 14, 26 und 50 sind Lösungen (14 - 2 = 12 ist durch 6 teilbar, ebenso 26 - 2 und 50 - 2).</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>-------</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>Beende das Programm.</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>Menü „Einstellungen“</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>====================</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>Bitte beachte: Wenn du Einstellungen änderst (außer „Bewegte Zahlen“, „Doppelte Strafe“ und „Spielertasten“), musst du ein neues Spiel starten, damit deine Änderungen wirksam werden!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>Größte Zahl</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>-----------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>Wähle den größten Wert für die angezeigten Zahlen. Für ein „leichtes“ Spiel wähle 100 (voreingestellt), für ein „schweres“ Spiel wähle 1000.</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>Größter Teiler</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>Wähle den größten Wert für den Teiler. Auch diese Einstellung bestimmt stark, wie schwer das Spiel ist. Mit größtem Teiler = 10 (voreingestellt) ist die Antwort ziemlich leicht zu finden (zumindest wenn die größte Zahl 100 ist); mit größtem Teiler = 100 und größter Zahl = 1000 kann das Spiel für die meisten Spieler richtig schwer werden (ist 187 durch 17 teilbar? ist 274 durch 21 teilbar?). Bitte beachte: Wenn die größte Zahl 100 ist, kannst du als größten Teiler nur 10 oder 20 wählen.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>Ausgeschlossene Teiler</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>----------------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>Schließe eine oder mehrere der aufgelisteten Zahlen (2, 5, 10, 20, 25, 50, 100) als Teiler aus (ausgeschlossene Teiler haben ein Häkchen). Diese Einstellung gibt es, damit die Lösungen nicht „zu leicht“ sind (Zahlen zu finden, die durch 2 oder 10 teilbar sind, ist wirklich nicht schwer …).</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>Anzeigedauer</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>Wähle, wie lange die Zahl (mit ihrem Teiler und, falls es einen gibt, dem Summanden oder Subtrahenden) höchstens angezeigt wird. Du kannst 1, 2 oder 5 Sekunden wählen.</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>Doppelte Strafe.</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>Normalerweise wird so gezählt: +1 für eine richtige Antwort (Tastendruck), -1 für eine falsche. Wenn diese Einstellung ein Häkchen hat, gibt es für eine falsche Antwort -2.</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>Bewegte Zahlen.</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>Die angezeigten Zahlen sitzen auf bunten Formen, die sich in ihrem Kasten hin und her bewegen. Wenn dir das nicht gefällt oder du die Zahl dann nicht schnell genug lesen kannst, nimm das Häkchen weg.</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>Spielertasten …</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>Wähle die Tasten, die die Spieler drücken müssen, um zu reagieren, also um zu zeigen, dass die angezeigte Zahl eine Lösung für den angezeigten Teiler (und, falls es einen gibt, den Summanden oder Subtrahenden) ist. Die Tasten müssen Buchstaben (Groß- oder Kleinschreibung ist egal) oder Ziffern sein. Voreingestellt: Spieler1: „Y“, Spieler2: „M“.</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>Menü „Hilfe“</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>-----</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>Zeigt diesen Hilfetext an, der erklärt, wie man „Quorbix2“ benutzt.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>Über Quorbix2</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>Zeigt Version, Autor und Datum des Programms „Quorbix2“ an.</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>Hinweis.</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>========</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>Statt „Spieler1“ und „Spieler2“ könnt ihr eure echten Namen eintragen: Ändert einfach die passenden Felder …</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>Mathespiel: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2: Spielertasten</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>Wähle die Tasten, die die Spieler drücken
müssen, um zu zeigen, dass eine Zahl eine
richtige Lösung ist. Erlaubt: A–Z oder 0–9.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Ungültige Einstellungen</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>Die Spielertasten müssen Buchstaben oder Ziffern sein!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>Die beiden Spielertasten müssen verschieden sein!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>Antworttaste von %1</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>Antworttaste von %1: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2: Mathespiel für 2 Spieler</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>Mathespiel:  Quorbix (einfach)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>Mathespiel:  Quorbix (Addition)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>Mathespiel:  Quorbix (Subtraktion)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>Finde unter den angezeigten Zahlen die, die durch den angegebenen Teiler teilbar sind!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>Finde unter den angezeigten Zahlen die, die durch den Teiler teilbar sind, wenn du den Summanden dazuzählst!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>Finde unter den angezeigten Zahlen die, die durch den Teiler teilbar sind, wenn du den Subtrahenden abziehst!</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>Wähle eine Zahl mit deiner Antworttaste; %1: „%2“, %3: „%4“.</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Teiler</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>Rechenzahl</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>Summand</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>Subtrahend</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>Spieler1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>Spieler2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Continues a stopped game; the scores are kept.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>Antworttasten</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>Drücke deine Antworttaste, wenn diese Zahl eine Lösung ist</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Punktetabelle</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>Einfaches Spiel</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>Additionsspiel</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>Subtraktionsspiel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>Größte Zahl</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>Größter Teiler</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Ausgeschlossene Teiler</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>Anzeigedauer</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   1 Sekunde</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   2 Sekunden</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5 Sekunden</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>Doppelte Strafe</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>Bewegte Zahlen</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>Spielertasten …</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Quorbix2</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Ungültige Einstellungen</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>Der eingestellte größte Teiler geht nicht, wenn die größte Zahl 100 ist! Der größte Teiler wird auf 20 zurückgesetzt.</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>Über „Quorbix2“</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>Mathespiel für 2 Spieler: Finde Zahlen, die durch einen bestimmten Teiler teilbar sind.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, Februar 2019, geschrieben von den Quorbix2-Entwicklern.</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1, Teiler %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, Teiler %2, plus %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, Teiler %2, minus %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken when a number shows, once the player has heard the word for the divider: %1 the number, %2 the divider.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, plus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, %2, plus %3</translation>
    </message>
    <message>
        <source>%1, %2, minus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, %2, minus %3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 richtig</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 falsch</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 richtig, Punkte %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 falsch, Punkte %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>Gerade keine Zahl</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Spiel gestartet</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>Spiel angehalten</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Spiel fortgesetzt</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Neues einfaches Spiel. %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Neues Additionsspiel. %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Neues Subtraktionsspiel. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1: an</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1: aus</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>Teiler %1 ausgeschlossen</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>Teiler %1 wieder erlaubt</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1, nicht ausgewählt</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
</context>
</TS>
