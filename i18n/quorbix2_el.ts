<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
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
        <translation>Αναί&amp;ρεση</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Επανάληψη</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Αντιγραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Επικό&amp;λληση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>&quot;Quorbix2&quot; is a maths game for 2 players, dealing with division and dividers. The aim of the game is to find those numbers, that (eventually modified by addition or subtraction of a given operation number; see below) have as divider the number indicated (A number X is a divider of a number Y, if Y/X is an integer; e.g. numbers with divider = 4: 4, 8, 12, 16...).</source>
        <comment>help line 01</comment>
        <translation>Το «Quorbix2» είναι ένα μαθηματικό παιχνίδι για δύο παίκτες με θέμα τη διαίρεση και τους διαιρέτες. Σκοπός του παιχνιδιού είναι να βρεις τους αριθμούς που (κάποιες φορές αφού προστεθεί ή αφαιρεθεί ένας δεύτερος αριθμός· δες παρακάτω) διαιρούνται με τον αριθμό που εμφανίζεται (ένας αριθμός X είναι διαιρέτης ενός αριθμού Y, αν το Y/X είναι ακέραιος αριθμός· για παράδειγμα, αριθμοί που διαιρούνται με το 4: 4, 8, 12, 16…).</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>Όταν πατήσεις «Έναρξη», εμφανίζεται για λίγο ένας αριθμός μαζί με τον διαιρέτη (και τον δεύτερο αριθμό, αν υπάρχει). Τώρα οι παίκτες μπορούν να πατήσουν το «δικό τους» πλήκτρο (στην αρχή: «Y» για τον παίκτη&#xa0;1 και «M» για τον παίκτη&#xa0;2). Αν ο αριθμός που εμφανίζεται (κάποιες φορές αφού προστεθεί ο προσθετέος ή αφαιρεθεί ο αφαιρετέος) πράγματι διαιρείται με τον διαιρέτη, κερδίζει πόντο ο παίκτης που πάτησε πρώτος το πλήκτρο του (αν ο αριθμός δεν διαιρείται, ποινή παίρνει αυτός που πάτησε).</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>Μενού «Παιχνίδι»</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>================</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>Απλό παιχνίδι</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>Ξεκινά ένα νέο «απλό» παιχνίδι. Σε αυτό το παιχνίδι πρέπει να βρίσκεις αριθμούς που διαιρούνται με τον διαιρέτη που εμφανίζεται. Για παράδειγμα, με διαιρέτη 6, λύσεις είναι το 12, το 24 και το 48· το 21, το 28 και το 45 όχι.</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>Παιχνίδι πρόσθεσης</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>------------------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>Ξεκινά ένα νέο παιχνίδι «πρόσθεσης». Σε αυτό το παιχνίδι πρέπει να βρίσκεις αριθμούς που διαιρούνται με τον διαιρέτη που εμφανίζεται, αφού προσθέσεις σε αυτούς τον αριθμό του πεδίου «Προσθετέος». Για παράδειγμα, με διαιρέτη 6 και προσθετέο 2, λύσεις είναι το 10, το 22 και το 46 (το 10 + 2 = 12 διαιρείται με το 6, όπως και το 22 + 2 και το 46 + 2).</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>Παιχνίδι αφαίρεσης</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>------------------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>Ξεκινά ένα νέο παιχνίδι «αφαίρεσης». Σε αυτό το παιχνίδι πρέπει να βρίσκεις αριθμούς που διαιρούνται με τον διαιρέτη που εμφανίζεται, αφού αφαιρέσεις από αυτούς τον αριθμό του πεδίου «Αφαιρετέος». Για παράδειγμα, με διαιρέτη 6 και αφαιρετέο 2, λύσεις είναι το 14, το 26 και το 50 (το 14 − 2 = 12 διαιρείται με το 6, όπως και το 26 − 2 και το 50 − 2).</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>------</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>Κλείνει το πρόγραμμα.</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>Μενού «Ρυθμίσεις»</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>=================</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>Πρόσεξε: αφού αλλάξεις ρυθμίσεις (εκτός από την κίνηση των αριθμών, την ποινή και τα πλήκτρα των παικτών), πρέπει να ξεκινήσεις νέο παιχνίδι για να ισχύσουν οι αλλαγές σου!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>Μέγιστος αριθμός</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>Διάλεξε τη μεγαλύτερη τιμή για τους αριθμούς που εμφανίζονται. Για «εύκολο» παιχνίδι διάλεξε 100 (αρχική τιμή), για «δύσκολο» παιχνίδι διάλεξε 1000.</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>Μέγιστος διαιρέτης</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>------------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>Διάλεξε τη μεγαλύτερη τιμή για τον διαιρέτη. Κι αυτή η ρύθμιση επηρεάζει πολύ πόσο δύσκολο είναι το παιχνίδι. Με μέγιστο διαιρέτη 10 (αρχική τιμή) η απάντηση βρίσκεται αρκετά εύκολα (τουλάχιστον αν ο μέγιστος αριθμός είναι 100)· με μέγιστο διαιρέτη 100 και μέγιστο αριθμό 1000 το παιχνίδι μπορεί να γίνει πολύ δύσκολο για τους περισσότερους παίκτες (διαιρείται το 187 με το 17; διαιρείται το 274 με το 21;). Πρόσεξε: όταν ο μέγιστος αριθμός είναι 100, για μέγιστο διαιρέτη μπορείς να διαλέξεις μόνο 10 ή 20.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>Εξαιρούμενοι διαιρέτες</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>----------------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>Εξαίρεσε έναν ή περισσότερους από τους αριθμούς της λίστας (2, 5, 10, 20, 25, 50, 100), για να μη χρησιμοποιούνται ως διαιρέτες (οι διαιρέτες που εξαιρούνται έχουν σημάδι επιλογής). Αυτή η ρύθμιση υπάρχει για να μην είναι οι λύσεις «πολύ εύκολες» (δεν είναι καθόλου δύσκολο να βρεις αριθμούς που διαιρούνται με το 2 ή το 10…).</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>Χρόνος εμφάνισης</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>Διάλεξε πόσο χρόνο το πολύ εμφανίζεται ο αριθμός (μαζί με τον διαιρέτη του και τον δεύτερο αριθμό, αν υπάρχει). Μπορείς να διαλέξεις 1, 2 ή 5 δευτερόλεπτα.</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>Διπλή ποινή</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>-----------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>Κανονικά οι πόντοι μετράνε έτσι: +1 για σωστή απάντηση (πάτημα πλήκτρου), −1 για λάθος. Αν αυτή η ρύθμιση έχει σημάδι επιλογής, η ποινή για λάθος απάντηση γίνεται −2.</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>Κινούμενοι αριθμοί</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>------------------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>Οι αριθμοί που εμφανίζονται βρίσκονται πάνω σε χρωματιστά σχήματα που κινούνται μέσα στο πλαίσιό τους. Αν δεν σου αρέσει αυτό ή αν έτσι δυσκολεύεσαι να διαβάσεις γρήγορα τον αριθμό, βγάλε το σημάδι επιλογής από αυτή τη ρύθμιση.</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>Πλήκτρα παικτών…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>Διάλεξε τα πλήκτρα που πρέπει να πατούν οι παίκτες για να απαντήσουν, δηλαδή για να δείξουν ότι ο αριθμός που εμφανίζεται είναι λύση για τον διαιρέτη (και τον δεύτερο αριθμό, αν υπάρχει). Τα πλήκτρα πρέπει να είναι γράμματα (κεφαλαία ή πεζά, δεν έχει σημασία) ή ψηφία. Στην αρχή: «Y» για τον παίκτη&#xa0;1 και «M» για τον παίκτη&#xa0;2.</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>Μενού «Βοήθεια»</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>-------</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>Εμφανίζει τη βοήθεια για το πώς παίζεται το «Quorbix2» (αυτό το κείμενο).</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>Σχετικά με το Quorbix2</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>----------------------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>Εμφανίζει την έκδοση, τους δημιουργούς και την ημερομηνία του προγράμματος «Quorbix2».</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>========</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>Αντί για «Παίκτης1» και «Παίκτης2» μπορείτε να γράψετε τα αληθινά σας ονόματα: απλώς αλλάξτε τα πεδία με τα ονόματα των παικτών…</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>Μαθηματικό παιχνίδι: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Κείμενο βοήθειας</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2: πλήκτρα παικτών</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>Διάλεξε τα πλήκτρα που θα πατούν οι παίκτες
για να δείξουν ότι ένας αριθμός είναι σωστή
λύση. Πλήκτρα: A–Z ή 0–9.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Μη έγκυρες ρυθμίσεις</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>Το πλήκτρο κάθε παίκτη πρέπει να είναι λατινικό γράμμα (A–⁠Z) ή ψηφίο (0–⁠9)!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>Τα πλήκτρα των παικτών πρέπει να είναι διαφορετικά!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>%1: πλήκτρο απάντησης</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>%1, πλήκτρο απάντησης: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2: μαθηματικό παιχνίδι για 2 παίκτες</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>Μαθηματικό παιχνίδι:  Quorbix (απλό)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>Μαθηματικό παιχνίδι:  Quorbix (πρόσθεση)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>Μαθηματικό παιχνίδι:  Quorbix (αφαίρεση)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>Βρες, ανάμεσα στους αριθμούς που εμφανίζονται, εκείνους που διαιρούνται με τον διαιρέτη!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>Βρες, ανάμεσα στους αριθμούς που εμφανίζονται, εκείνους που διαιρούνται με τον διαιρέτη, αν προσθέσεις σε αυτούς τον προσθετέο!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>Βρες, ανάμεσα στους αριθμούς που εμφανίζονται, εκείνους που διαιρούνται με τον διαιρέτη, αν αφαιρέσεις από αυτούς τον αφαιρετέο!</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>Διάλεγε αριθμούς με το πλήκτρο σου· %1: «%2», %3: «%4».</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Διαιρέτης</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>Δεύτερος αριθμός</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>Προσθετέος</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>Αφαιρετέος</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Παίκτης 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Παίκτης 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>Παίκτης1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>Παίκτης2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>Σωστά</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>Λάθη</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>Πόντοι</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Continues a stopped game; the scores are kept.</extracomment>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Οδηγίες</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>Πλήκτρα απάντησης</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Αριθμός</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>Πάτησε το πλήκτρο απάντησής σου, αν αυτός ο αριθμός είναι λύση</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Πίνακας πόντων</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Παιχνίδι</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>Απλό παιχνίδι</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>Παιχνίδι πρόσθεσης</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>Παιχνίδι αφαίρεσης</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>Μέγιστος αριθμός</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>Μέγιστος διαιρέτης</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Εξαιρούμενοι διαιρέτες</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>Χρόνος εμφάνισης</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   1 δευτερόλεπτο</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   2 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>Διπλή ποινή</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>Κινούμενοι αριθμοί</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>Πλήκτρα παικτών…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Σχετικά με το Quorbix2</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Μη έγκυρες ρυθμίσεις</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>Αυτός ο μέγιστος διαιρέτης δεν μπορεί να επιλεγεί όταν ο μέγιστος αριθμός είναι 100! Ο μέγιστος διαιρέτης θα γίνει 20.</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>Σχετικά με το «Quorbix2»</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>Μαθηματικό παιχνίδι για 2 παίκτες: βρες αριθμούς που διαιρούνται με έναν δοσμένο διαιρέτη.<byte value="xd"/>
<byte value="xd"/>
Έκδοση 1.0, Φεβρουάριος 2019, από τους δημιουργούς του Quorbix2.</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1, μη επιλεγμένο</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1, διαιρέτης %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, διαιρέτης %2, συν %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, διαιρέτης %2, μείον %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken when a number shows, once the player has heard the word for the divider: %1 the number, %2 the divider.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, plus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, %2, συν %3</translation>
    </message>
    <message>
        <source>%1, %2, minus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, %2, μείον %3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 σωστά</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 λάθος</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 σωστά, πόντοι %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 λάθος, πόντοι %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>Τώρα δεν φαίνεται αριθμός</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Το παιχνίδι ξεκίνησε</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>Το παιχνίδι σταμάτησε</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Το παιχνίδι συνεχίζεται</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Νέο απλό παιχνίδι. %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Νέο παιχνίδι πρόσθεσης. %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Νέο παιχνίδι αφαίρεσης. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1: ενεργό</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1: ανενεργό</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>Ο διαιρέτης %1 εξαιρέθηκε</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>Ο διαιρέτης %1 επιτρέπεται ξανά</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
</TS>
