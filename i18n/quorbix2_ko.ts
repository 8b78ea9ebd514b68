<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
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
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>&quot;Quorbix2&quot; is a maths game for 2 players, dealing with division and dividers. The aim of the game is to find those numbers, that (eventually modified by addition or subtraction of a given operation number; see below) have as divider the number indicated (A number X is a divider of a number Y, if Y/X is an integer; e.g. numbers with divider = 4: 4, 8, 12, 16...).</source>
        <comment>help line 01</comment>
        <translation>“Quorbix2”는 나눗셈과 나누는 수를 다루는 2인용 수학 게임이에요. 게임의 목표는 주어진 나누는 수로 나누어떨어지는 수를 찾는 것이에요(덧셈 게임과 뺄셈 게임에서는 먼저 주어진 계산하는 수를 더하거나 빼요. 아래를 보세요). Y÷X의 나머지가 0이면 Y는 X로 나누어떨어진다고 해요. 예를 들어 4로 나누어떨어지는 수는 4, 8, 12, 16…이에요.</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>“시작”을 누르면 수가 나누는 수와 함께(계산하는 수가 있으면 그 수도) 잠시 동안 나타나요. 이때 선수들은 “자기” 키를 누를 수 있어요(처음 설정: 선수 1은 “Y”, 선수 2는 “M”). 나타난 수가(더하는 수를 더하거나 빼는 수를 뺀 다음에) 정말로 나누는 수로 나누어떨어지면, 먼저 키를 누른 선수가 점수를 얻어요(답이 아닌 수이면 키를 누른 선수가 감점을 받아요).</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>“게임” 메뉴</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>==========</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>기본 게임</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>--------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>새 “기본” 게임을 시작해요. 이 게임에서는 주어진 나누는 수로 나누어떨어지는 수를 찾아야 해요. 예를 들어 나누는 수가 6이면 12, 24, 48은 답이고, 21, 28, 45는 답이 아니에요.</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>덧셈 게임</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>--------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>새 “덧셈” 게임을 시작해요. 이 게임에서는 “더하는 수” 칸에 나온 수를 더하면 주어진 나누는 수로 나누어떨어지는 수를 찾아야 해요. 예를 들어 나누는 수가 6이고 더하는 수가 2이면 10, 22, 46이 답이에요(10&#xa0;+&#xa0;2&#xa0;=&#xa0;12는 6으로 나누어떨어지고, 22&#xa0;+&#xa0;2와 46&#xa0;+&#xa0;2도 마찬가지예요).</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>뺄셈 게임</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>--------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>새 “뺄셈” 게임을 시작해요. 이 게임에서는 “빼는 수” 칸에 나온 수를 빼면 주어진 나누는 수로 나누어떨어지는 수를 찾아야 해요. 예를 들어 나누는 수가 6이고 빼는 수가 2이면 14, 26, 50이 답이에요(14&#xa0;−&#xa0;2&#xa0;=&#xa0;12는 6으로 나누어떨어지고, 26&#xa0;−&#xa0;2와 50&#xa0;−&#xa0;2도 마찬가지예요).</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>------</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>프로그램을 끝내요.</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>“설정” 메뉴</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>==========</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>주의하세요: 설정을 바꾼 다음에는(수 움직이기, 감점 두 배, 정답 키는 빼고) 새 게임을 시작해야 바꾼 설정이 적용돼요!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>가장 큰 수</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>---------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>나타나는 수의 가장 큰 값을 고르세요. “쉬운” 게임은 100(처음 설정), “어려운” 게임은 1000을 고르세요.</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>가장 큰 나누는 수</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>나누는 수의 가장 큰 값을 고르세요. 이 설정도 게임의 난이도를 크게 바꿔요. 가장 큰 나누는 수가 10(처음 설정)이면 답을 꽤 쉽게 찾을 수 있어요(적어도 가장 큰 수가 100일 때는요). 가장 큰 나누는 수가 100이고 가장 큰 수가 1000이면 대부분의 사람에게 게임이 정말 어려워져요(187은 17로 나누어떨어질까요? 274는 21로 나누어떨어질까요?). 주의하세요: 가장 큰 수가 100이면 가장 큰 나누는 수는 10이나 20만 고를 수 있어요.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>제외할 나누는 수</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>목록에 있는 수(2, 5, 10, 20, 25, 50, 100) 중에서 나누는 수로 쓰지 않을 수를 하나 이상 고르세요(제외한 나누는 수에는 “체크” 표시가 붙어요). 이 설정은 답이 “너무 쉬워지는” 것을 막으려고 만들었어요(2나 10으로 나누어떨어지는 수를 찾는 것은 하나도 어렵지 않으니까요…).</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>가장 긴 표시 시간</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>수를 보여 주는 가장 긴 시간을 고르세요(나누는 수와, 계산하는 수가 있으면 그 수도 함께 보여요). 1초, 2초, 5초 중에서 고를 수 있어요.</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>감점 두 배</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>---------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>처음 설정에서는 이렇게 점수를 매겨요: 맞게 답하면(키 누르기) 1점을 얻고, 틀리게 답하면 1점을 잃어요. 이 설정에 체크하면 틀리게 답할 때 2점을 잃어요.</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>수 움직이기</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>나타나는 수는 색깔 있는 도형 위에 있고, 도형은 수가 나타나는 상자 안에서 이리저리 움직여요. 이것이 싫거나 수를 빨리 읽기 어려우면 이 설정의 체크를 없애세요.</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>정답 키…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>--------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>선수가 답할 때 누를 키를 고르세요. 나타난 수가 답(나누는 수로 나누어떨어지는 수, 계산하는 수가 있으면 그 수를 더하거나 뺀 다음에)이라고 생각하면 이 키를 눌러요. 키는 알파벳(대문자와 소문자는 구별하지 않아요)이나 숫자여야 해요. 처음 설정: 선수 1은 “Y”, 선수 2는 “M”.</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>“도움말” 메뉴</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>도움말</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>------</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>“Quorbix2” 사용 방법을 알려 주는 도움말(이 글)을 보여 줘요.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>Quorbix2 정보</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>“Quorbix2”의 버전, 만든 사람, 만든 날짜를 보여 줘요.</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>참고</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>====</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>“선수 1”과 “선수 2”는 그 칸을 고치기만 하면 자기 이름으로 바꿀 수 있어요.</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>수학 게임: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>도움말 내용</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2 정답 키</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>두 선수가 누를 정답 키를 고르세요. 나온 수가
맞는 답이라고 생각하면 이 키를 눌러요.
키는 A–Z 또는 0–9여야 해요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>설정이 올바르지 않아요</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>정답 키는 알파벳(A–⁠Z)이나 숫자(0–⁠9)여야 해요!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>두 정답 키는 서로 달라야 해요!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>%1의 정답 키</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>%1의 정답 키: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2: 2인용 수학 게임</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>수학 게임: Quorbix (기본)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>수학 게임: Quorbix (덧셈)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>수학 게임: Quorbix (뺄셈)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>나온 수 중 나누는 수로 나누어떨어지는 수를 찾으세요!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>나온 수 중 더하는 수를 더하면 나누는 수로 나누어떨어지는 수를 찾으세요!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>나온 수 중 빼는 수를 빼면 나누는 수로 나누어떨어지는 수를 찾으세요!</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>답이라고 생각하면 자기 정답 키를 누르세요. %1: “%2”, %3: “%4”.</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>나누는 수</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>계산하는 수</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>더하는 수</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>빼는 수</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>선수 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>선수 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>선수 1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>선수 2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>맞음</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>틀림</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>점수</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>멈춤</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Continues a stopped game; the scores are kept.</extracomment>
        <translation>계속</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>정답 키</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>이 수가 답이면 자기 정답 키를 누르세요</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>점수표</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>게임</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>기본 게임</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>덧셈 게임</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>뺄셈 게임</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>가장 큰 수</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>가장 큰 나누는 수</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>제외할 나누는 수</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>가장 긴 표시 시간</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   1초</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   2초</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5초</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>감점 두 배</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>수 움직이기</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>정답 키…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quorbix2 정보</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>설정이 올바르지 않아요</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>가장 큰 수가 100일 때는 지금의 가장 큰 나누는 수를 쓸 수 없어요! 가장 큰 나누는 수를 20으로 바꿀게요.</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>“Quorbix2” 정보</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>2인용 수학 게임: 주어진 나누는 수로 나누어떨어지는 수를 찾아요.<byte value="xd"/>
<byte value="xd"/>
버전 1.0, 2019년 2월, Quorbix2 개발자들이 만들었어요.</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1, 체크 안 됨</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1, 나누는 수 %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, 나누는 수 %2, 더하기 %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, 나누는 수 %2, 빼기 %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken when a number shows, once the player has heard the word for the divider: %1 the number, %2 the divider.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, plus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, %2, 더하기 %3</translation>
    </message>
    <message>
        <source>%1, %2, minus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, %2, 빼기 %3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 맞음</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 틀림</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 맞음, 점수 %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 틀림, 점수 %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>지금은 나온 수가 없어요</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>게임 시작</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>게임 멈춤</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>게임 계속</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>새 기본 게임. %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>새 덧셈 게임. %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>새 뺄셈 게임. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1: 켜짐</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1: 꺼짐</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>나누는 수 %1 제외</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>나누는 수 %1 다시 사용</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
