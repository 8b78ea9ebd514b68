<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
        <translation>&amp;Повернути</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>П&amp;овторити</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>&quot;Quorbix2&quot; is a maths game for 2 players, dealing with division and dividers. The aim of the game is to find those numbers, that (eventually modified by addition or subtraction of a given operation number; see below) have as divider the number indicated (A number X is a divider of a number Y, if Y/X is an integer; e.g. numbers with divider = 4: 4, 8, 12, 16...).</source>
        <comment>help line 01</comment>
        <translation>«Quorbix2»&#xa0;— математична гра для двох гравців про ділення та дільники. Мета гри&#xa0;— знайти ті числа, які (іноді після додавання або віднімання заданого другого числа; дивись нижче) діляться на показаний дільник (число X&#xa0;— дільник числа Y, якщо Y/X&#xa0;— ціле число; наприклад, числа, що діляться на 4: 4, 8, 12, 16…).</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>Після натискання кнопки «Старт» на певний час з’являється число, а&#xa0;поруч із ним дільник (і&#xa0;друге число, якщо воно є). Тепер гравці можуть натискати «свою» клавішу (спочатку це «Y» для гравця&#xa0;1 і&#xa0;«M» для гравця&#xa0;2). Якщо показане число (іноді після додавання доданка чи віднімання від’ємника) справді ділиться на дільник, бал отримує той гравець, який першим натиснув свою клавішу (а&#xa0;якщо число не ділиться, штраф отримує той, хто натиснув).</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>Меню «Гра»</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>==========</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>Проста гра</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>Починає нову «просту» гру. У&#xa0;цій грі треба знаходити числа, які діляться на показаний дільник. Наприклад, якщо дільник 6, розв’язки&#xa0;— 12, 24 і&#xa0;48, а&#xa0;21, 28 і&#xa0;45&#xa0;— ні.</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>Гра на додавання</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>Починає нову гру «на додавання». У&#xa0;цій грі треба знаходити числа, які діляться на показаний дільник, якщо до&#xa0;них додати число з&#xa0;поля «Доданок». Наприклад, якщо дільник 6, а&#xa0;доданок 2, розв’язки&#xa0;— 10, 22 і&#xa0;46 (10 + 2 = 12 ділиться на 6, так само як 22 + 2 і&#xa0;46 + 2).</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>Гра на віднімання</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>Починає нову гру «на віднімання». У&#xa0;цій грі треба знаходити числа, які діляться на показаний дільник, якщо від&#xa0;них відняти число з&#xa0;поля «Від’ємник». Наприклад, якщо дільник 6, а&#xa0;від’ємник 2, розв’язки&#xa0;— 14, 26 і&#xa0;50 (14 − 2 = 12 ділиться на 6, так само як 26 − 2 і&#xa0;50 − 2).</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>-----</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>Закриває програму.</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>Меню «Налаштування»</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>===================</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>Зверни увагу: після зміни налаштувань (окрім руху чисел, штрафу та клавіш гравців) треба почати нову гру, щоб зміни запрацювали!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>Найбільше число</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>Вибери найбільше значення для показаних чисел. Для «легкої» гри вибери 100 (це початкове значення), для «складної»&#xa0;— 1000.</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>Найбільший дільник</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>------------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>Вибери найбільше значення дільника. Це налаштування теж сильно впливає на те, наскільки складна гра. Якщо найбільший дільник 10 (початкове значення), відповідь знайти досить легко (принаймні коли найбільше число&#xa0;— 100); якщо найбільший дільник 100, а&#xa0;найбільше число 1000, гра може стати дуже складною для більшості гравців (чи ділиться 187 на 17? чи ділиться 274 на 21?). Зверни увагу: коли найбільше число&#xa0;— 100, найбільшим дільником можна вибрати тільки 10 або 20.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>Виключені дільники</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>------------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>Виключи одне або кілька з&#xa0;перелічених чисел (2, 5, 10, 20, 25, 50, 100), щоб вони не були дільниками (виключені дільники позначено галочкою). Це налаштування потрібне, щоб розв’язки не були «занадто легкими» (знайти числа, які діляться на 2 чи на 10, зовсім не складно…).</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>Час показу</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>Вибери, як довго число (разом із дільником і&#xa0;другим числом, якщо воно є) може залишатися на екрані. Можна вибрати 1, 2 або 5 секунд.</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>Подвійний штраф</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>Зазвичай бали рахують так: +1 за правильну відповідь (натискання клавіші), −1 за неправильну. Якщо це налаштування позначено галочкою, то за неправильну відповідь буде −2.</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>Рухомі числа</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>Показані числа написано на кольорових фігурах, які рухаються всередині своєї рамки. Якщо тобі це не подобається або через це важко швидко прочитати число, зніми галочку з&#xa0;цього налаштування.</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>Клавіші гравців…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>Вибери клавіші, якими гравці відповідають, тобто показують, що число на екрані&#xa0;— розв’язок для показаного дільника (і&#xa0;другого числа, якщо воно є). Клавіші мають бути латинськими літерами (великими чи малими&#xa0;— байдуже) або цифрами. Спочатку встановлено «Y» для гравця&#xa0;1 і&#xa0;«M» для гравця&#xa0;2.</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>Меню «Довідка»</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>-------</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>Показує довідку про те, як грати в&#xa0;«Quorbix2» (цей текст).</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>Про програму Quorbix2</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>---------------------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>Показує версію програми «Quorbix2», її авторів і&#xa0;дату створення.</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>Примітка</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>========</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>Замість «Гравець1» і&#xa0;«Гравець2» можна вписати свої справжні імена: просто виправте поля з&#xa0;іменами гравців…</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>Математична гра: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст довідки</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2: клавіші гравців</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>Вибери клавіші, якими гравці будуть
показувати, що число&#xa0;— правильний
розв’язок. Клавіші: A–Z або 0–9.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Помилка налаштувань</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>Для кожного гравця вибери клавішу з латинською літерою (A–Z) або цифрою (0–9)!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>Клавіші гравців мають бути різними!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>%1: клавіша відповіді</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>%1, клавіша відповіді: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2: математична гра для 2 гравців</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>Математична гра: Quorbix (проста)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>Математична гра: Quorbix (додавання)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>Математична гра: Quorbix (віднімання)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>Знайди серед показаних чисел ті, що діляться на дільник!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>Знайди серед показаних чисел ті, що діляться на дільник, якщо до&#xa0;них додати доданок!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>Знайди серед показаних чисел ті, що діляться на дільник, якщо від&#xa0;них відняти від’ємник!</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>Вибирай числа своєю клавішею: %1&#xa0;— «%2», %3&#xa0;— «%4».</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Дільник</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>Друге число</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>Доданок</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>Від’ємник</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Гравець 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Гравець 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>Гравець1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>Гравець2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>Вірно</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>Помилки</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>Бали</translation>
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
        <translation>Далі</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>Клавіші відповіді</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>Натисни свою клавішу відповіді, якщо це число&#xa0;— розв’язок</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Таблиця балів</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Гра</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>Проста гра</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>Гра на додавання</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>Гра на віднімання</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>Найбільше число</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>Найбільший дільник</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Виключені дільники</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>Час показу</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   1 секунда</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   2 секунди</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5 секунд</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>Подвійний штраф</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>Рухомі числа</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>Клавіші гравців…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму Quorbix2</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Помилка налаштувань</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>Такий найбільший дільник не можна вибрати, коли найбільше число&#xa0;— 100! Найбільший дільник буде змінено на 20.</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>Про програму «Quorbix2»</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>Математична гра для 2 гравців: знайди числа, які діляться на заданий дільник.<byte value="xd"/>
<byte value="xd"/>
Версія 1.0, лютий 2019 року, автори&#xa0;— розробники Quorbix2.</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1, не позначено</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1, дільник %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, дільник %2, плюс %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, дільник %2, мінус %3</translation>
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
        <translation>%1, %2, мінус %3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 вірно</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 невірно</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 вірно, бали %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 невірно, бали %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>Зараз числа немає</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Гра почалася</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>Гру зупинено</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Гру продовжено</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Нова проста гра. %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Нова гра на додавання. %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Нова гра на віднімання. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1: увімкнено</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1: вимкнено</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>Дільник %1 виключено</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>Дільник %1 знову дозволено</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
