<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>撤消(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>&quot;Quorbix2&quot; is a maths game for 2 players, dealing with division and dividers. The aim of the game is to find those numbers, that (eventually modified by addition or subtraction of a given operation number; see below) have as divider the number indicated (A number X is a divider of a number Y, if Y/X is an integer; e.g. numbers with divider = 4: 4, 8, 12, 16...).</source>
        <comment>help line 01</comment>
        <translation>“Quorbix2”是一个双人数学游戏，讲的是除法和除数。游戏的目标是找出能被给出的除数整除的数（有时要先加上或减去一个给出的运算数，见下文）。Y除以X，如果商是整数而没有余数，就说Y能被X整除，也可以说X能整除Y。例如，能被4整除的数有：4、8、12、16……</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>按下“开始”以后，会出现一个数和除数（有运算数时还有运算数），显示一段时间。这时两位玩家可以按“自己的”键（一开始：玩家1按“Y”，玩家2按“M”）。如果出现的数（加上加数或减去减数以后）真的能被除数整除，先按键的玩家就得分（如果这个数不是答案，按键的玩家就要扣分）。</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>“游戏”菜单</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>============</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>简单游戏</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>--------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>开始一局新的“简单”游戏。在这种游戏里，你要找出能被给出的除数整除的数。例如除数是6时，12、24和48是答案，21、28和45不是。</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>加法游戏</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>--------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>开始一局新的“加法”游戏。在这种游戏里，你要找出这样的数：加上“加数”栏里的数以后，能被给出的除数整除。例如除数是6、加数是2时，10、22和46是答案（10&#xa0;+&#xa0;2&#xa0;=&#xa0;12能被6整除，22&#xa0;+&#xa0;2和46&#xa0;+&#xa0;2也能被6整除）。</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>减法游戏</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>--------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>开始一局新的“减法”游戏。在这种游戏里，你要找出这样的数：减去“减数”栏里的数以后，能被给出的除数整除。例如除数是6、减数是2时，14、26和50是答案（14&#xa0;−&#xa0;2&#xa0;=&#xa0;12能被6整除，26&#xa0;−&#xa0;2和50&#xa0;−&#xa0;2也能被6整除）。</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>退出</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>----</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>退出程序。</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>“设置”菜单</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>============</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>请注意：改了设置以后（“让数动起来”“双倍扣分”和答题键除外），要开始一局新游戏，改动才会起作用！</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>最大数</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>选择出现的数最大是多少。想玩“容易”的游戏就选100（一开始的），想玩“难”的游戏就选1000。</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>最大除数</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>--------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>选择除数最大是多少。这个选项也会大大影响游戏的难度。最大除数是10（一开始的）时，答案比较容易找到（至少在最大数是100时是这样）；最大除数是100、最大数是1000时，对大多数玩家来说，游戏会变得很难（187能被17整除吗？274能被21整除吗？）。请注意：最大数是100时，最大除数只能选10或20。</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>排除的除数</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>从列出的数（2、5、10、20、25、50、100）中选一个或几个，不让它们当除数（被排除的除数前面打了“勾”）。有这个选项，是为了不让答案“太容易”（找能被2或10整除的数，真的一点儿也不难……）。</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>最长显示时间</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>选择一个数（和它的除数，有运算数时还有运算数）最多显示多长时间。可以选1秒、2秒或5秒。</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>双倍扣分</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>--------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>一开始的计分方法：答对（按键）得1分，答错扣1分。如果勾选了这个选项，答错就扣2分。</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>让数动起来</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>出现的数写在彩色的图形上，图形会在它所在的框里移来移去。如果你不喜欢这样，或者这样让你很难快速看清这个数，就取消勾选这个选项。</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>答题键…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>--------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>选择玩家要按的键：玩家认为出现的数是答案（能被给出的除数整除；有运算数时，先加上或减去运算数）时，就按这个键。答题键必须是字母（不分大小写）或数字。一开始：玩家1按“Y”，玩家2按“M”。</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>“帮助”菜单</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>----</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>显示怎样使用“Quorbix2”的帮助（就是这段文字）。</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>关于Quorbix2</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>显示“Quorbix2”的版本、作者和编写日期。</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>提示</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>====</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>“玩家1”和“玩家2”可以改成你们自己的名字：只要在对应的栏里改一改就行。</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>数学游戏：Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>帮助内容</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2：答题键</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>请选择两位玩家的答题键。
认为出现的数是答案，就按自己的答题键。
答题键只能是A到Z的字母或0到9的数字。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>设置无效</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>答题键只能是A到Z的字母或0到9的数字！</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>两个答题键不能相同！</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>%1的答题键</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>%1的答题键：%2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2：双人数学游戏</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>数学游戏：Quorbix（简单）</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>数学游戏：Quorbix（加法）</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>数学游戏：Quorbix（减法）</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>在出现的数中，找出能被除数整除的数！</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>在出现的数中，找出加上加数以后能被除数整除的数！</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>在出现的数中，找出减去减数以后能被除数整除的数！</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>看到答案就按自己的答题键：%1按“%2”，%3按“%4”。</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>除数</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>运算数</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>加数</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>减数</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>玩家1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>玩家2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>玩家1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>玩家2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>答对</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>答错</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>得分</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Continues a stopped game; the scores are kept.</extracomment>
        <translation>继续</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>答题键</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>如果这个数是答案，就按你的答题键</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>得分表</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>简单游戏</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>加法游戏</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>减法游戏</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>最大数</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>最大除数</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>排除的除数</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>最长显示时间</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   1秒</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   2秒</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5秒</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>双倍扣分</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>让数动起来</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>答题键…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于Quorbix2</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>设置无效</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>最大数是100时，不能用现在的最大除数！
最大除数将改为20。</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>关于“Quorbix2”</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>双人数学游戏：找出能被给出的除数整除的数。<byte value="xd"/>
<byte value="xd"/>
1.0版，2019年2月，由Quorbix2开发者编写。</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1，未选中</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1，%2：%3</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1，除数%2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1，除数%2，加%3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1，除数%2，减%3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken when a number shows, once the player has heard the word for the divider: %1 the number, %2 the divider.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, plus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, %2, 加%3</translation>
    </message>
    <message>
        <source>%1, %2, minus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, %2, 减%3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1答对了</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1答错了</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1答对了，得分 %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1答错了，得分 %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>现在没有数</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>游戏开始</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>游戏停止</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>游戏继续</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>新的简单游戏。%1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>新的加法游戏。%1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>新的减法游戏。%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1：已开启</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1：已关闭</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>除数%1已排除</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>除数%1已恢复</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
</TS>
