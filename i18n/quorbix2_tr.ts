<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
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
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ke&amp;s</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>&quot;Quorbix2&quot; is a maths game for 2 players, dealing with division and dividers. The aim of the game is to find those numbers, that (eventually modified by addition or subtraction of a given operation number; see below) have as divider the number indicated (A number X is a divider of a number Y, if Y/X is an integer; e.g. numbers with divider = 4: 4, 8, 12, 16...).</source>
        <comment>help line 01</comment>
        <translation>“Quorbix2”, bölme ve bölenlerle ilgili, 2 oyunculu bir matematik oyunudur. Oyunun amacı, gösterilen bölene tam bölünen sayıları bulmaktır (bazen önce verilen bir işlem sayısı eklenir ya da çıkarılır; aşağıya bak). Y, X&apos;e bölündüğünde kalan 0 ise Y, X&apos;e tam bölünür ve X, Y&apos;nin bir bölenidir. Örneğin 4&apos;e tam bölünen sayılar: 4, 8, 12, 16…</translation>
    </message>
    <message>
        <source>After pushing &quot;Start&quot;, a number, together with the divider (and the operation number, if any) is displayed during a certain time. The players now have the possibility to action &quot;their&quot; keyboard key (default: &quot;Y&quot; for Player1 and &quot;M&quot; for Player2). If the number displayed (eventually modified bay the addition/subtraction number) is effectively a solution for the given divider, the player, who hit his key first, will score (in the case where the number is not a solution, a penalty will be applied).</source>
        <comment>help line 03</comment>
        <translation>“Başlat” düğmesine bastıktan sonra bir sayı, bölenle birlikte (varsa işlem sayısıyla da) belli bir süre gösterilir. Oyuncular şimdi “kendi” tuşlarına basabilir (başlangıçta Oyuncu1 için “Y”, Oyuncu2 için “M”). Gösterilen sayı (toplanan sayı eklendikten ya da çıkan sayı çıkarıldıktan sonra) gerçekten bölene tam bölünüyorsa, tuşuna ilk basan oyuncu puan alır (sayı bir çözüm değilse tuşa basan oyuncu ceza puanı alır).</translation>
    </message>
    <message>
        <source>Menu item &quot;Game&quot;</source>
        <comment>help line 05</comment>
        <translation>“Oyun” menüsü</translation>
    </message>
    <message>
        <source>================</source>
        <comment>help line 06</comment>
        <translation>=============</translation>
    </message>
    <message>
        <source>Simple game</source>
        <comment>help line 08</comment>
        <translation>Basit oyun</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 09</comment>
        <translation>----------</translation>
    </message>
    <message>
        <source>Start a new &quot;simple&quot; game. In this type of game, you have to find numbers, that have as divider the number indicated. E.g. for divider = 6: 12, 24 and 48 would be solutions; 21, 28 and 45 wouldn&apos;t be.</source>
        <comment>help line 10</comment>
        <translation>Yeni bir “basit” oyun başlatır. Bu oyunda gösterilen bölene tam bölünen sayıları bulman gerekir. Örneğin bölen 6 iken 12, 24 ve 48 çözümdür; 21, 28 ve 45 değildir.</translation>
    </message>
    <message>
        <source>Addition game</source>
        <comment>help line 12</comment>
        <translation>Toplama oyunu</translation>
    </message>
    <message>
        <source>-------------</source>
        <comment>help line 13</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Start a new &quot;addition&quot; game. In this type of game, you have to find numbers, that, after you added the number displayed in the &quot;Addition number&quot; field, have as divider the number indicated. E.g. for divider = 6 and addition number = 2: 10, 22 and 46 are solutions (10 + 2 = 12 is a divider of 6, as are 22 + 2 and 46 + 2).</source>
        <comment>help line 14</comment>
        <translation>Yeni bir “toplama” oyunu başlatır. Bu oyunda, “Toplanan sayı” alanındaki sayı eklenince gösterilen bölene tam bölünen sayıları bulman gerekir. Örneğin bölen 6 ve toplanan sayı 2 iken 10, 22 ve 46 çözümdür (10&#xa0;+&#xa0;2&#xa0;=&#xa0;12, 6&apos;ya tam bölünür; 22&#xa0;+&#xa0;2 ve 46&#xa0;+&#xa0;2 de öyle).</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <comment>help line 16</comment>
        <translation>Çıkarma oyunu</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 17</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Start a new &quot;subtraction&quot; game. In this type of game, you have to find numbers, that, after you subtracted the number displayed in the &quot;Subtraction number&quot; field, have as divider the number indicated. E.g. for divider = 6 and subtraction number = 2: 14, 26 and 50 are solutions (14 - 2 = 12 is a divider of 6, as are 26 - 2 and 50 - 2).</source>
        <comment>help line 18</comment>
        <translation>Yeni bir “çıkarma” oyunu başlatır. Bu oyunda, “Çıkan sayı” alanındaki sayı çıkarılınca gösterilen bölene tam bölünen sayıları bulman gerekir. Örneğin bölen 6 ve çıkan sayı 2 iken 14, 26 ve 50 çözümdür (14&#xa0;−&#xa0;2&#xa0;=&#xa0;12, 6&apos;ya tam bölünür; 26&#xa0;−&#xa0;2 ve 50&#xa0;−&#xa0;2 de öyle).</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>help line 20</comment>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 21</comment>
        <translation>-----</translation>
    </message>
    <message>
        <source>Exit the application.</source>
        <comment>help line 23</comment>
        <translation>Programı kapatır.</translation>
    </message>
    <message>
        <source>Menu item &quot;Settings&quot;</source>
        <comment>help line 25</comment>
        <translation>“Ayarlar” menüsü</translation>
    </message>
    <message>
        <source>====================</source>
        <comment>help line 26</comment>
        <translation>================</translation>
    </message>
    <message>
        <source>Please note, that after changing settings (except for animation, penalty and player keys), you have to start a new game in order that the modifications, you made, become active!</source>
        <comment>help line 28</comment>
        <translation>Dikkat: Ayarları değiştirdikten sonra (hareketli sayılar, çift ceza ve cevap tuşları dışında) değişikliklerin geçerli olması için yeni bir oyun başlatman gerekir!</translation>
    </message>
    <message>
        <source>Max. number</source>
        <comment>help line 30</comment>
        <translation>En büyük sayı</translation>
    </message>
    <message>
        <source>-----------</source>
        <comment>help line 31</comment>
        <translation>-------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the display numbers. For &quot;easy&quot; game, choose 100 (default), for &quot;difficult&quot; game, choose 1000.</source>
        <comment>help line 32</comment>
        <translation>Gösterilen sayıların en büyük değerini seç. “Kolay” oyun için 100&apos;ü (başlangıç ayarı), “zor” oyun için 1000&apos;i seç.</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <comment>help line 34</comment>
        <translation>En büyük bölen</translation>
    </message>
    <message>
        <source>------------</source>
        <comment>help line 35</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Choose the maximum value for the divider. Another option, that largely effects the difficulty level of the game. With maximum divider = 10 (default), the answer is rather easy to find (at least if maximum number is set to 100); with maximum divider = 100 and maximum number = 1000, the game can become really hard for most users (is 187 a divider of 17? is 274 a divider of 21?). Please note, that with max. number = 100, the only selectable values for max. divider are 10 and 20.</source>
        <comment>help line 36</comment>
        <translation>Bölenin en büyük değerini seç. Bu ayar da oyunun zorluğunu çok etkiler. En büyük bölen 10 iken (başlangıç ayarı) cevabı bulmak oldukça kolaydır (en azından en büyük sayı 100 ise); en büyük bölen 100 ve en büyük sayı 1000 iken oyun çoğu oyuncu için gerçekten zorlaşabilir (187, 17&apos;ye tam bölünür mü? 274, 21&apos;e tam bölünür mü?). Dikkat: En büyük sayı 100 iken en büyük bölen olarak yalnızca 10 ya da 20 seçilebilir.</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <comment>help line 38</comment>
        <translation>Hariç tutulan bölenler</translation>
    </message>
    <message>
        <source>----------</source>
        <comment>help line 39</comment>
        <translation>----------------------</translation>
    </message>
    <message>
        <source>Exclude one or more of the numbers listed (2, 5, 10, 20, 25, 50, 100) to be used as dividers (excluded dividers are listed with a &quot;checked&quot; mark). This option has been added in order to avoid &quot;to easy&quot; solutions (finding numbers with dividers of 2 or 10 is really not difficult...).</source>
        <comment>help line 40</comment>
        <translation>Listelenen sayılardan (2, 5, 10, 20, 25, 50, 100) bölen olarak kullanılmasını istemediğin bir ya da birkaçını seç (hariç tutulan bölenlerin yanında “onay” işareti vardır). Bu ayar, “fazla kolay” çözümleri önlemek için eklendi (2&apos;ye ya da 10&apos;a tam bölünen sayıları bulmak hiç de zor değil…).</translation>
    </message>
    <message>
        <source>Max. time</source>
        <comment>help line 42</comment>
        <translation>Gösterim süresi</translation>
    </message>
    <message>
        <source>---------</source>
        <comment>help line 43</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>Choose the maximum time, the number (and the associated divider and, if any, the operation number) is displayed. Possible values are 1sec, 2sec and 5sec.</source>
        <comment>help line 44</comment>
        <translation>Sayının (ve bölenin, varsa işlem sayısının da) en fazla ne kadar süre gösterileceğini seç. 1 saniye, 2 saniye ya da 5 saniye seçebilirsin.</translation>
    </message>
    <message>
        <source>Double penalty.</source>
        <comment>help line 46</comment>
        <translation>Çift ceza</translation>
    </message>
    <message>
        <source>---------------</source>
        <comment>help line 47</comment>
        <translation>---------</translation>
    </message>
    <message>
        <source>By default, scoring is done: +1 for a correct answer (key stroke), -1 for a false one. If this option is checked, the penalty for a false answer is set to -2.</source>
        <comment>help line 48</comment>
        <translation>Başlangıçta puanlar şöyle verilir: Doğru cevap (tuşa basma) 1 puan kazandırır, yanlış cevap 1 puan kaybettirir. Bu ayar işaretliyse yanlış cevap 2 puan kaybettirir.</translation>
    </message>
    <message>
        <source>Animate numbers.</source>
        <comment>help line 50</comment>
        <translation>Hareketli sayılar</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 51</comment>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>The display numbers are carried by colored shapes, that move around in the box, where they appear. If you don&apos;t like that, or if it makes it to difficult to you for quickly reading the number, uncheck this option.</source>
        <comment>help line 52</comment>
        <translation>Gösterilen sayılar, göründükleri kutunun içinde dolaşan renkli şekillerin üzerindedir. Bunu sevmiyorsan ya da bu yüzden sayıyı hızlı okuyamıyorsan bu ayarın işaretini kaldır.</translation>
    </message>
    <message>
        <source>Player keys...</source>
        <comment>help line 54</comment>
        <translation>Cevap tuşları…</translation>
    </message>
    <message>
        <source>--------------</source>
        <comment>help line 55</comment>
        <translation>--------------</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players have to hit in order to react, i.e. to indicate that the number displayed is a solution for the divider (and operation number, if any) displayed. Keys must be letters (case being ignored) or numbers. Default: Player1: &quot;Y&quot;, Player2: &quot;M&quot;.</source>
        <comment>help line 56</comment>
        <translation>Oyuncuların cevap vermek için basacağı klavye tuşlarını seç: Gösterilen sayının bir çözüm olduğunu (bölene tam bölündüğünü; varsa işlem sayısı eklendikten ya da çıkarıldıktan sonra) düşünen oyuncu kendi tuşuna basar. Tuşlar harf (büyük ya da küçük harf fark etmez) ya da rakam olmalıdır. Başlangıçta Oyuncu1: “Y”, Oyuncu2: “M”.</translation>
    </message>
    <message>
        <source>Menu item &quot;Help&quot;</source>
        <comment>help line 58</comment>
        <translation>“Yardım” menüsü</translation>
    </message>
    <message>
        <source>----------------</source>
        <comment>help line 59</comment>
        <translation>---------------</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>help line 61</comment>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>----</source>
        <comment>help line 62</comment>
        <translation>------</translation>
    </message>
    <message>
        <source>Display of help, how to use the &quot;Quorbix2&quot; application (this text).</source>
        <comment>help line 63</comment>
        <translation>“Quorbix2” programının nasıl kullanılacağını anlatan yardımı (bu metni) gösterir.</translation>
    </message>
    <message>
        <source>About</source>
        <comment>help line 65</comment>
        <translation>Quorbix2 hakkında</translation>
    </message>
    <message>
        <source>-----</source>
        <comment>help line 66</comment>
        <translation>-----------------</translation>
    </message>
    <message>
        <source>Display of version, author and date-written information concerning the &quot;Quorbix2&quot; application.</source>
        <comment>help line 67</comment>
        <translation>“Quorbix2” programının sürüm, yazar ve yazılış tarihi bilgilerini gösterir.</translation>
    </message>
    <message>
        <source>Note.</source>
        <comment>help line 69</comment>
        <translation>Not</translation>
    </message>
    <message>
        <source>=====</source>
        <comment>help line 70</comment>
        <translation>===</translation>
    </message>
    <message>
        <source>&quot;Player1&quot; and &quot;Player2&quot; may be changed to your real names, by simply editing the corresponding fields...</source>
        <comment>help line 72</comment>
        <translation>“Oyuncu1” ve “Oyuncu2” yerine gerçek adlarınızı yazabilirsiniz: İlgili alanları değiştirmeniz yeterli.</translation>
    </message>
    <message>
        <source>Maths game: Quorbix</source>
        <translation>Matematik oyunu: Quorbix</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Yardım metni</translation>
    </message>
</context>
<context>
    <name>TfKeys</name>
    <message>
        <source>Quorbix2 player keys</source>
        <translation>Quorbix2 cevap tuşları</translation>
    </message>
    <message>
        <source>Choose the keyboard keys, that the players
will have to push to indicate a number being
a correct solution. Keys must be A-Z or 0-9.</source>
        <extracomment>Exactly three lines.</extracomment>
        <translation>Bir sayının doğru çözüm olduğunu göstermek için
oyuncuların basacağı tuşları seç. Tuşlar A–Z
(Ç, Ğ, İ, Ö, Ş, Ü olmaz) ya da 0–9 olmalıdır.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Geçersiz ayarlar</translation>
    </message>
    <message>
        <source>Player keys must be letters or numbers!</source>
        <translation>Cevap tuşları A–⁠Z harfleri (Ç, Ğ, İ, Ö, Ş, Ü olmaz) ya da 0–⁠9 rakamları olmalıdır!</translation>
    </message>
    <message>
        <source>Player keys must be different from each other!</source>
        <translation>İki cevap tuşu birbirinden farklı olmalıdır!</translation>
    </message>
    <message>
        <source>Answer key of %1</source>
        <extracomment>What a screen reader calls a key field: %1 is the player&apos;s name.</extracomment>
        <translation>%1 için cevap tuşu</translation>
    </message>
    <message>
        <source>Answer key of %1: %2</source>
        <extracomment>What a screen reader says once a key was typed into a key field: %1 is the player&apos;s name, %2 the key.</extracomment>
        <translation>%1 için cevap tuşu: %2</translation>
    </message>
</context>
<context>
    <name>TfQuorbix2</name>
    <message>
        <source>Quorbix2: Maths game for 2 players</source>
        <translation>Quorbix2: 2 oyunculu matematik oyunu</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (simple)</source>
        <translation>Matematik oyunu:  Quorbix (basit)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (addition)</source>
        <translation>Matematik oyunu:  Quorbix (toplama)</translation>
    </message>
    <message>
        <source>Maths game:  Quorbix (subtraction)</source>
        <translation>Matematik oyunu:  Quorbix (çıkarma)</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that have a given divider!</source>
        <translation>Gösterilen sayılar arasından, bölene tam bölünenleri bul!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, plus a given number, have a given divider!</source>
        <translation>Gösterilen sayılar arasından, toplanan sayı eklenince bölene tam bölünenleri bul!</translation>
    </message>
    <message>
        <source>Among the numbers displayed, find those, that, minus a given number, have a given divider!</source>
        <translation>Gösterilen sayılar arasından, çıkan sayı çıkarılınca bölene tam bölünenleri bul!</translation>
    </message>
    <message>
        <source>To select a number, press your answer key; %1: &quot;%2&quot;, %3: &quot;%4&quot;.</source>
        <extracomment>%1 is the name of player 1, %2 the answer key of player 1, %3 the name of player 2, %4 the key of player 2.</extracomment>
        <translation>Sayı seçmek için kendi tuşuna bas; %1: “%2”, %3: “%4”.</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Bölen</translation>
    </message>
    <message>
        <source>Operation number</source>
        <translation>İşlem sayısı</translation>
    </message>
    <message>
        <source>Addition number</source>
        <translation>Toplanan sayı</translation>
    </message>
    <message>
        <source>Subtraction number</source>
        <translation>Çıkan sayı</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Oyuncu 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Oyuncu 2</translation>
    </message>
    <message>
        <source>Player1</source>
        <extracomment>Default name of player 1, also the heading of the score table&apos;s first player column.</extracomment>
        <translation>Oyuncu1</translation>
    </message>
    <message>
        <source>Player2</source>
        <extracomment>Default name of player 2, also the heading of the score table&apos;s second player column.</extracomment>
        <translation>Oyuncu2</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>Score table row: number of correct answers.</extracomment>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>False</source>
        <extracomment>Score table row: number of wrong answers.</extracomment>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Score table row: the points.</extracomment>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>Continues a stopped game; the scores are kept.</extracomment>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Yönerge</translation>
    </message>
    <message>
        <source>Answer keys</source>
        <translation>Cevap tuşları</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Sayı</translation>
    </message>
    <message>
        <source>Press your answer key if this number is a solution</source>
        <translation>Bu sayı bir çözümse cevap tuşuna bas</translation>
    </message>
    <message>
        <source>Score table</source>
        <translation>Puan tablosu</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Oyun</translation>
    </message>
    <message>
        <source>Simple game</source>
        <translation>Basit oyun</translation>
    </message>
    <message>
        <source>Addition game</source>
        <translation>Toplama oyunu</translation>
    </message>
    <message>
        <source>Subtraction game</source>
        <translation>Çıkarma oyunu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Max. number</source>
        <translation>En büyük sayı</translation>
    </message>
    <message>
        <source>Max. divider</source>
        <translation>En büyük bölen</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Hariç tutulan bölenler</translation>
    </message>
    <message>
        <source>Max. time</source>
        <translation>Gösterim süresi</translation>
    </message>
    <message>
        <source>   1 sec</source>
        <translation>   1 saniye</translation>
    </message>
    <message>
        <source>   2 sec</source>
        <translation>   2 saniye</translation>
    </message>
    <message>
        <source>   5 sec</source>
        <translation>   5 saniye</translation>
    </message>
    <message>
        <source>Double penalty</source>
        <translation>Çift ceza</translation>
    </message>
    <message>
        <source>Animate numbers</source>
        <translation>Hareketli sayılar</translation>
    </message>
    <message>
        <source>Player keys ...</source>
        <translation>Cevap tuşları…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Help menu item</comment>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Quorbix2 hakkında</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Geçersiz ayarlar</translation>
    </message>
    <message>
        <source>Actual value of max. divider can&apos;t be used with max. number = 100! Max. divider will be reset to 20.</source>
        <translation>En büyük sayı 100 iken seçtiğin en büyük bölen kullanılamaz! En büyük bölen 20 yapılacak.</translation>
    </message>
    <message>
        <source>About &quot;Quorbix2&quot;</source>
        <translation>“Quorbix2” hakkında</translation>
    </message>
    <message>
        <source>Mathematics game for 2 players: Find numbers with a given divider.<byte value="xd"/>
<byte value="xd"/>
Version 1.0, February 2019, written by the Quorbix2 developers.</source>
        <extracomment>Two parts with one empty line between them; the second is the version line.</extracomment>
        <translation>2 oyunculu matematik oyunu: Verilen bölene tam bölünen sayıları bul.<byte value="xd"/>
<byte value="xd"/>
Sürüm 1.0, Şubat 2019, Quorbix2 geliştiricileri tarafından yazıldı.</translation>
    </message>
    <message>
        <source>%1, not checked</source>
        <extracomment>What a screen reader calls an option of the menu that is not checked: %1 is its caption.</extracomment>
        <translation>%1, işaretli değil</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>What a screen reader says for a cell of the score table: %1 is the player&apos;s name, %2 the row (Correct, False, Score), %3 the count.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, divider %2</source>
        <extracomment>Spoken when a number shows: %1 the number, %2 the divider.</extracomment>
        <translation>%1, bölen %2</translation>
    </message>
    <message>
        <source>%1, divider %2, plus %3</source>
        <extracomment>Spoken when a number shows in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, bölen %2, artı %3</translation>
    </message>
    <message>
        <source>%1, divider %2, minus %3</source>
        <extracomment>Spoken when a number shows in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, bölen %2, eksi %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Spoken when a number shows, once the player has heard the word for the divider: %1 the number, %2 the divider.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2, plus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the addition game: %1 the number, %2 the divider, %3 the number to add.</extracomment>
        <translation>%1, %2, artı %3</translation>
    </message>
    <message>
        <source>%1, %2, minus %3</source>
        <extracomment>As &quot;%1, %2&quot; in the subtraction game: %1 the number, %2 the divider, %3 the number to subtract.</extracomment>
        <translation>%1, %2, eksi %3</translation>
    </message>
    <message>
        <source>%1 correct</source>
        <extracomment>Spoken after a right answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 doğru</translation>
    </message>
    <message>
        <source>%1 wrong</source>
        <extracomment>Spoken after a wrong answer, with the next number: %1 the player&apos;s name.</extracomment>
        <translation>%1 yanlış</translation>
    </message>
    <message>
        <source>%1 correct, score %2</source>
        <extracomment>Spoken after a right answer that brought the score above zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 doğru, puan %2</translation>
    </message>
    <message>
        <source>%1 wrong, score %2</source>
        <extracomment>Spoken after a wrong answer that brought the score below zero or back to zero: %1 the player&apos;s name, %2 the new score.</extracomment>
        <translation>%1 yanlış, puan %2</translation>
    </message>
    <message>
        <source>No number shown</source>
        <extracomment>Spoken when the player asks for the number again and none shows.</extracomment>
        <translation>Şu an sayı yok</translation>
    </message>
    <message>
        <source>Game started</source>
        <translation>Oyun başladı</translation>
    </message>
    <message>
        <source>Game stopped</source>
        <translation>Oyun durdu</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <translation>Oyun devam ediyor</translation>
    </message>
    <message>
        <source>New simple game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Yeni basit oyun. %1</translation>
    </message>
    <message>
        <source>New addition game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Yeni toplama oyunu. %1</translation>
    </message>
    <message>
        <source>New subtraction game. %1</source>
        <extracomment>%1 is the game&apos;s instruction.</extracomment>
        <translation>Yeni çıkarma oyunu. %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A setting chosen in the menu: %1 the setting, %2 its new value (for example &quot;Max. time: 5 sec&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: on</source>
        <extracomment>An option of the menu switched on: %1 the option.</extracomment>
        <translation>%1: açık</translation>
    </message>
    <message>
        <source>%1: off</source>
        <extracomment>An option of the menu switched off: %1 the option.</extracomment>
        <translation>%1: kapalı</translation>
    </message>
    <message>
        <source>Divider %1 excluded</source>
        <extracomment>%1 is the divider that will no longer be drawn.</extracomment>
        <translation>Bölen %1 hariç tutuldu</translation>
    </message>
    <message>
        <source>Divider %1 allowed again</source>
        <extracomment>%1 is the divider that may be drawn again.</extracomment>
        <translation>Bölen %1 yeniden dahil edildi</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Two messages spoken as one: %1 said first (the new number, or a setting), %2 after it (a verdict, the game&apos;s state, or another setting).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
