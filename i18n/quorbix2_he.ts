<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;בטל</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>בצע &amp;שוב</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;גזור</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>הע&amp;תק</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבק</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחר הכל</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>&quot;Quorbix2&quot; is a maths game for 2 players, dealing with division and dividers. The aim of the game is to find those numbers, that (eventually modified by addition or subtraction of a given operation number; see below) have as divider the number indicated (A number X is a divider of a number Y, if Y/X is an integer; e.g. numbers with divider = 4: 4, 8, 12, 16...).</source>
        <comment>help line 01</comment>
        <translation>המשחק „Quorbix2” הוא משחק חשבון לשני שחקנים שעוסק בחילוק ובמחלקים. מטרת המשחק היא למצוא את המספרים שמתחלקים במספר המוצג (לפעמים רק אחרי שמוסיפים להם או מחסרים מהם מספר שני נתון; ראו בהמשך). מספר X הוא מחלק של מספר Y אם Y/X הוא מספר שלם; למשל, מספרים שמתחלקים ב־4: 4, 8, 12, 16…</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>אחרי לחיצה על „התחלה” מוצג לזמן מה מספר, יחד עם המחלק (ועם המספר השני, אם יש). עכשיו השחקנים יכולים ללחוץ על המקש „שלהם” (בהתחלה: „Y” עבור „שחקן1”, „M” עבור „שחקן2”). אם המספר המוצג (לפעמים אחרי הוספת המחובר או חיסור המחסר) אכן מתחלק במחלק, מקבל נקודה השחקן שלחץ ראשון על המקש שלו (אם המספר לא מתחלק, מי שלחץ מקבל עונש).</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>תפריט „משחק”</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>===========</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>משחק פשוט</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>מתחיל משחק „פשוט” חדש. במשחק הזה צריך למצוא מספרים שמתחלקים במחלק המוצג. למשל, כשהמחלק הוא 6, המספרים 12, 24 ו־48 הם פתרונות, ו־21, 28 ו־45 אינם פתרונות.</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>משחק חיבור</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>מתחיל משחק „חיבור” חדש. במשחק הזה צריך למצוא מספרים שמתחלקים במחלק המוצג אחרי שמוסיפים להם את המספר שבשדה „מחובר”. למשל, כשהמחלק הוא 6 והמחובר הוא 2, הפתרונות הם 10, 22 ו־46 (⁦10 + 2 = 12⁩ מתחלק ב־6, וכך גם ⁦22 + 2⁩ ו־⁦46 + 2⁩).</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>משחק חיסור</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>מתחיל משחק „חיסור” חדש. במשחק הזה צריך למצוא מספרים שמתחלקים במחלק המוצג אחרי שמחסרים מהם את המספר שבשדה „מחסר”. למשל, כשהמחלק הוא 6 והמחסר הוא 2, הפתרונות הם 14, 26 ו־50 (⁦14 − 2 = 12⁩ מתחלק ב־6, וכך גם ⁦26 − 2⁩ ו־⁦50 − 2⁩).</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>--------</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>סוגר את התוכנה.</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>תפריט „הגדרות”</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>============</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>שימו לב: אחרי שמשנים הגדרות (חוץ מתנועת המספרים, העונש ומקשי השחקנים), צריך להתחיל משחק חדש כדי שהשינויים יתחילו לפעול!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>המספר הגדול ביותר</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>--------------------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>בחרו את הערך הגדול ביותר של המספרים המוצגים. למשחק „קל” בחרו 100 (ברירת המחדל), למשחק „קשה” בחרו 1000.</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>המחלק הגדול ביותר</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>--------------------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>בחרו את הערך הגדול ביותר של המחלק. גם ההגדרה הזאת משפיעה מאוד על רמת הקושי של המשחק. כשהמחלק הגדול ביותר הוא 10 (ברירת המחדל), די קל למצוא את התשובה (לפחות אם המספר הגדול ביותר הוא 100); כשהמחלק הגדול ביותר הוא 100 והמספר הגדול ביותר הוא 1000, המשחק יכול להיות קשה מאוד לרוב השחקנים (האם 187 מתחלק ב־17? האם 274 מתחלק ב־21?). שימו לב: כשהמספר הגדול ביותר הוא 100, אפשר לבחור כמחלק הגדול ביותר רק 10 או 20.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>מחלקים שלא יופיעו</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>--------------------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>בחרו מספר אחד או יותר מהרשימה (2, 5, 10, 20, 25, 50, 100) שלא ישמשו מחלקים (ליד מחלקים שלא יופיעו מופיע סימן „וי”). ההגדרה הזאת נוספה כדי למנוע פתרונות „קלים מדי” (למצוא מספרים שמתחלקים ב־2 או ב־10 באמת לא קשה…).</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>זמן הצגה</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>בחרו כמה זמן לכל היותר מוצג המספר (יחד עם המחלק שלו ועם המספר השני, אם יש). אפשר לבחור שנייה אחת, 2 שניות או 5 שניות.</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>עונש כפול</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>כברירת מחדל הנקודות הן: ⁦+1⁩ על תשובה נכונה (לחיצה על מקש), ⁦−1⁩ על תשובה שגויה. אם ההגדרה הזאת מסומנת, העונש על תשובה שגויה הוא ⁦−2⁩.</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>מספרים זזים</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>המספרים המוצגים כתובים על צורות צבעוניות שזזות בתוך המסגרת שלהן. אם זה לא מוצא חן בעיניכם, או אם כך קשה לכם לקרוא את המספר מהר, בטלו את הסימון של ההגדרה הזאת.</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>מקשי השחקנים…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>-----------------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>בחרו את המקשים שהשחקנים צריכים ללחוץ עליהם כדי להגיב, כלומר כדי לסמן שהמספר המוצג הוא פתרון עבור המחלק המוצג (ועבור המספר השני, אם יש). המקשים צריכים להיות אותיות לטיניות (אין הבדל בין אות גדולה לקטנה) או ספרות. בהתחלה: „Y” עבור „שחקן1”, „M” עבור „שחקן2”.</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>תפריט „עזרה”</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>------------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>-------</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>מציג עזרה על השימוש בתוכנה „Quorbix2” (הטקסט הזה).</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>אודות Quorbix2</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>----------------------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>מציג את הגרסה, את המחברים ואת תאריך הכתיבה של התוכנה „Quorbix2”.</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>הערה</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>====</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>אפשר לשנות את „שחקן1” ואת „שחקן2” לשמות האמיתיים שלכם: פשוט כתבו אותם בשדות של שמות השחקנים…</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>משחק חשבון: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>טקסט העזרה</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2: מקשי השחקנים</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>בחרו את המקשים שהשחקנים ילחצו עליהם
כדי לסמן שמספר הוא פתרון נכון.
המקשים צריכים להיות A–Z או ⁦0–9⁩.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>הגדרות לא תקינות</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>המקש של כל שחקן צריך להיות אות לטינית (A⁠–⁠Z) או ספרה (⁦0⁠–⁠9⁩)!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>מקשי השחקנים צריכים להיות שונים זה מזה!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>מקש התשובה של %1</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>מקש התשובה של %1: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2: משחק חשבון ל־2 שחקנים</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>משחק חשבון: Quorbix (פשוט)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>משחק חשבון: Quorbix (חיבור)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>משחק חשבון: Quorbix (חיסור)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>מצאו בין המספרים המוצגים את אלה שמתחלקים במחלק!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>מצאו בין המספרים המוצגים את אלה שמתחלקים במחלק אחרי שמוסיפים להם את המחובר!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>מצאו בין המספרים המוצגים את אלה שמתחלקים במחלק אחרי שמחסרים מהם את המחסר!</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>כדי לבחור מספר, לחצו על מקש התשובה שלכם; %1: „%2”, %3: „%4”.</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>מחלק</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>מספר שני</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>מחובר</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>מחסר</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>שחקן 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>שחקן 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>שחקן1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>שחקן2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>נכונות</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>שגויות</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>נקודות</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>התחלה</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>עצירה</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Continues a stopped game; the scores are kept.</extracomment>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>הוראות</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>מקשי תשובה</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>מספר</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>לחצו על מקש התשובה שלכם אם המספר הזה הוא פתרון</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>טבלת נקודות</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>משחק</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>משחק פשוט</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>משחק חיבור</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>משחק חיסור</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>המספר הגדול ביותר</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>המחלק הגדול ביותר</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>מחלקים שלא יופיעו</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>זמן הצגה</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   שנייה אחת</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   2 שניות</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5 שניות</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>עונש כפול</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>מספרים זזים</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>מקשי השחקנים…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות Quorbix2</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>הגדרות לא תקינות</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>המחלק הגדול ביותר שנבחר לא מתאים כשהמספר הגדול ביותר הוא 100! המחלק הגדול ביותר ישתנה ל־20.</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>אודות „Quorbix2”</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>משחק חשבון ל־2 שחקנים: מצאו מספרים שמתחלקים במחלק נתון.<byte value="xd"/>
<byte value="xd"/>
גרסה 1.0, פברואר 2019, מאת המפתחים של Quorbix2.</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1, לא מסומן</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1, מחלק %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, מחלק %2, ועוד %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, מחלק %2, פחות %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken when a number shows, once the player has heard the word for the divider: %1 the number, %2 the divider.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, plus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, %2, ועוד %3</translation>
    </message>
    <message>
        <source>%1, %2, minus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, %2, פחות %3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 נכון</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 טעות</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 נכון, ניקוד %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 טעות, ניקוד %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>אין עכשיו מספר</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>המשחק התחיל</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>המשחק נעצר</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>המשחק ממשיך</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>משחק פשוט חדש. %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>משחק חיבור חדש. %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>משחק חיסור חדש. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1: מופעל</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1: כבוי</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>המחלק %1 לא יופיע</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>המחלק %1 יופיע שוב</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
