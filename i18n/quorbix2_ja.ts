<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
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
        <translation>「Quorbix2」は、2人で遊ぶ算数ゲームで、わり算とわる数をあつかいます。ゲームの目的は、表示されたわる数でわり切れる数を見つけることです（たし算やひき算のゲームでは、先に、決められた計算する数をたしたりひいたりします。くわしくは下を見てください）。Y÷Xの答えが整数になる、つまりあまりが出ないとき、「YはXでわり切れる」といいます。たとえば、4でわり切れる数は、4、8、12、16……です。</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>「スタート」をおすと、数がわる数と（計算する数があるときはその数も）いっしょに、しばらくの間表示されます。選手は「自分の」キーをおすことができます（はじめのせっていは、選手1が「Y」、選手2が「M」）。表示された数が（たす数をたしたり、ひく数をひいたりした後で）ほんとうにわる数でわり切れるなら、先にキーをおした選手に点が入ります（答えではない数のときは、キーをおした選手の点がへります）。</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>「ゲーム」メニュー</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>==================</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>かんたんなゲーム</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>新しい「かんたんな」ゲームを始めます。このゲームでは、表示されたわる数でわり切れる数を見つけます。たとえば、わる数が6のとき、12、24、48は答えですが、21、28、45は答えではありません。</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>たし算ゲーム</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>新しい「たし算」ゲームを始めます。このゲームでは、「たす数」のらんの数をたすと、表示されたわる数でわり切れる数を見つけます。たとえば、わる数が6で、たす数が2のとき、10、22、46は答えです（10&#xa0;+&#xa0;2&#xa0;=&#xa0;12は6でわり切れます。22&#xa0;+&#xa0;2と46&#xa0;+&#xa0;2も同じです）。</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>ひき算ゲーム</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>新しい「ひき算」ゲームを始めます。このゲームでは、「ひく数」のらんの数をひくと、表示されたわる数でわり切れる数を見つけます。たとえば、わる数が6で、ひく数が2のとき、14、26、50は答えです（14&#xa0;−&#xa0;2&#xa0;=&#xa0;12は6でわり切れます。26&#xa0;−&#xa0;2と50&#xa0;−&#xa0;2も同じです）。</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>おわる</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>------</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>プログラムをおわります。</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>「せってい」メニュー</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>====================</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>注意：せっていを変えたときは（「数を動かす」「まちがいは−2点」「答えのキー」はのぞきます）、新しいゲームを始めないと、変えたせっていは使われません！</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>いちばん大きい数</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>表示される数を、いくつまでにするかをえらびます。「やさしい」ゲームなら100（はじめのせってい）、「むずかしい」ゲームなら1000をえらびます。</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>いちばん大きいわる数</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>--------------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>わる数を、いくつまでにするかをえらびます。これも、ゲームのむずかしさを大きく変えるせっていです。いちばん大きいわる数が10（はじめのせってい）なら、答えはわりと見つけやすいです（少なくとも、いちばん大きい数が100のときは）。いちばん大きいわる数が100で、いちばん大きい数が1000だと、ほとんどの人にとって、ゲームはとてもむずかしくなります（187は17でわり切れる？&#x3000;274は21でわり切れる？）。注意：いちばん大きい数が100のときは、いちばん大きいわる数は10か20しかえらべません。</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>使わないわる数</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>ならんでいる数（2、5、10、20、25、50、100）の中から、わる数に使わない数を1つ以上えらびます（使わないわる数には「チェック」の印がつきます）。このせっていは、答えが「かんたんすぎる」のをさけるためのものです（2や10でわり切れる数を見つけるのは、ほんとうにかんたんですから……）。</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>数が出ている時間</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>数（とそのわる数、計算する数があるときはその数も）を表示する、いちばん長い時間をえらびます。1秒、2秒、5秒のどれかをえらべます。</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>まちがいは−2点</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>はじめのせっていでは、正しい答え（キーをおす）で得点が1点ふえ、まちがった答えで1点へります。このせっていにチェックを入れると、まちがった答えで2点へります。</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>数を動かす</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>表示される数は色のついた丸の上にあり、その丸は、数が表示されるわくの中を動き回ります。それがいやなときや、数をすばやく読みにくいときは、このせっていのチェックを外してください。</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>答えのキー…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>選手が答えるときにおすキーをえらびます。表示された数が答え（わる数でわり切れる数。計算する数があるときは、その数をたしたりひいたりした後で）だと思ったら、このキーをおします。キーはアルファベット（大文字と小文字は区別しません）か数字です。はじめのせってい：選手1は「Y」、選手2は「M」。</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>「ヘルプ」メニュー</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>------------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>------</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>「Quorbix2」の使い方のヘルプ（この文章）を表示します。</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>Quorbix2について</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>「Quorbix2」のバージョン、作者、作った日付を表示します。</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>======</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>「選手1」と「選手2」は、そのらんを書きかえるだけで、自分たちの名前に変えられます。</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>算数ゲーム：Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>とじる</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>ヘルプの文章</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2：答えのキー</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>2人の選手がおす答えのキーをえらびます。
表示された数が正しい答えだと思ったら、
このキーをおします。キーはA～Zか0～9です。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>せっていが正しくありません</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>答えのキーは、アルファベット（A～Z）か数字（0～9）にしてください！</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>2人の答えのキーは、ちがうキーにしてください！</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>%1の答えのキー</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>%1の答えのキー：%2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2：2人で遊ぶ算数ゲーム</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>算数ゲーム：Quorbix（かんたん）</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>算数ゲーム：Quorbix（たし算）</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>算数ゲーム：Quorbix（ひき算）</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>出てくる数から、わる数でわり切れる数を見つけよう！</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>出てくる数から、たす数をたすと、わる数でわり切れる数を見つけよう！</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>出てくる数から、ひく数をひくと、わる数でわり切れる数を見つけよう！</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>答えだと思ったらキーをおそう。%1：「%2」、%3：「%4」。</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>わる数</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>計算する数</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>たす数</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>ひく数</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>選手1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>選手2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>選手1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>選手2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>正しい</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>まちがい</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>点数</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>スタート</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>ストップ</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Continues a stopped game; the scores are kept.</extracomment>
        <translation>つづける</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>答えのキー</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>この数が答えなら、自分の答えのキーをおしてください</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>得点表</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>かんたんなゲーム</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>たし算ゲーム</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>ひき算ゲーム</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>おわる</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>せってい</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>いちばん大きい数</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>いちばん大きいわる数</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>使わないわる数</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>数が出ている時間</translation>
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
        <translation>まちがいは−2点</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>数を動かす</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>答えのキー…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quorbix2について</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>せっていが正しくありません</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>いちばん大きい数が100のときは、わる数は20までです！
いちばん大きいわる数を20にします。</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>「Quorbix2」について</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>2人で遊ぶ算数ゲーム：わる数でわり切れる数を見つけよう。<byte value="xd"/>
<byte value="xd"/>
バージョン1.0、2019年2月、Quorbix2の開発者が作りました。</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1、チェックなし</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1、%2：%3</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1 わる数%2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1 わる数%2 たす%3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1 わる数%2 ひく%3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken when a number shows, once the player has heard the word for the divider: %1 the number, %2 the divider.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, %2, plus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1 %2 たす%3</translation>
    </message>
    <message>
        <source>%1, %2, minus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1 %2 ひく%3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 正解</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 不正解</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 正解 得点 %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 不正解 得点 %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>いまは数が出ていません</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>ゲームスタート</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>ゲームストップ</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>ゲーム再開</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>新しいかんたんなゲーム。%1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>新しいたし算ゲーム。%1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>新しいひき算ゲーム。%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1：オン</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1：オフ</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>わる数%1は使いません</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>わる数%1をまた使います</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
