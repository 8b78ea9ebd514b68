<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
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
        <translation>पूर्ववत करो (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>फिर से करो (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>काटो (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>कॉपी करो (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिपकाओ (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाओ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सब चुनो</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>&quot;Quorbix2&quot; is a maths game for 2 players, dealing with division and dividers. The aim of the game is to find those numbers, that (eventually modified by addition or subtraction of a given operation number; see below) have as divider the number indicated (A number X is a divider of a number Y, if Y/X is an integer; e.g. numbers with divider = 4: 4, 8, 12, 16...).</source>
        <comment>help line 01</comment>
        <translation>“Quorbix2” दो खिलाड़ियों के लिए गणित का एक खेल है, जो भाग और भाजकों के बारे में है। खेल का लक्ष्य उन संख्याओं को ढूँढना है, जो दिखाए गए भाजक से पूरी तरह विभाजित होती हैं (कभी-कभी पहले दी गई दूसरी संख्या जोड़ी या घटाई जाती है; नीचे देखो)। अगर Y को X से भाग देने पर शेषफल 0 आता है, तो Y, X से पूरी तरह विभाजित होती है और X, Y का भाजक है। जैसे 4 से पूरी तरह विभाजित होने वाली संख्याएँ: 4, 8, 12, 16…</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>“शुरू करो” दबाने के बाद एक संख्या भाजक के साथ (और अगर हो, तो दूसरी संख्या के साथ) कुछ समय तक दिखाई जाती है। अब खिलाड़ी “अपनी” कुंजी दबा सकते हैं (शुरू में खिलाड़ी1 के लिए “Y” और खिलाड़ी2 के लिए “M”)। अगर दिखाई गई संख्या (जोड़ने की संख्या जोड़ने या घटाने की संख्या घटाने के बाद) सचमुच भाजक से पूरी तरह विभाजित होती है, तो जिस खिलाड़ी ने पहले अपनी कुंजी दबाई, उसे अंक मिलता है (अगर संख्या हल नहीं है, तो कुंजी दबाने वाले को दंड मिलता है)।</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>“खेल” मेनू</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>=======</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>सरल खेल</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>नया “सरल” खेल शुरू करता है। इस खेल में तुम्हें वे संख्याएँ ढूँढनी हैं, जो दिखाए गए भाजक से पूरी तरह विभाजित होती हैं। जैसे भाजक 6 हो, तो 12, 24 और 48 हल हैं; 21, 28 और 45 नहीं।</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>जोड़ का खेल</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>नया “जोड़ का” खेल शुरू करता है। इस खेल में तुम्हें वे संख्याएँ ढूँढनी हैं, जिनमें “जोड़ने की संख्या” वाले खाने की संख्या जोड़ने पर योगफल दिखाए गए भाजक से पूरी तरह विभाजित हो। जैसे भाजक 6 और जोड़ने की संख्या 2 हो, तो 10, 22 और 46 हल हैं (10&#xa0;+&#xa0;2&#xa0;=&#xa0;12, 6 से पूरी तरह विभाजित है; 22&#xa0;+&#xa0;2 और 46&#xa0;+&#xa0;2 भी)।</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>घटाव का खेल</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>नया “घटाव का” खेल शुरू करता है। इस खेल में तुम्हें वे संख्याएँ ढूँढनी हैं, जिनमें से “घटाने की संख्या” वाले खाने की संख्या घटाने पर अंतर दिखाए गए भाजक से पूरी तरह विभाजित हो। जैसे भाजक 6 और घटाने की संख्या 2 हो, तो 14, 26 और 50 हल हैं (14&#xa0;−&#xa0;2&#xa0;=&#xa0;12, 6 से पूरी तरह विभाजित है; 26&#xa0;−&#xa0;2 और 50&#xa0;−&#xa0;2 भी)।</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>खेल बंद करो</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>प्रोग्राम बंद करता है।</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>“सेटिंग” मेनू</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>========</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>ध्यान दो: सेटिंग बदलने के बाद (चलती संख्याएँ, दोगुना दंड और उत्तर कुंजियों को छोड़कर) बदलाव लागू करने के लिए तुम्हें नया खेल शुरू करना होगा!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>सबसे बड़ी संख्या</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>------------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>दिखाई जाने वाली संख्याओं का सबसे बड़ा मान चुनो। “आसान” खेल के लिए 100 (शुरुआती सेटिंग) चुनो, “कठिन” खेल के लिए 1000 चुनो।</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>सबसे बड़ा भाजक</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>-------------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>भाजक का सबसे बड़ा मान चुनो। यह सेटिंग भी खेल की कठिनाई पर बहुत असर डालती है। सबसे बड़ा भाजक 10 (शुरुआती सेटिंग) हो, तो उत्तर ढूँढना काफ़ी आसान है (कम से कम तब, जब सबसे बड़ी संख्या 100 हो); सबसे बड़ा भाजक 100 और सबसे बड़ी संख्या 1000 हो, तो खेल ज़्यादातर खिलाड़ियों के लिए सचमुच कठिन हो सकता है (क्या 187, 17 से पूरी तरह विभाजित है? क्या 274, 21 से पूरी तरह विभाजित है?)। ध्यान दो: सबसे बड़ी संख्या 100 हो, तो सबसे बड़े भाजक के लिए सिर्फ़ 10 या 20 चुन सकते हो।</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>छोड़े गए भाजक</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>----------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>दी गई सूची (2, 5, 10, 20, 25, 50, 100) में से एक या ज़्यादा संख्याएँ चुनो, जिन्हें भाजक नहीं बनाना है (छोड़े गए भाजकों पर “सही” का निशान लगा होता है)। यह सेटिंग इसलिए जोड़ी गई है, ताकि हल “बहुत आसान” न हों (2 या 10 से पूरी तरह विभाजित होने वाली संख्याएँ ढूँढना सचमुच कठिन नहीं है…)।</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>दिखाने का समय</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>चुनो कि संख्या (उसके भाजक के साथ और, अगर हो, तो दूसरी संख्या के साथ) ज़्यादा से ज़्यादा कितनी देर दिखाई जाए। तुम 1, 2 या 5 सेकंड चुन सकते हो।</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>दोगुना दंड</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>शुरू में अंक ऐसे मिलते हैं: सही उत्तर (कुंजी दबाने) पर 1 अंक मिलता है, ग़लत उत्तर पर 1 अंक कटता है। अगर इस सेटिंग पर सही का निशान लगा है, तो ग़लत उत्तर पर 2 अंक कटते हैं।</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>चलती संख्याएँ</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>दिखाई जाने वाली संख्याएँ रंगीन आकृतियों पर होती हैं, जो अपने डिब्बे के अंदर इधर-उधर चलती हैं। अगर तुम्हें यह पसंद नहीं है, या इससे संख्या जल्दी पढ़ना कठिन हो जाता है, तो इस सेटिंग से सही का निशान हटा दो।</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>उत्तर कुंजियाँ…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>वे कुंजियाँ चुनो, जिन्हें खिलाड़ी तब दबाएँगे, जब उन्हें लगे कि दिखाई गई संख्या हल है (यानी भाजक से पूरी तरह विभाजित है; अगर दूसरी संख्या हो, तो उसे जोड़ने या घटाने के बाद)। कुंजियाँ अंग्रेज़ी अक्षर (छोटे या बड़े, दोनों चलेंगे) या अंक होनी चाहिए। शुरू में: खिलाड़ी1: “Y”, खिलाड़ी2: “M”।</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>“सहायता” मेनू</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>--------</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>“Quorbix2” को इस्तेमाल करने के बारे में सहायता दिखाता है (यही पाठ)।</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>Quorbix2 के बारे में</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>-----------------------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>“Quorbix2” का संस्करण, लेखक और लिखने की तारीख़ दिखाता है।</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>टिप्पणी</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>=====</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>“खिलाड़ी1” और “खिलाड़ी2” की जगह तुम अपने असली नाम लिख सकते हो: बस उनके खानों में नाम बदल दो।</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>गणित का खेल: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करो</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>सहायता का पाठ</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2: उत्तर कुंजियाँ</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>वे कुंजियाँ चुनो, जिन्हें दबाकर खिलाड़ी
बताएँगे कि दिखाई गई संख्या सही हल है।
कुंजियाँ A–Z या 0–9 होनी चाहिए।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करो</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>सेटिंग सही नहीं है</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>उत्तर कुंजियाँ अक्षर (A–Z) या अंक (0–9) होनी चाहिए!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>दोनों उत्तर कुंजियाँ अलग-अलग होनी चाहिए!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>%1 की उत्तर कुंजी</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>%1 की उत्तर कुंजी: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2: 2 खिलाड़ियों के लिए गणित का खेल</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>गणित का खेल: Quorbix (सरल)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>गणित का खेल: Quorbix (जोड़)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>गणित का खेल: Quorbix (घटाव)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>दिखाई गई संख्याओं में से वे संख्याएँ ढूँढो, जो भाजक से पूरी तरह विभाजित होती हैं!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>दिखाई गई संख्याओं में से वे संख्याएँ ढूँढो, जिनमें दी गई संख्या जोड़ने पर योगफल भाजक से पूरी तरह विभाजित हो!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>दिखाई गई संख्याओं में से वे संख्याएँ ढूँढो, जिनमें से दी गई संख्या घटाने पर अंतर भाजक से पूरी तरह विभाजित हो!</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>संख्या चुनने के लिए अपनी उत्तर कुंजी दबाओ; %1: “%2”, %3: “%4”।</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>भाजक</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>दूसरी संख्या</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>जोड़ने की संख्या</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>घटाने की संख्या</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>खिलाड़ी 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>खिलाड़ी 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>खिलाड़ी1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>खिलाड़ी2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>सही</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>ग़लत</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>अंक</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>शुरू करो</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोको</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Continues a stopped game; the scores are kept.</extracomment>
        <translation>जारी रखो</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>निर्देश</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>उत्तर कुंजियाँ</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>संख्या</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>अगर यह संख्या हल है, तो अपनी उत्तर कुंजी दबाओ</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>अंक तालिका</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>खेल</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>सरल खेल</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>जोड़ का खेल</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>घटाव का खेल</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>खेल बंद करो</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>सबसे बड़ी संख्या</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>सबसे बड़ा भाजक</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>छोड़े गए भाजक</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>दिखाने का समय</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   1 सेकंड</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   2 सेकंड</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5 सेकंड</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>दोगुना दंड</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>चलती संख्याएँ</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>उत्तर कुंजियाँ…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quorbix2 के बारे में</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>सेटिंग सही नहीं है</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>सबसे बड़ी संख्या 100 होने पर अभी चुना गया सबसे बड़ा भाजक नहीं चल सकता! सबसे बड़ा भाजक 20 कर दिया जाएगा।</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>“Quorbix2” के बारे में</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>2 खिलाड़ियों के लिए गणित का खेल: दिए गए भाजक से पूरी तरह विभाजित होने वाली संख्याएँ ढूँढो।<byte value="xd"/>
<byte value="xd"/>
संस्करण 1.0, फ़रवरी 2019, Quorbix2 के डेवलपरों ने लिखा।</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1, निशान नहीं लगा</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1, भाजक %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, भाजक %2, जमा %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, भाजक %2, घटा %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken when a number shows, once the player has heard the word for the divider: %1 the number, %2 the divider.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, plus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, %2, जमा %3</translation>
    </message>
    <message>
        <source>%1, %2, minus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, %2, घटा %3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 सही</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 ग़लत</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 सही, अंक %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 ग़लत, अंक %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>अभी कोई संख्या नहीं है</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>खेल शुरू हुआ</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>खेल रुक गया</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>खेल फिर से जारी</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>नया सरल खेल। %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>नया जोड़ का खेल। %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>नया घटाव का खेल। %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1: चालू</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1: बंद</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>भाजक %1 छोड़ा गया</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>भाजक %1 फिर से शामिल</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1। %2</translation>
    </message>
</context>
</TS>
