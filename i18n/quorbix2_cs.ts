<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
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
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znovu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Vyjmout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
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
        <translation>„Quorbix2“ je matematická hra pro 2 hráče o dělení a dělitelích. Cílem hry je najít ta čísla, která (případně po přičtení nebo odečtení daného čísla; viz níže) jsou dělitelná zobrazeným dělitelem (číslo X je dělitelem čísla Y, když Y/X je celé číslo; například čísla dělitelná 4: 4, 8, 12, 16…).</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>Po stisknutí „Start“ se na určitou dobu zobrazí číslo spolu s dělitelem (a případně i se sčítancem nebo menšitelem). Hráči teď mohou stisknout „svou“ klávesu (výchozí: „Y“ – Hráč1, „M“ – Hráč2). Pokud je zobrazené číslo (případně po přičtení sčítance nebo odečtení menšitele) opravdu řešením pro daného dělitele, bod získá hráč, který stiskl svou klávesu jako první (pokud číslo řešením není, dostane trest).</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>Nabídka „Hra“</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>=============</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>Jednoduchá hra</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>Spustí novou „jednoduchou“ hru. V této hře musíš najít čísla, která jsou dělitelná zobrazeným dělitelem. Například pro dělitele 6: 12, 24 a 48 jsou řešení; 21, 28 a 45 nejsou.</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>Hra se sčítáním</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>Spustí novou hru „se sčítáním“. V této hře musíš najít čísla, která jsou po přičtení čísla z pole „Sčítanec“ dělitelná zobrazeným dělitelem. Například pro dělitele 6 a sčítanec 2: 10, 22 a 46 jsou řešení (10 + 2 = 12 je dělitelné číslem 6, stejně jako 22 + 2 a 46 + 2).</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>Hra s odčítáním</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>Spustí novou hru „s odčítáním“. V této hře musíš najít čísla, která jsou po odečtení čísla z pole „Menšitel“ dělitelná zobrazeným dělitelem. Například pro dělitele 6 a menšitel 2: 14, 26 a 50 jsou řešení (14 - 2 = 12 je dělitelné číslem 6, stejně jako 26 - 2 a 50 - 2).</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>Konec</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>-----</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>Ukončí program.</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>Nabídka „Nastavení“</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>===================</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>Pozor: po změně nastavení (kromě „Animovat čísla“, „Dvojitý trest“ a „Klávesy hráčů“) musíš spustit novou hru, aby se změny projevily!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>Největší číslo</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>Vyber největší hodnotu zobrazených čísel. Pro „lehkou“ hru vyber 100 (výchozí), pro „těžkou“ hru vyber 1000.</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>Největší dělitel</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>Vyber největší hodnotu dělitele. To je další volba, která hodně ovlivňuje obtížnost hry. S největším dělitelem 10 (výchozí) se odpověď dá najít docela snadno (aspoň když je největší číslo 100); s největším dělitelem 100 a největším číslem 1000 může být hra pro většinu hráčů opravdu těžká (je 187 dělitelné číslem 17? je 274 dělitelné číslem 21?). Pozor: když je největší číslo 100, lze jako největšího dělitele vybrat jen 10 nebo 20.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>Vyloučení dělitelé</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>------------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>Vyluč jedno nebo více z uvedených čísel (2, 5, 10, 20, 25, 50, 100), aby se nepoužívala jako dělitelé (vyloučení dělitelé jsou v seznamu označeni „zaškrtnutím“). Tato volba byla přidána, aby se předešlo „příliš snadným“ řešením (hledat čísla dělitelná 2 nebo 10 opravdu není těžké…).</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>Doba zobrazení</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>Vyber nejdelší dobu, po kterou se číslo zobrazuje (spolu s dělitelem a případně se sčítancem nebo menšitelem). Můžeš vybrat 1, 2 nebo 5 sekund.</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>Dvojitý trest.</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>Body se normálně počítají takto: +1 za správnou odpověď (stisk klávesy), -1 za špatnou. Pokud je tato volba zaškrtnutá, trest za špatnou odpověď je -2.</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>Animovat čísla.</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>Zobrazená čísla jsou na barevných tvarech, které se pohybují v poli, kde se čísla objevují. Pokud se ti to nelíbí nebo pokud ti to ztěžuje rychlé přečtení čísla, zruš zaškrtnutí této volby.</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>Klávesy hráčů…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>Vyber klávesy, které musí hráči stisknout, aby zareagovali, to znamená aby ukázali, že zobrazené číslo je řešením pro zobrazeného dělitele (a případně sčítanec nebo menšitel). Klávesy musí být písmena (na velikosti nezáleží) nebo číslice. Výchozí: Hráč1: „Y“, Hráč2: „M“.</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>Nabídka „Nápověda“</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>------------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>--------</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>Zobrazí tuto nápovědu: jak používat program „Quorbix2“.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>O programu</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>Zobrazí informace o verzi, autorovi a datu napsání programu „Quorbix2“.</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>Poznámka.</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>=========</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>„Hráč1“ a „Hráč2“ můžeš změnit na svá skutečná jména, stačí přepsat příslušná pole…</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>Matematická hra: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Text nápovědy</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2 – klávesy hráčů</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>Vyber klávesy, které hráči stisknou,
aby ukázali, že číslo je správné
řešení. Klávesy musí být A–Z nebo 0–9.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Neplatné nastavení</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>Klávesy hráčů musí být písmena nebo číslice!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>Klávesy hráčů se musí navzájem lišit!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>Klávesa odpovědi hráče %1</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>Klávesa odpovědi hráče %1: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2: matematická hra pro 2 hráče</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>Matematická hra:  Quorbix (jednoduchá)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>Matematická hra:  Quorbix (sčítání)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>Matematická hra:  Quorbix (odčítání)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>Mezi zobrazenými čísly najdi ta, která jsou dělitelná daným dělitelem!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>Mezi zobrazenými čísly najdi ta, která jsou po přičtení sčítance dělitelná dělitelem!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>Mezi zobrazenými čísly najdi ta, která jsou po odečtení menšitele dělitelná dělitelem!</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>Číslo vybereš stisknutím své klávesy; %1: „%2“, %3: „%4“.</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Dělitel</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>Druhé číslo</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>Sčítanec</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>Menšitel</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Hráč 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Hráč 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>Hráč1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>Hráč2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>Správně</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>Špatně</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>Body</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Continues a stopped game; the scores are kept.</extracomment>
        <translation>Pokračuj</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Pokyny</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>Klávesy odpovědí</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Číslo</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>Stiskni svou klávesu, pokud je toto číslo řešením</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Tabulka bodů</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Hra</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>Jednoduchá hra</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>Hra se sčítáním</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>Hra s odčítáním</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>Největší číslo</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>Největší dělitel</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Vyloučení dělitelé</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>Doba zobrazení</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   1 sekunda</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   2 sekundy</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5 sekund</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>Dvojitý trest</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>Animovat čísla</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>Klávesy hráčů…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Neplatné nastavení</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>Současnou hodnotu největšího dělitele nelze použít, když je největší číslo 100! Největší dělitel bude nastaven na 20.</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>O programu „Quorbix2“</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>Matematická hra pro 2 hráče: najdi čísla dělitelná daným dělitelem.<byte value="xd"/>
<byte value="xd"/>
Verze 1.0, únor 2019, napsali vývojáři Quorbix2.</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1, dělitel %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, dělitel %2, plus %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, dělitel %2, minus %3</translation>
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
        <translation>%1 správně</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 špatně</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 správně, body %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 špatně, body %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>Teď tu není žádné číslo</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Hra spuštěna</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>Hra zastavena</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Hra pokračuje</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nová jednoduchá hra. %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nová hra se sčítáním. %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nová hra s odčítáním. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1: zapnuto</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1: vypnuto</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>Dělitel %1 vyloučen</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>Dělitel %1 opět povolen</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1, nezaškrtnuto</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
</context>
</TS>
