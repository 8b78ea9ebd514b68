<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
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
        <translation>«&#xa0;Quorbix2&#xa0;» est un jeu de maths pour 2 joueurs sur la division et les diviseurs. Le but du jeu est de trouver les nombres qui (parfois une fois qu&apos;on leur a ajouté ou enlevé un nombre donné&#xa0;; voir plus bas) sont divisibles par le diviseur indiqué (un nombre X est un diviseur d&apos;un nombre Y si Y/X est un nombre entier&#xa0;; par exemple, nombres divisibles par 4&#xa0;: 4, 8, 12, 16…).</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>Quand tu appuies sur «&#xa0;Démarrer&#xa0;», un nombre est affiché pendant un certain temps, avec le diviseur (et le nombre à ajouter ou à enlever, s&apos;il y en a un). Les joueurs peuvent alors appuyer sur «&#xa0;leur&#xa0;» touche du clavier (par défaut&#xa0;: «&#xa0;Y&#xa0;» pour Joueur1 et «&#xa0;M&#xa0;» pour Joueur2). Si le nombre affiché (parfois modifié par le nombre à ajouter ou à enlever) est vraiment une solution pour le diviseur donné, le joueur qui a appuyé le premier sur sa touche gagne un point (si le nombre n&apos;est pas une solution, il reçoit une pénalité).</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>Menu «&#xa0;Jeu&#xa0;»</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>============</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>Jeu simple</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>Lance une nouvelle partie «&#xa0;simple&#xa0;». Dans ce jeu, tu dois trouver les nombres qui sont divisibles par le diviseur indiqué. Par exemple, pour le diviseur 6&#xa0;: 12, 24 et 48 sont des solutions&#xa0;; 21, 28 et 45 n&apos;en sont pas.</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>Jeu d&apos;addition</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>Lance une nouvelle partie d&apos;addition. Dans ce jeu, tu dois trouver les nombres qui deviennent divisibles par le diviseur indiqué quand tu leur ajoutes le nombre affiché dans la case «&#xa0;Nombre à ajouter&#xa0;». Par exemple, pour le diviseur 6 et le nombre à ajouter 2&#xa0;: 10, 22 et 46 sont des solutions (10 + 2 = 12 est divisible par 6, tout comme 22 + 2 et 46 + 2).</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>Jeu de soustraction</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>-------------------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>Lance une nouvelle partie de soustraction. Dans ce jeu, tu dois trouver les nombres qui deviennent divisibles par le diviseur indiqué quand tu leur enlèves le nombre affiché dans la case «&#xa0;Nombre à enlever&#xa0;». Par exemple, pour le diviseur 6 et le nombre à enlever 2&#xa0;: 14, 26 et 50 sont des solutions (14 - 2 = 12 est divisible par 6, tout comme 26 - 2 et 50 - 2).</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>-------</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>Ferme le programme.</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>Menu «&#xa0;Réglages&#xa0;»</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>=================</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>Attention&#xa0;: quand tu changes des réglages (sauf «&#xa0;Nombres animés&#xa0;», «&#xa0;Pénalité double&#xa0;» et «&#xa0;Touches des joueurs&#xa0;»), tu dois commencer une nouvelle partie pour que tes changements s&apos;appliquent&#xa0;!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>Nombre maximum</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>Choisis la valeur maximale des nombres affichés. Pour une partie «&#xa0;facile&#xa0;», choisis 100 (par défaut)&#xa0;; pour une partie «&#xa0;difficile&#xa0;», choisis 1000.</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>Diviseur maximum</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>Choisis la valeur maximale du diviseur. C&apos;est un autre réglage qui change beaucoup la difficulté du jeu. Avec diviseur maximum = 10 (par défaut), la réponse est assez facile à trouver (au moins si le nombre maximum est 100)&#xa0;; avec diviseur maximum = 100 et nombre maximum = 1000, le jeu peut devenir vraiment difficile pour la plupart des joueurs (187 est-il divisible par 17&#xa0;? 274 est-il divisible par 21&#xa0;?). Attention&#xa0;: avec nombre maximum = 100, tu peux seulement choisir 10 ou 20 comme diviseur maximum.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>Diviseurs exclus</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>Choisis un ou plusieurs nombres de la liste (2, 5, 10, 20, 25, 50, 100) qui ne seront pas utilisés comme diviseurs (les diviseurs exclus sont cochés). Ce réglage a été ajouté pour éviter les solutions «&#xa0;trop faciles&#xa0;» (trouver des nombres divisibles par 2 ou par 10, ce n&apos;est vraiment pas difficile…).</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>Durée d&apos;affichage</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>Choisis combien de temps au maximum le nombre est affiché (avec son diviseur et, s&apos;il y en a un, le nombre à ajouter ou à enlever). Tu peux choisir 1, 2 ou 5 secondes.</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>Pénalité double.</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>Par défaut, les points sont comptés ainsi&#xa0;: +1 pour une bonne réponse (touche pressée), -1 pour une fausse. Si cette option est cochée, la pénalité pour une fausse réponse passe à -2.</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>Nombres animés.</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>Les nombres affichés sont portés par des formes colorées qui bougent dans leur cadre. Si tu n&apos;aimes pas ça, ou si cela t&apos;empêche de lire le nombre rapidement, décoche cette option.</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>Touches des joueurs…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>--------------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>Choisis les touches du clavier sur lesquelles les joueurs doivent appuyer pour réagir, c&apos;est-à-dire pour indiquer que le nombre affiché est une solution pour le diviseur affiché (et le nombre à ajouter ou à enlever, s&apos;il y en a un). Les touches doivent être des lettres (majuscules ou minuscules, peu importe) ou des chiffres. Par défaut&#xa0;: Joueur1&#xa0;: «&#xa0;Y&#xa0;», Joueur2&#xa0;: «&#xa0;M&#xa0;».</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>Menu «&#xa0;Aide&#xa0;»</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>----</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>Affiche l&apos;aide qui explique comment utiliser «&#xa0;Quorbix2&#xa0;» (ce texte).</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>--------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>Affiche la version, l&apos;auteur et la date d&apos;écriture de l&apos;application «&#xa0;Quorbix2&#xa0;».</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>Remarque.</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>=========</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>Vous pouvez remplacer «&#xa0;Joueur1&#xa0;» et «&#xa0;Joueur2&#xa0;» par vos vrais prénoms&#xa0;: il suffit de modifier les cases correspondantes…</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>Jeu de maths&#xa0;: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2&#xa0;: touches des joueurs</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>Choisis les touches du clavier sur lesquelles
les joueurs appuieront pour dire qu&apos;un nombre
est une bonne solution. Touches&#xa0;: A–Z ou 0–9.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Réglages non valides</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>Les touches des joueurs doivent être des lettres ou des chiffres&#xa0;!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>Les deux joueurs doivent avoir des touches différentes&#xa0;!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>Touche de réponse de %1</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>Touche de réponse pour %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2&#xa0;: jeu de maths pour 2 joueurs</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>Jeu de maths&#xa0;:  Quorbix (simple)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>Jeu de maths&#xa0;:  Quorbix (addition)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>Jeu de maths&#xa0;:  Quorbix (soustraction)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>Parmi les nombres affichés, trouve ceux qui sont divisibles par le diviseur donné&#xa0;!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>Parmi les nombres affichés, trouve ceux qui, plus le nombre à ajouter, sont divisibles par le diviseur&#xa0;!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>Parmi les nombres affichés, trouve ceux qui, moins le nombre à enlever, sont divisibles par le diviseur&#xa0;!</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>Choisis un nombre avec ta touche&#xa0;; %1&#xa0;: «&#xa0;%2&#xa0;», %3&#xa0;: «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Diviseur</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>Second nombre</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>Nombre à ajouter</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>Nombre à enlever</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>Joueur1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>Joueur2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>Justes</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>Points</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Continues a stopped game; the scores are kept.</extracomment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>Touches de réponse</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>Appuie sur ta touche de réponse si ce nombre est une solution</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Tableau des scores</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>Jeu simple</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>Jeu d&apos;addition</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>Jeu de soustraction</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>Nombre maximum</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>Diviseur maximum</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Diviseurs exclus</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>Durée d&apos;affichage</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   1 seconde</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   2 secondes</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5 secondes</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>Pénalité double</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>Nombres animés</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>Touches des joueurs…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Réglages non valides</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>La valeur actuelle du diviseur maximum ne peut pas être utilisée avec le nombre maximum 100&#xa0;! Le diviseur maximum sera remis à 20.</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>À propos de «&#xa0;Quorbix2&#xa0;»</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>Jeu de maths pour 2 joueurs&#xa0;: trouve les nombres divisibles par un diviseur donné.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, février 2019, écrit par les développeurs de Quorbix2.</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1, diviseur %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, diviseur %2, plus %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, diviseur %2, moins %3</translation>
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
        <translation>%1, %2, moins %3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 juste</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 faux</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 juste, points %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 faux, points %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>Pas de nombre en ce moment</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Partie démarrée</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>Partie arrêtée</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Partie reprise</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nouveau jeu simple. %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nouveau jeu d&apos;addition. %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Nouveau jeu de soustraction. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1&#xa0;: activé</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1&#xa0;: désactivé</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>Diviseur %1 exclu</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>Diviseur %1 de nouveau permis</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1, non coché</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1, %2&#xa0;: %3</translation>
    </message>
</context>
</TS>
