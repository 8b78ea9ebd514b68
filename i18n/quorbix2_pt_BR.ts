<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>“Quorbix2” é um jogo de matemática para 2 jogadores sobre a divisão e os divisores. O objetivo do jogo é encontrar os números que (às vezes depois de somar ou subtrair outro número; veja abaixo) são divisíveis pelo divisor indicado (um número X é divisor de um número Y se Y/X for um número inteiro; por exemplo, números divisíveis por 4: 4, 8, 12, 16…).</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>Depois que você aperta “Começar”, aparece por algum tempo um número, junto com o divisor (e a parcela ou o subtraendo, se houver). Os jogadores podem então apertar a “sua” tecla (no início: “Y” para o Jogador1 e “M” para o Jogador2). Se o número mostrado (depois de somar a parcela ou subtrair o subtraendo, se houver) for mesmo uma solução para o divisor dado, o jogador que apertou a sua tecla primeiro ganha um ponto (se o número não for uma solução, o jogador perde pontos).</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>Menu “Jogo”</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>===========</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>Jogo simples</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>Começa uma nova partida simples. Nesse jogo, você tem que encontrar números que são divisíveis pelo divisor indicado. Por exemplo, com divisor = 6: 12, 24 e 48 são soluções; 21, 28 e 45 não são.</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>Jogo de adição</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>Começa uma nova partida de adição. Nesse jogo, você tem que encontrar números que ficam divisíveis pelo divisor indicado depois que você soma o número mostrado no campo “Parcela”. Por exemplo, com divisor = 6 e parcela = 2: 10, 22 e 46 são soluções (10 + 2 = 12 é divisível por 6, assim como 22 + 2 e 46 + 2).</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>Jogo de subtração</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>Começa uma nova partida de subtração. Nesse jogo, você tem que encontrar números que ficam divisíveis pelo divisor indicado depois que você subtrai o número mostrado no campo “Subtraendo”. Por exemplo, com divisor = 6 e subtraendo = 2: 14, 26 e 50 são soluções (14 - 2 = 12 é divisível por 6, assim como 26 - 2 e 50 - 2).</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>----</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>Fecha o programa.</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>Menu “Opções”</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>=============</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>Atenção: depois de mudar as opções (menos “Animar números”, “Penalidade dupla” e “Teclas dos jogadores”), você tem que começar uma nova partida para que as mudanças funcionem!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>Número máximo</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>Escolha o valor máximo dos números mostrados. Para um jogo “fácil”, escolha 100 (padrão); para um jogo “difícil”, escolha 1000.</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>Divisor máximo</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>Escolha o valor máximo do divisor. Essa opção também muda muito a dificuldade do jogo. Com divisor máximo = 10 (padrão), a resposta é bem fácil de encontrar (pelo menos se o número máximo for 100); com divisor máximo = 100 e número máximo = 1000, o jogo pode ficar muito difícil para a maioria dos jogadores (187 é divisível por 17? 274 é divisível por 21?). Atenção: com número máximo = 100, você só pode escolher 10 ou 20 para o divisor máximo.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>Divisores excluídos</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>-------------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>Exclua um ou mais números da lista (2, 5, 10, 20, 25, 50, 100), para que eles não sejam usados como divisores (os divisores excluídos aparecem marcados). Essa opção existe para evitar soluções “fáceis demais” (encontrar números divisíveis por 2 ou por 10 não é nada difícil…).</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>Tempo máximo</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>Escolha por quanto tempo, no máximo, o número fica na tela (com o seu divisor e, se houver, a parcela ou o subtraendo). Você pode escolher 1, 2 ou 5 segundos.</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>Penalidade dupla.</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>Normalmente, os pontos são contados assim: +1 para cada resposta certa (tecla apertada), -1 para cada resposta errada. Se essa opção estiver marcada, uma resposta errada vale -2.</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>Animar números.</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>Os números aparecem em cima de formas coloridas, que se movem dentro da caixa. Se você não gostar disso, ou se assim ficar difícil ler o número rapidamente, desmarque essa opção.</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>Teclas dos jogadores…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>---------------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>Escolha as teclas que os jogadores devem apertar para responder, ou seja, para indicar que o número mostrado é uma solução para o divisor mostrado (e para a parcela ou o subtraendo, se houver). As teclas devem ser letras (maiúsculas ou minúsculas, tanto faz) ou números. Padrão: Jogador1: “Y”, Jogador2: “M”.</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>Menu “Ajuda”</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>-----</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>Mostra esta ajuda sobre como usar o programa “Quorbix2”.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>Sobre o Quorbix2</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>Mostra a versão, o autor e a data do programa “Quorbix2”.</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>Nota.</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>=====</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>Vocês podem trocar “Jogador1” e “Jogador2” pelos seus nomes de verdade: basta escrevê-los nos campos correspondentes…</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>Jogo de matemática: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ajuda</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2: teclas dos jogadores</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>Escolha as teclas do teclado que os jogadores
vão apertar para indicar que um número
é uma solução certa. Teclas: A–Z ou 0–9.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Opções inválidas</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>As teclas dos jogadores devem ser letras ou números!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>As teclas dos dois jogadores devem ser diferentes!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>Tecla de resposta de %1</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>Tecla de resposta de %1: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2: jogo de matemática para 2 jogadores</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>Jogo de matemática:  Quorbix (simples)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>Jogo de matemática:  Quorbix (adição)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>Jogo de matemática:  Quorbix (subtração)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>Entre os números que aparecem, encontre os que são divisíveis pelo divisor!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>Entre os números que aparecem, encontre os que ficam divisíveis pelo divisor quando você soma a parcela!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>Entre os números que aparecem, encontre os que ficam divisíveis pelo divisor quando você subtrai o subtraendo!</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>Escolha um número com a sua tecla; %1: “%2”, %3: “%4”.</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Divisor</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>Segundo número</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>Parcela</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>Subtraendo</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>Jogador1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>Jogador2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>Certas</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>Erradas</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Continues a stopped game; the scores are kept.</extracomment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>Teclas de resposta</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>Aperte a sua tecla de resposta se este número for uma solução</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Tabela de pontuação</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>Jogo simples</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>Jogo de adição</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>Jogo de subtração</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>Número máximo</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>Divisor máximo</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Divisores excluídos</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>Tempo máximo</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   1 segundo</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   2 segundos</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5 segundos</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>Penalidade dupla</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>Animar números</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>Teclas dos jogadores…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre o Quorbix2</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Opções inválidas</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>O valor atual do divisor máximo não pode ser usado com número máximo = 100! O divisor máximo vai voltar a ser 20.</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>Sobre o “Quorbix2”</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>Jogo de matemática para 2 jogadores: encontre números divisíveis por um divisor dado.<byte value="xd"/>
<byte value="xd"/>
Versão 1.0, fevereiro de 2019, escrito pelos programadores do Quorbix2.</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1, divisor %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, divisor %2, mais %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, divisor %2, menos %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken when a number shows, once the player has heard the word for the divider: %1 the number, %2 the divider.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, plus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, %2, mais %3</translation>
    </message>
    <message>
        <source>%1, %2, minus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, %2, menos %3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 certo</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 errado</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 certo, pontos %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 errado, pontos %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>Agora não tem nenhum número</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Jogo começou</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>Jogo parado</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Jogo retomado</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Novo jogo simples. %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Novo jogo de adição. %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Novo jogo de subtração. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1: ligado</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1: desligado</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>Divisor %1 excluído</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>Divisor %1 permitido de novo</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1, desmarcado</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
</context>
</TS>
