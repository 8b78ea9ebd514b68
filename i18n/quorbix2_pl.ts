<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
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
        <translation>„Quorbix2” to gra matematyczna dla 2 graczy o dzieleniu i dzielnikach. Celem gry jest znalezienie tych liczb, które (czasem po dodaniu lub odjęciu podanej liczby; patrz niżej) dzielą się przez pokazany dzielnik (liczba X jest dzielnikiem liczby Y, jeśli Y/X jest liczbą całkowitą; na przykład liczby podzielne przez 4: 4, 8, 12, 16…).</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>Po naciśnięciu „Start” przez pewien czas widać liczbę razem z dzielnikiem (i ze składnikiem lub odjemnikiem, jeśli jest). Gracze mogą teraz nacisnąć „swój” klawisz (domyślnie: „Y” – Gracz1, „M” – Gracz2). Jeśli pokazana liczba (czasem po dodaniu składnika lub odjęciu odjemnika) naprawdę jest rozwiązaniem dla podanego dzielnika, punkt dostaje gracz, który pierwszy nacisnął swój klawisz (jeśli liczba nie jest rozwiązaniem, gracz dostaje karę).</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>Menu „Gra”</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>==========</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>Gra prosta</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>Zaczyna nową grę „prostą”. W tej grze musisz znaleźć liczby, które dzielą się przez pokazany dzielnik. Na przykład dla dzielnika 6: 12, 24 i 48 są rozwiązaniami; 21, 28 i 45 nie są.</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>Gra z dodawaniem</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>Zaczyna nową grę „z dodawaniem”. W tej grze musisz znaleźć liczby, które po dodaniu liczby pokazanej w polu „Składnik” dzielą się przez pokazany dzielnik. Na przykład dla dzielnika 6 i składnika 2: 10, 22 i 46 są rozwiązaniami (10 + 2 = 12 dzieli się przez 6, tak samo jak 22 + 2 i 46 + 2).</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>Gra z odejmowaniem</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>------------------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>Zaczyna nową grę „z odejmowaniem”. W tej grze musisz znaleźć liczby, które po odjęciu liczby pokazanej w polu „Odjemnik” dzielą się przez pokazany dzielnik. Na przykład dla dzielnika 6 i odjemnika 2: 14, 26 i 50 są rozwiązaniami (14 - 2 = 12 dzieli się przez 6, tak samo jak 26 - 2 i 50 - 2).</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>-------</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>Zamyka program.</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>Menu „Ustawienia”</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>=================</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>Uwaga: po zmianie ustawień (oprócz „Animuj liczby”, „Podwójna kara” i „Klawisze graczy”) musisz zacząć nową grę, żeby zmiany zaczęły działać!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>Największa liczba</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>Wybierz największą wartość pokazywanych liczb. Do gry „łatwej” wybierz 100 (domyślnie), do gry „trudnej” wybierz 1000.</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>Największy dzielnik</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>-------------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>Wybierz największą wartość dzielnika. To kolejna opcja, która mocno wpływa na trudność gry. Przy największym dzielniku 10 (domyślnie) odpowiedź jest dość łatwo znaleźć (przynajmniej gdy największa liczba to 100); przy największym dzielniku 100 i największej liczbie 1000 gra może być naprawdę trudna dla większości graczy (czy 187 dzieli się przez 17? czy 274 dzieli się przez 21?). Uwaga: gdy największa liczba to 100, największy dzielnik można ustawić tylko na 10 lub 20.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>Wykluczone dzielniki</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>--------------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>Wyklucz jedną lub kilka z podanych liczb (2, 5, 10, 20, 25, 50, 100), żeby nie były używane jako dzielniki (wykluczone dzielniki są na liście zaznaczone „ptaszkiem”). Tę opcję dodano, żeby uniknąć „zbyt łatwych” rozwiązań (szukanie liczb podzielnych przez 2 lub 10 naprawdę nie jest trudne…).</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>Czas pokazywania</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>Wybierz najdłuższy czas, przez jaki widać liczbę (razem z dzielnikiem i, jeśli jest, ze składnikiem lub odjemnikiem). Możesz wybrać 1, 2 lub 5 sekund.</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>Podwójna kara.</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>Domyślnie punkty liczy się tak: +1 za dobrą odpowiedź (naciśnięcie klawisza), -1 za złą. Jeśli ta opcja jest zaznaczona, kara za złą odpowiedź wynosi -2.</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>Animuj liczby.</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>Pokazywane liczby są na kolorowych kształtach, które poruszają się w polu, w którym się pojawiają. Jeśli ci się to nie podoba albo jeśli przez to trudno ci szybko odczytać liczbę, odznacz tę opcję.</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>Klawisze graczy…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>Wybierz klawisze, które gracze muszą naciskać, żeby zareagować, czyli dać znać, że widoczna liczba jest rozwiązaniem dla widocznego dzielnika (i składnika lub odjemnika, jeśli jest). Klawisze muszą być literami (wielkość liter nie ma znaczenia) lub cyframi. Domyślnie: Gracz1: „Y”, Gracz2: „M”.</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>Menu „Pomoc”</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>-----</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>Wyświetla ten tekst pomocy: jak używać programu „Quorbix2”.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>-----------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>Wyświetla informacje o wersji, autorze i dacie napisania programu „Quorbix2”.</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>Uwaga.</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>======</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>„Gracz1” i „Gracz2” możesz zmienić na swoje prawdziwe imiona, po prostu wpisując je w odpowiednich polach…</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>Gra matematyczna: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2 – klawisze graczy</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>Wybierz klawisze, które gracze będą
naciskać, by pokazać, że liczba jest
dobrym rozwiązaniem. Klawisze: A–Z lub 0–9.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Nieprawidłowe ustawienia</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>Klawisze graczy muszą być literami lub cyframi!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>Klawisze graczy muszą się od siebie różnić!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>Klawisz odpowiedzi gracza %1</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>Klawisz odpowiedzi gracza %1: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2: gra matematyczna dla 2 graczy</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>Gra matematyczna:  Quorbix (prosta)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>Gra matematyczna:  Quorbix (dodawanie)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>Gra matematyczna:  Quorbix (odejmowanie)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>Wśród pokazanych liczb znajdź te, które dzielą się przez podany dzielnik!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>Wśród pokazanych liczb znajdź te, które po dodaniu składnika dzielą się przez dzielnik!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>Wśród pokazanych liczb znajdź te, które po odjęciu odjemnika dzielą się przez dzielnik!</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>Aby wybrać liczbę, naciśnij swój klawisz; %1: „%2”, %3: „%4”.</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Dzielnik</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>Druga liczba</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>Składnik</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>Odjemnik</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>Gracz1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>Gracz2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>Źle</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>Punkty</translation>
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
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcje</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>Klawisze odpowiedzi</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>Naciśnij swój klawisz, jeśli ta liczba jest rozwiązaniem</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Tabela wyników</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>Gra prosta</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>Gra z dodawaniem</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>Gra z odejmowaniem</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>Największa liczba</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>Największy dzielnik</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Wykluczone dzielniki</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>Czas pokazywania</translation>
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
        <translation>Podwójna kara</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>Animuj liczby</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>Klawisze graczy…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Nieprawidłowe ustawienia</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>Obecnej wartości największego dzielnika nie można użyć, gdy największa liczba to 100! Największy dzielnik zostanie ustawiony na 20.</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>O programie „Quorbix2”</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>Gra matematyczna dla 2 graczy: znajdź liczby, które dzielą się przez podany dzielnik.<byte value="xd"/>
<byte value="xd"/>
Wersja 1.0, luty 2019. Autorzy: twórcy Quorbix2.</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1, dzielnik %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, dzielnik %2, plus %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, dzielnik %2, minus %3</translation>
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
        <translation>%1 dobrze</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 źle</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 dobrze, punkty %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 źle, punkty %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>Teraz nie ma liczby</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Gra rozpoczęta</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>Gra zatrzymana</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Gra wznowiona</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nowa gra prosta. %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nowa gra z dodawaniem. %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nowa gra z odejmowaniem. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1: włączone</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1: wyłączone</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>Dzielnik %1 wykluczony</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>Dzielnik %1 znów dozwolony</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1, nie zaznaczone</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
</context>
</TS>
