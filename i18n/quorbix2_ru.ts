<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>&amp;Отменить действие</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить действие</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>&quot;Quorbix2&quot; is a maths game for 2 players, dealing with division and dividers. The aim of the game is to find those numbers, that (eventually modified by addition or subtraction of a given operation number; see below) have as divider the number indicated (A number X is a divider of a number Y, if Y/X is an integer; e.g. numbers with divider = 4: 4, 8, 12, 16...).</source>
        <comment>help line 01</comment>
        <translation>«Quorbix2»&#xa0;— математическая игра для двух игроков о&#xa0;делении и&#xa0;делителях. Цель игры&#xa0;— найти те числа, которые (иногда после прибавления или вычитания второго числа; смотри ниже) делятся на показанный делитель (число X&#xa0;— делитель числа Y, если Y/X&#xa0;— целое число; например, числа, которые делятся на 4: 4, 8, 12, 16…).</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>После нажатия кнопки «Старт» на некоторое время появляется число, а&#xa0;рядом с&#xa0;ним делитель (и&#xa0;второе число, если оно есть). Теперь игроки могут нажимать «свою» клавишу (по умолчанию: «Y» у&#xa0;игрока&#xa0;1 и&#xa0;«M» у&#xa0;игрока&#xa0;2). Если показанное число (иногда после прибавления слагаемого или вычитания вычитаемого) действительно делится на делитель, очко получает тот игрок, который первым нажал свою клавишу (а&#xa0;если число не делится, штраф получает тот, кто нажал).</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>Меню «Игра»</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>===========</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>Простая игра</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>Начинает новую «простую» игру. В&#xa0;этой игре нужно находить числа, которые делятся на показанный делитель. Например, при делителе 6 решения&#xa0;— 12, 24 и&#xa0;48, а&#xa0;21, 28 и&#xa0;45&#xa0;— нет.</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>Игра на сложение</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>Начинает новую игру «на сложение». В&#xa0;этой игре нужно находить числа, которые делятся на показанный делитель, если к&#xa0;ним прибавить число из поля «Слагаемое». Например, при делителе 6 и&#xa0;слагаемом 2 решения&#xa0;— 10, 22 и&#xa0;46 (10 + 2 = 12 делится на 6, так же как 22 + 2 и&#xa0;46 + 2).</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>Игра на вычитание</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>Начинает новую игру «на вычитание». В&#xa0;этой игре нужно находить числа, которые делятся на показанный делитель, если из них вычесть число из поля «Вычитаемое». Например, при делителе 6 и&#xa0;вычитаемом 2 решения&#xa0;— 14, 26 и&#xa0;50 (14 − 2 = 12 делится на 6, так же как 26 − 2 и&#xa0;50 − 2).</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>-----</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>Закрывает программу.</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>Меню «Настройки»</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>================</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>Обрати внимание: после изменения настроек (кроме движения чисел, штрафа и&#xa0;клавиш игроков) нужно начать новую игру, чтобы изменения заработали!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>Наибольшее число</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>Выбери наибольшее значение для показываемых чисел. Для «лёгкой» игры выбери 100 (по умолчанию), для «трудной»&#xa0;— 1000.</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>Наибольший делитель</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>-------------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>Выбери наибольшее значение делителя. Эта настройка тоже сильно влияет на то, насколько трудна игра. При наибольшем делителе 10 (по умолчанию) ответ найти довольно легко (по крайней мере, если наибольшее число&#xa0;— 100); при наибольшем делителе 100 и&#xa0;наибольшем числе 1000 игра может стать очень трудной для большинства игроков (делится ли 187 на 17? делится ли 274 на 21?). Обрати внимание: если наибольшее число&#xa0;— 100, наибольшим делителем можно выбрать только 10 или 20.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>Исключённые делители</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>--------------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>Исключи одно или несколько из перечисленных чисел (2, 5, 10, 20, 25, 50, 100), чтобы они не были делителями (исключённые делители отмечены галочкой). Эта настройка нужна, чтобы решения не были «слишком лёгкими» (найти числа, которые делятся на 2 или на 10, совсем не трудно…).</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>Время показа</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>Выбери, как долго число (вместе с&#xa0;делителем и&#xa0;вторым числом, если оно есть) может оставаться на экране. Можно выбрать 1, 2 или 5 секунд.</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>Двойной штраф</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>Обычно очки считаются так: +1 за правильный ответ (нажатие клавиши), −1 за неправильный. Если эта настройка отмечена галочкой, то за неправильный ответ будет −2.</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>Движущиеся числа</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>Показываемые числа написаны на цветных фигурах, которые двигаются внутри своей рамки. Если тебе это не нравится или из-за этого трудно быстро прочитать число, сними галочку с&#xa0;этой настройки.</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>Клавиши игроков…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>Выбери клавиши, которыми игроки отвечают, то есть показывают, что число на экране&#xa0;— решение для показанного делителя (и&#xa0;второго числа, если оно есть). Клавиши должны быть латинскими буквами (большими или маленькими&#xa0;— неважно) или цифрами. По умолчанию: «Y» у&#xa0;игрока&#xa0;1 и&#xa0;«M» у&#xa0;игрока&#xa0;2.</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>Меню «Справка»</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>-------</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>Показывает справку о&#xa0;том, как играть в&#xa0;«Quorbix2» (этот текст).</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>О&#xa0;программе Quorbix2</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>--------------------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>Показывает версию программы «Quorbix2», её авторов и&#xa0;дату создания.</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>==========</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>Вместо «Игрок1» и&#xa0;«Игрок2» можно вписать свои настоящие имена: просто исправьте поля с&#xa0;именами игроков…</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>Математическая игра: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст справки</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2: клавиши игроков</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>Выбери клавиши, которые игроки будут
нажимать, чтобы показать, что число —
верное решение. Клавиши: A–Z или 0–9.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Неверные настройки</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>Для каждого игрока выбери клавишу с латинской буквой (A–Z) или цифрой (0–9)!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>Клавиши игроков должны быть разными!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>%1: клавиша ответа</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>%1, клавиша ответа: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2: математическая игра для 2 игроков</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>Математическая игра: Quorbix (простая)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>Математическая игра: Quorbix (сложение)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>Математическая игра: Quorbix (вычитание)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>Найди среди показанных чисел те, которые делятся на делитель!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>Найди среди показанных чисел те, которые делятся на делитель, если к&#xa0;ним прибавить слагаемое!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>Найди среди показанных чисел те, которые делятся на делитель, если из них вычесть вычитаемое!</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>Выбирай числа своей клавишей: %1&#xa0;— «%2», %3&#xa0;— «%4».</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Делитель</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>Второе число</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>Слагаемое</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>Вычитаемое</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Игрок 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Игрок 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>Игрок1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>Игрок2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>Верно</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>Неверно</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Continues a stopped game; the scores are kept.</extracomment>
        <translation>Дальше</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>Клавиши ответа</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>Нажми свою клавишу ответа, если это число&#xa0;— решение</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Таблица очков</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>Простая игра</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>Игра на сложение</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>Игра на вычитание</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>Наибольшее число</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>Наибольший делитель</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Исключённые делители</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>Время показа</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   1 секунда</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   2 секунды</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5 секунд</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>Двойной штраф</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>Движущиеся числа</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>Клавиши игроков…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О&#xa0;программе Quorbix2</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Неверные настройки</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>Такой наибольший делитель нельзя выбрать, когда наибольшее число&#xa0;— 100! Наибольший делитель станет равен 20.</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>О&#xa0;программе «Quorbix2»</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>Математическая игра для 2 игроков: найди числа, которые делятся на данный делитель.<byte value="xd"/>
<byte value="xd"/>
Версия 1.0, февраль 2019 года, авторы&#xa0;— разработчики Quorbix2.</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1, не отмечено</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1, делитель %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, делитель %2, плюс %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, делитель %2, минус %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken when a number shows, once the player has heard the word for the divider: %1 the number, %2 the divider.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, plus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, %2, плюс %3</translation>
    </message>
    <message>
        <source>%1, %2, minus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, %2, минус %3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 верно</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 неверно</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 верно, очки %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 неверно, очки %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>Сейчас числа нет</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Игра началась</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>Игра остановлена</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Игра продолжается</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Новая простая игра. %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Новая игра на сложение. %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Новая игра на вычитание. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1: включено</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1: выключено</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>Делитель %1 исключён</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>Делитель %1 снова разрешён</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
