<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Kni&amp;ppen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>P&amp;lakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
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
        <translation>“Quorbix2” is een rekenspel voor 2 spelers over delen en delers. Het doel van het spel is de getallen te vinden die (soms pas nadat je er een ander getal bij hebt opgeteld of van hebt afgetrokken; zie hieronder) deelbaar zijn door de aangegeven deler (een getal X is een deler van een getal Y als Y/X een geheel getal is; bijvoorbeeld getallen die deelbaar zijn door 4: 4, 8, 12, 16…).</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>Nadat je op “Start” hebt gedrukt, verschijnt een tijdje een getal, samen met de deler (en het optelgetal of aftrekgetal, als dat er is). De spelers kunnen nu op “hun” toets drukken (standaard: “Y” voor Speler1 en “M” voor Speler2). Als het getoonde getal (soms nadat het optelgetal erbij is opgeteld of het aftrekgetal ervan is afgetrokken) echt een oplossing is voor de gegeven deler, krijgt de speler die als eerste op zijn toets drukte een punt (als het getal geen oplossing is, krijgt hij strafpunten).</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>Menu “Spel”</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>===========</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>Eenvoudig spel</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>Start een nieuw “eenvoudig” spel. In dit soort spel moet je getallen vinden die deelbaar zijn door de aangegeven deler. Bijvoorbeeld bij deler = 6: 12, 24 en 48 zijn oplossingen; 21, 28 en 45 niet.</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>Optelspel</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>---------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>Start een nieuw “optelspel”. In dit soort spel moet je getallen vinden die deelbaar zijn door de aangegeven deler, nadat je er het getal uit het veld “Optelgetal” bij hebt opgeteld. Bijvoorbeeld bij deler = 6 en optelgetal = 2: 10, 22 en 46 zijn oplossingen (10 + 2 = 12 is deelbaar door 6, net als 22 + 2 en 46 + 2).</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>Aftrekspel</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>Start een nieuw “aftrekspel”. In dit soort spel moet je getallen vinden die deelbaar zijn door de aangegeven deler, nadat je er het getal uit het veld “Aftrekgetal” van hebt afgetrokken. Bijvoorbeeld bij deler = 6 en aftrekgetal = 2: 14, 26 en 50 zijn oplossingen (14 - 2 = 12 is deelbaar door 6, net als 26 - 2 en 50 - 2).</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>---------</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>Sluit het programma af.</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>Menu “Instellingen”</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>===================</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>Let op: als je instellingen hebt veranderd (behalve “Bewegende getallen”, “Dubbele straf” en “Spelertoetsen”), moet je een nieuw spel starten voordat de veranderingen werken!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>Hoogste getal</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>Kies de hoogste waarde voor de getoonde getallen. Kies voor een “makkelijk” spel 100 (standaard), voor een “moeilijk” spel 1000.</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>Hoogste deler</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>Kies de hoogste waarde voor de deler. Dit is nog een optie die veel uitmaakt voor hoe moeilijk het spel is. Met hoogste deler = 10 (standaard) is het antwoord vrij makkelijk te vinden (tenminste als het hoogste getal op 100 staat); met hoogste deler = 100 en hoogste getal = 1000 kan het spel voor de meeste spelers echt moeilijk worden (is 187 deelbaar door 17? is 274 deelbaar door 21?). Let op: met hoogste getal = 100 kun je voor de hoogste deler alleen 10 of 20 kiezen.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>Delers uitsluiten</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>Sluit een of meer van de getallen uit de lijst (2, 5, 10, 20, 25, 50, 100) uit, zodat ze niet als deler gebruikt worden (uitgesloten delers hebben een vinkje). Deze optie is toegevoegd om “te makkelijke” oplossingen te vermijden (getallen vinden die deelbaar zijn door 2 of door 10 is echt niet moeilijk…).</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>Maximale tijd</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>Kies hoe lang het getal (met de bijbehorende deler en, als dat er is, het optelgetal of aftrekgetal) hoogstens getoond wordt. Je kunt 1, 2 of 5 seconden kiezen.</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>Dubbele straf.</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>Standaard worden de punten zo geteld: +1 voor een goed antwoord (toets ingedrukt), -1 voor een fout antwoord. Als deze optie aangevinkt is, kost een fout antwoord 2 punten (-2).</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>Bewegende getallen.</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>-------------------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>De getallen staan op gekleurde vormen die rondbewegen in het vak waarin ze verschijnen. Als je dat niet leuk vindt, of als je het getal daardoor niet snel genoeg kunt lezen, zet dan het vinkje bij deze optie uit.</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>Spelertoetsen…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>Kies de toetsen die de spelers moeten indrukken om te reageren, dus om aan te geven dat het getoonde getal een oplossing is voor de getoonde deler (en het optelgetal of aftrekgetal, als dat er is). Toetsen moeten letters (hoofdletters of kleine letters maakt niet uit) of cijfers zijn. Standaard: Speler1: “Y”, Speler2: “M”.</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>Menu “Help”</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>-----------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>----</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>Toont deze helptekst: hoe je het programma “Quorbix2” gebruikt.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>Over Quorbix2</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>Toont de versie, de maker en de datum van het programma “Quorbix2”.</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>Opmerking.</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>==========</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>“Speler1” en “Speler2” kun je veranderen in jullie echte namen: typ ze gewoon in de velden…</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>Rekenspel: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Helptekst</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2: spelertoetsen</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>Kies de toetsen die de spelers moeten
indrukken om aan te geven dat een getal
een goede oplossing is. Toetsen: A–Z of 0–9.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Ongeldige instellingen</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>Spelertoetsen moeten letters of cijfers zijn!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>De spelertoetsen moeten van elkaar verschillen!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>Antwoordtoets van %1</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>Antwoordtoets van %1: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2: rekenspel voor 2 spelers</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>Rekenspel:  Quorbix (eenvoudig)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>Rekenspel:  Quorbix (optellen)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>Rekenspel:  Quorbix (aftrekken)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>Zoek de getallen die deelbaar zijn door de deler!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>Zoek de getallen die deelbaar zijn door de deler als je het optelgetal erbij optelt!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>Zoek de getallen die deelbaar zijn door de deler als je het aftrekgetal ervan aftrekt!</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>Kies een getal met je antwoordtoets; %1: “%2”, %3: “%4”.</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Deler</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>Bewerkingsgetal</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>Optelgetal</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>Aftrekgetal</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>Speler1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>Speler2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>Goed</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>Punten</translation>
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
        <translation>Verder</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Uitleg</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>Antwoordtoetsen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Getal</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>Druk op je antwoordtoets als dit getal een oplossing is</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Scoretabel</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>Eenvoudig spel</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>Optelspel</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>Aftrekspel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>Hoogste getal</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>Hoogste deler</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Delers uitsluiten</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>Maximale tijd</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   1 seconde</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   2 seconden</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5 seconden</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>Dubbele straf</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>Bewegende getallen</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>Spelertoetsen…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over Quorbix2</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Ongeldige instellingen</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>De huidige waarde van de hoogste deler kan niet gebruikt worden met hoogste getal = 100! De hoogste deler wordt teruggezet op 20.</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>Over “Quorbix2”</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>Rekenspel voor 2 spelers: zoek getallen die deelbaar zijn door een gegeven deler.<byte value="xd"/>
<byte value="xd"/>
Versie 1.0, februari 2019, geschreven door de ontwikkelaars van Quorbix2.</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1, deler %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, deler %2, plus %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, deler %2, min %3</translation>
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
        <translation>%1, %2, min %3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 goed</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 fout</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 goed, punten %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 fout, punten %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>Nu is er geen getal</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Spel gestart</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>Spel gestopt</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Spel hervat</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nieuw eenvoudig spel. %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nieuw optelspel. %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nieuw aftrekspel. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1: aan</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1: uit</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>Deler %1 uitgesloten</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>Deler %1 weer toegestaan</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1, niet aangevinkt</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
</context>
</TS>
