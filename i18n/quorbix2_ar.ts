<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>أ&amp;عد</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قصّ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ا&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>أل&amp;صق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>حدّد الكلّ</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>&quot;Quorbix2&quot; is a maths game for 2 players, dealing with division and dividers. The aim of the game is to find those numbers, that (eventually modified by addition or subtraction of a given operation number; see below) have as divider the number indicated (A number X is a divider of a number Y, if Y/X is an integer; e.g. numbers with divider = 4: 4, 8, 12, 16...).</source>
        <comment>help line 01</comment>
        <translation>برنامج «Quorbix2» هو لعبة رياضيات للاعبَين موضوعها القسمة والقواسم. هدف اللعبة هو إيجاد الأعداد التي تقبل القسمة على العدد المعروض (أحيانًا بعد إضافة عدد ثانٍ معطى إليها أو طرحه منها؛ انظر أدناه). يكون العدد X قاسمًا للعدد Y إذا كان Y/X عددًا صحيحًا؛ مثلًا، الأعداد التي تقبل القسمة على 4: 4، 8، 12، 16…</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>بعد الضغط على «ابدأ» يظهر عدد لبعض الوقت، ومعه القاسم (والعدد الثاني إن وُجد). يستطيع اللاعبان الآن الضغط على مفتاح كلٍّ منهما (القيمة الافتراضية: «Y» للاعب 1 و«M» للاعب 2). إذا كان العدد المعروض (أحيانًا بعد إضافة العدد المضاف أو طرح العدد المطروح) يقبل القسمة فعلًا على القاسم، يحصل اللاعب الذي ضغط مفتاحه أولًا على نقطة (وإذا لم يقبل العدد القسمة، يُعاقَب اللاعب الذي ضغط بخصم من نقاطه).</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>قائمة «اللعبة»</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>==========</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>لعبة بسيطة</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>بدء لعبة بسيطة جديدة. في هذه اللعبة عليك أن تجد الأعداد التي تقبل القسمة على القاسم المعروض. مثلًا، عندما يكون القاسم 6: الأعداد 12 و24 و48 حلول، أما 21 و28 و45 فليست حلولًا.</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>لعبة الجمع</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>بدء لعبة جمع جديدة. في هذه اللعبة عليك أن تجد الأعداد التي تقبل القسمة على القاسم المعروض بعد أن تضيف إليها العدد الظاهر في خانة «العدد المضاف». مثلًا، عندما يكون القاسم 6 والعدد المضاف 2: الأعداد 10 و22 و46 حلول (⁦10 + 2 = 12⁩ يقبل القسمة على 6، وكذلك ⁦22 + 2⁩ و⁦46 + 2⁩).</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>لعبة الطرح</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>بدء لعبة طرح جديدة. في هذه اللعبة عليك أن تجد الأعداد التي تقبل القسمة على القاسم المعروض بعد أن تطرح منها العدد الظاهر في خانة «العدد المطروح». مثلًا، عندما يكون القاسم 6 والعدد المطروح 2: الأعداد 14 و26 و50 حلول (⁦14 − 2 = 12⁩ يقبل القسمة على 6، وكذلك ⁦26 − 2⁩ و⁦50 − 2⁩).</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>------</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>إغلاق البرنامج.</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>قائمة «الإعدادات»</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>============</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>انتبه: بعد تغيير الإعدادات (ما عدا حركة الأعداد والخصم ومفاتيح اللاعبين) عليك أن تبدأ لعبة جديدة حتى تصبح التغييرات فعّالة!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>أكبر عدد</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>اختر أكبر قيمة للأعداد المعروضة. للعبة «سهلة» اختر 100 (القيمة الافتراضية)، وللعبة «صعبة» اختر 1000.</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>أكبر قاسم</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>-----------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>اختر أكبر قيمة للقاسم. هذا خيار آخر يؤثر كثيرًا في صعوبة اللعبة. عندما يكون أكبر قاسم 10 (القيمة الافتراضية) يكون إيجاد الإجابة سهلًا نوعًا ما (على الأقل إذا كان أكبر عدد 100)؛ وعندما يكون أكبر قاسم 100 وأكبر عدد 1000 قد تصبح اللعبة صعبة جدًّا على معظم اللاعبين (هل يقبل 187 القسمة على 17؟ هل يقبل 274 القسمة على 21؟). انتبه: عندما يكون أكبر عدد 100، لا يمكنك أن تختار لأكبر قاسم إلا 10 أو 20.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>القواسم المستبعدة</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>-----------------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>استبعد عددًا أو أكثر من الأعداد المذكورة (2، 5، 10، 20، 25، 50، 100) حتى لا تُستخدم قواسمَ (تظهر بجانب القواسم المستبعدة علامة اختيار). أُضيف هذا الخيار لتجنّب الحلول «السهلة جدًّا» (فإيجاد الأعداد التي تقبل القسمة على 2 أو 10 ليس صعبًا أبدًا…).</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>مدة العرض</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>اختر أطول مدة يُعرض فيها العدد (ومعه قاسمه والعدد الثاني إن وُجد). القيم الممكنة: ثانية واحدة، أو ثانيتان، أو 5 ثوانٍ.</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>خصم مضاعف</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>------------------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>عادةً تُحسب النقاط هكذا: ⁦+1⁩ للإجابة الصحيحة (ضغطة المفتاح)، و⁦−1⁩ للإجابة الخاطئة. إذا اخترت هذا الخيار يصبح الخصم على الإجابة الخاطئة ⁦−2⁩.</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>أعداد متحركة</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>تظهر الأعداد المعروضة على أشكال ملوّنة تتحرك داخل إطارها. إذا لم يعجبك ذلك، أو إذا صعُبت عليك قراءة العدد بسرعة، فأزِل علامة الاختيار عن هذا الخيار.</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>مفاتيح اللاعبين…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>---------------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>اختر مفاتيح لوحة المفاتيح التي يضغطها اللاعبان للإجابة، أي ليدلّا على أن العدد المعروض حلٌّ للقاسم المعروض (وللعدد الثاني إن وُجد). يجب أن تكون المفاتيح حروفًا لاتينية (لا فرق بين الحروف الكبيرة والصغيرة) أو أرقامًا. القيمة الافتراضية: «Y» للاعب 1 و«M» للاعب 2.</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>قائمة «مساعدة»</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>--------------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>عرض المساعدة عن طريقة استخدام برنامج «Quorbix2» (هذا النص).</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>حول Quorbix2</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>--------------------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>عرض الإصدار والمؤلفين وتاريخ كتابة برنامج «Quorbix2».</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>=====</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>يمكنكما تغيير «اللاعب1» و«اللاعب2» إلى اسميكما الحقيقيين، بمجرد كتابتهما في خانتَي اسمَي اللاعبَين…</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>لعبة رياضيات: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>نص المساعدة</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2: مفاتيح اللاعبين</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>اختر المفتاحين اللذين سيضغطهما اللاعبان
ليدلّا على أن العدد حلّ صحيح.
يجب أن تكون المفاتيح A–Z أو ⁦0–9⁩.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>إعدادات غير صالحة</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>يجب أن يكون مفتاح كل لاعب حرفًا لاتينيًا (A–Z) أو رقمًا (⁦0–9⁩)!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>يجب أن يكون مفتاحا اللاعبَين مختلفين!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>مفتاح إجابة %1</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>مفتاح إجابة %1: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2: لعبة رياضيات للاعبَين</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>لعبة رياضيات: Quorbix (بسيطة)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>لعبة رياضيات: Quorbix (جمع)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>لعبة رياضيات: Quorbix (طرح)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>ابحث بين الأعداد المعروضة عن الأعداد التي تقبل القسمة على القاسم!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>ابحث بين الأعداد المعروضة عن الأعداد التي تقبل القسمة على القاسم بعد أن تضيف إليها العدد المضاف!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>ابحث بين الأعداد المعروضة عن الأعداد التي تقبل القسمة على القاسم بعد أن تطرح منها العدد المطروح!</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>لاختيار عدد، اضغط مفتاح إجابتك؛ %1: «%2»، %3: «%4».</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>القاسم</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>العدد الثاني</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>العدد المضاف</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>العدد المطروح</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>اللاعب 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>اللاعب 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>اللاعب1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>اللاعب2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>صح</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Continues a stopped game; the scores are kept.</extracomment>
        <translation>تابع</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>التعليمات</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>مفاتيح الإجابة</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>اضغط مفتاح إجابتك إذا كان هذا العدد حلًّا</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>جدول النقاط</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>اللعبة</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>لعبة بسيطة</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>لعبة الجمع</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>لعبة الطرح</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>أكبر عدد</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>أكبر قاسم</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>القواسم المستبعدة</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>مدة العرض</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   ثانية واحدة</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   ثانيتان</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5 ثوانٍ</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>خصم مضاعف</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>أعداد متحركة</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>مفاتيح اللاعبين…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول Quorbix2</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>إعدادات غير صالحة</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>لا يمكن استخدام القيمة الحالية لأكبر قاسم عندما يكون أكبر عدد هو 100! ستصبح قيمة أكبر قاسم 20.</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>حول «Quorbix2»</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>لعبة رياضيات للاعبَين: ابحث عن الأعداد التي تقبل القسمة على قاسم معطى.<byte value="xd"/>
<byte value="xd"/>
الإصدار 1.0، فبراير 2019، من تأليف مطوري Quorbix2.</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1، غير محدد</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1، %2: %3</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1، القاسم %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1، القاسم %2، زائد %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1، القاسم %2، ناقص %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken when a number shows, once the player has heard the word for the divider: %1 the number, %2 the divider.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1, %2, plus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1، %2، زائد %3</translation>
    </message>
    <message>
        <source>%1, %2, minus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1، %2، ناقص %3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 صحيح</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 خطأ</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 صحيح، النقاط %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 خطأ، النقاط %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>لا يظهر أي عدد</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>بدأت اللعبة</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>توقفت اللعبة</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>استُؤنفت اللعبة</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>لعبة بسيطة جديدة. %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>لعبة جمع جديدة. %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>لعبة طرح جديدة. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1: تشغيل</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1: إيقاف</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>القاسم %1 مستبعد</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>القاسم %1 مسموح به مجددًا</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
